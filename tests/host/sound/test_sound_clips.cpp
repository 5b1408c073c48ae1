// The 22 clips as the game carries them: their files, formats and decoding.
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstdlib>

#include "host/sound/soundbank.h"

using namespace murko;

namespace {

// Reads a 16-bit little-endian field, as WAVE headers store them; the caller keeps `at + 2` within
// `bytes`.
quint16 le16(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }
quint32 le32(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

// Returns the first chunk whose id matches, so a repeated id yields its first occurrence; nullptr
// when none matches.
const RiffChunk* chunk(const std::vector<RiffChunk>& chunks, const char* id) {
  for (const RiffChunk& c : chunks)
    if (c.id == id) return &c;
  return nullptr;
}

// Builds one RIFF chunk: a 4-byte id, the 32-bit payload size, the payload, and a pad byte when
// the size is odd. For example, "abc" gives 12 bytes with a size field of 3.
QByteArray chunkBytes(const char* id, const QByteArray& payload) {
  QByteArray out(id, 4);
  const quint32 size = static_cast<quint32>(payload.size());
  out.append(reinterpret_cast<const char*>(&size), 4);  // the machines we build on are little-endian
  out.append(payload);
  // The pad byte keeps the next chunk on an even offset and is not counted in the size field.
  if (payload.size() % 2) out.append('\0');
  return out;
}

// The RIFF size counts "WAVE" and the chunks but not its own 8-byte header. For example, one
// 12-byte chunk gives a size of 16 and 24 bytes in all.
QByteArray riffBytes(const QByteArray& chunks) {
  QByteArray body = "WAVE" + chunks;
  const quint32 size = static_cast<quint32>(body.size());
  return "RIFF" + QByteArray(reinterpret_cast<const char*>(&size), 4) + body;
}

// A clip whose data chunk is cut: the header and the first part survive.
QByteArray truncated(int number, qsizetype keep) { return SoundBank::readResource(number).left(keep); }

}  // namespace

// Checks every clip file against a table of sizes and formats, then the chunk parser and decoder
// on damaged and hand-built files. One bank, made once in initTestCase, serves every test except
// the one that builds its own.
class TestSoundClips : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void formatsMatchTheTable_data();
  void formatsMatchTheTable();
  void mpegLayer3InsideWave();
  void clickCarriesDisplayAndInfoChunksFirst();
  void freeSpinThemeLoopsWithoutSeam();
  void numbersOutsideTheBankAreEmpty();
  void brokenFilesDecodeToNothing_data();
  void brokenFilesDecodeToNothing();
  void truncatedPcmKeepsTheSamplesPresent();
  void oddChunksArePadded();
  void aBrokenClipLeavesTheOthersLoaded();

 private:
  std::unique_ptr<SoundBank> bank_;
};

void TestSoundClips::initTestCase() { bank_ = std::make_unique<SoundBank>(); }

void TestSoundClips::formatsMatchTheTable_data() {
  QTest::addColumn<int>("number");
  QTest::addColumn<int>("size");
  QTest::addColumn<int>("rate");
  QTest::addColumn<int>("bits");  // 0: MPEG Layer-3
  struct Row {
    int number, size, rate, bits;
  };
  // The size is the expected file length in bytes; rate and bits are what the fmt chunk must
  // declare.
  const Row rows[] = {
      {101, 47672, 44100, 16}, {102, 41988, 44100, 16}, {103, 39020, 44100, 16}, {104, 36128, 44100, 16},
      {105, 33152, 44100, 16}, {106, 7196, 22050, 16},  {107, 107144, 8000, 8},  {108, 30128, 11025, 8},
      {109, 29912, 11025, 8},  {110, 27152, 11025, 8},  {111, 18180, 11025, 8},  {112, 35516, 11025, 8},
      {113, 54596, 11025, 8},  {114, 16064, 11025, 8},  {115, 29592, 11025, 16}, {116, 11024, 11025, 8},
      {117, 37728, 11025, 8},  {118, 61120, 11025, 8},  {119, 5668, 11025, 8},   {120, 16712, 11025, 0},
      {121, 36544, 22050, 8},  {122, 4512, 22050, 16},
  };
  for (const Row& r : rows) QTest::addRow("%d", r.number) << r.number << r.size << r.rate << r.bits;
}

void TestSoundClips::formatsMatchTheTable() {
  QFETCH(int, number);
  QFETCH(int, size);
  QFETCH(int, rate);
  QFETCH(int, bits);

  const QByteArray file = SoundBank::readResource(number);
  QVERIFY2(!file.isEmpty(), qPrintable(SoundBank::resourcePath(number) + " is missing"));
  // The length may differ by up to a quarter of the table's size. For 101 that is 47672 / 4 =
  // 11918 bytes either way.
  QVERIFY2(std::abs(file.size() - size) <= size / 4, qPrintable(QString::number(file.size())));
  QCOMPARE(file.left(4), QByteArray("RIFF"));
  QCOMPARE(file.mid(8, 4), QByteArray("WAVE"));
  // The RIFF size field counts every byte after the first 8, so it plus 8 must equal the file
  // length.
  QCOMPARE(qsizetype(le32(file, 4)) + 8, file.size());

  const std::vector<RiffChunk> chunks = riffChunks(file);
  const RiffChunk* fmt = chunk(chunks, "fmt ");
  const RiffChunk* data = chunk(chunks, "data");
  QVERIFY(fmt && data);
  // The fmt payload holds the format tag at 0 (1 for PCM, 0x55 for MPEG Layer-3), channels at 2,
  // the sample rate at 4 and bits per sample at 14.
  QCOMPARE(le16(file, fmt->offset), quint16(bits ? 1 : 0x55));
  QCOMPARE(le16(file, fmt->offset + 2), quint16(1));
  QCOMPARE(le32(file, fmt->offset + 4), quint32(rate));
  if (bits) QCOMPARE(le16(file, fmt->offset + 14), quint16(bits));

  QVERIFY(bank_->isLoaded(number));
  const SoundFormat format = bank_->format(number);
  QCOMPARE(format.sampleRate(), rate);
  QCOMPARE(format.channelCount(), 1);
  // MPEG clips (bits 0) are expected to decode to signed 16-bit, like 16-bit PCM.
  QCOMPARE(format.sampleFormat(), bits == 8 ? SoundFormat::UInt8 : SoundFormat::Int16);
  // Any clip must last over 50 ms, so a decode that yields a few stray samples still fails.
  QVERIFY(bank_->durationUs(number) > 50'000);
  // PCM decodes to exactly the samples in the file, 8-bit ones included.
  if (bits) QCOMPARE(bank_->clip(number).pcm, file.mid(data->offset, data->size));
}

void TestSoundClips::mpegLayer3InsideWave() {
  const QByteArray file = SoundBank::readResource(120);
  const std::vector<RiffChunk> chunks = riffChunks(file);
  // Exactly fmt, fact and data, in that order; the indexes below rely on it.
  QCOMPARE(chunks.size(), size_t(3));
  QCOMPARE(chunks[0].id, QByteArray("fmt "));
  QCOMPARE(chunks[1].id, QByteArray("fact"));
  QCOMPARE(chunks[2].id, QByteArray("data"));
  const RiffChunk& fmt = chunks[0];
  QCOMPARE(fmt.size, qsizetype(30));                   // MPEGLAYER3WAVEFORMAT
  QCOMPARE(le16(file, fmt.offset), quint16(85));       // WAVE_FORMAT_MPEGLAYER3
  QCOMPARE(le16(file, fmt.offset + 16), quint16(12));  // cbSize
  QCOMPARE(le16(file, fmt.offset + 18), quint16(1));   // MPEGLAYER3_ID_MPEG
  // The data chunk starts on an MPEG frame header: 11 sync bits, then layer III.
  const auto first = static_cast<quint8>(file[chunks[2].offset]);
  const auto second = static_cast<quint8>(file[chunks[2].offset + 1]);
  QCOMPARE(first, quint8(0xFF));
  // The top three bits of the second byte complete the 11 sync bits begun by the 0xFF.
  QCOMPARE(second & 0xE0, 0xE0);
  // Bits 2 and 1 of the second byte hold the layer, where binary 01 means layer III.
  QCOMPARE((second >> 1) & 0x3, 1);
  // Decoded with the encoder's delay dropped: exactly the samples the fact chunk counts.
  QCOMPARE(bank_->sampleCount(120), qint64(le32(file, chunks[1].offset)));
  const QByteArray& pcm = bank_->clip(120).pcm;
  // The decoded MPEG samples are 16-bit, so the byte array is read as pairs of bytes.
  const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
  int peak = 0;
  // The peak is the largest absolute sample; 16000 is about half the 16-bit range.
  for (qsizetype i = 0; i < pcm.size() / 2; ++i) peak = std::max(peak, std::abs(int(samples[i])));
  QVERIFY2(peak > 16000, "the fanfare decodes to sound, not silence");
}

void TestSoundClips::clickCarriesDisplayAndInfoChunksFirst() {
  const QByteArray file = SoundBank::readResource(122);
  QCOMPARE(file.left(4), QByteArray("RIFF"));
  QCOMPARE(file.mid(8, 4), QByteArray("WAVE"));
  QCOMPARE(file.mid(12, 4), QByteArray("DISP"));
  QList<QByteArray> order;
  for (const RiffChunk& c : riffChunks(file)) order << c.id;
  QCOMPARE(order, (QList<QByteArray>{"DISP", "LIST", "fmt ", "data"}));
  QVERIFY(bank_->isLoaded(122));
  QCOMPARE(bank_->format(122).sampleRate(), 22050);
}

// Sound 107 repeats end to start: that step must be no bigger than an ordinary one.
void TestSoundClips::freeSpinThemeLoopsWithoutSeam() {
  // Clip 107 is 8-bit unsigned, so each byte is one sample from 0 to 255.
  const QByteArray& pcm = bank_->clip(107).pcm;
  QVERIFY(pcm.size() > 1000);
  auto at = [&](qsizetype i) { return int(static_cast<quint8>(pcm[i])); };
  double sum = 0;
  for (qsizetype i = 1; i < pcm.size(); ++i) sum += std::abs(at(i) - at(i - 1));
  // The ordinary step is the mean absolute difference between neighbouring samples across the
  // whole clip.
  const double ordinary = sum / double(pcm.size() - 1);
  // The seam is the step from the last sample back to the first, the one the loop makes.
  const int seam = std::abs(at(0) - at(pcm.size() - 1));
  QVERIFY2(seam <= 3 * ordinary, qPrintable(QStringLiteral("seam %1, ordinary %2").arg(seam).arg(ordinary)));
}

void TestSoundClips::numbersOutsideTheBankAreEmpty() {
  // Numbers outside the table's 101 to 122: its neighbours 100 and 123, zero and a negative.
  for (int n : {0, 100, 123, -101}) {
    QVERIFY(!bank_->isLoaded(n));
    QVERIFY(bank_->clip(n).isEmpty());
    QCOMPARE(bank_->sampleCount(n), qint64(0));
  }
}

void TestSoundClips::brokenFilesDecodeToNothing_data() {
  QTest::addColumn<QByteArray>("file");
  const QByteArray pcm = SoundBank::readResource(108);
  const QByteArray mpeg = SoundBank::readResource(120);
  const std::vector<RiffChunk> mpegChunks = riffChunks(mpeg);
  QTest::newRow("empty") << QByteArray();
  // Only the first four bytes change, so the rest stays a well-formed WAVE.
  QTest::newRow("not RIFF") << QByteArray("RIFX") + pcm.mid(4);
  QTest::newRow("not WAVE") << pcm.left(8) + "AVI " + pcm.mid(12);
  // In clip 108's 44-byte header the first 36 bytes end with the fmt chunk, just before the data
  // chunk header.
  QTest::newRow("header only") << pcm.left(36);
  // Bytes 20 to 35 are the 16-byte PCM fmt payload of that canonical header.
  QTest::newRow("fmt but no data") << riffBytes(chunkBytes("fmt ", pcm.mid(20, 16)));
  // Cutting 8 bytes before the data payload drops the data chunk header with it.
  QTest::newRow("mpeg without data") << mpeg.left(mpegChunks[2].offset - 8);
  // The zeroed payload keeps the chunk's size but contains no frame sync.
  QTest::newRow("mpeg data not frames") << mpeg.left(mpegChunks[2].offset) + QByteArray(mpegChunks[2].size, '\0');
}

void TestSoundClips::brokenFilesDecodeToNothing() {
  QFETCH(QByteArray, file);
  const SoundClip clip = decodeWave(file);
  QVERIFY(clip.isEmpty());
  QCOMPARE(clip.sampleCount(), qint64(0));
  QCOMPARE(clip.durationUs(), qint64(0));
}

void TestSoundClips::truncatedPcmKeepsTheSamplesPresent() {
  // The header is 44 bytes and the samples are 8-bit, so 5000 bytes are 5000 samples, fewer than
  // the data header declares.
  const SoundClip clip = decodeWave(truncated(108, 44 + 5000));
  QVERIFY(!clip.isEmpty());
  QCOMPARE(clip.sampleCount(), qint64(5000));
  QCOMPARE(clip.pcm, SoundBank::readResource(108).mid(44, 5000));
}

void TestSoundClips::oddChunksArePadded() {
  const QByteArray pcm = SoundBank::readResource(122);
  const std::vector<RiffChunk> chunks = riffChunks(pcm);
  const RiffChunk* data = chunk(chunks, "data");
  const RiffChunk* fmt = chunk(chunks, "fmt ");
  // The 3-byte chunk takes a pad byte; fmt and data are copied with their 8-byte headers, so fmt
  // is found only if the parser skips the pad.
  const QByteArray file = riffBytes(chunkBytes("odd ", "abc") + pcm.mid(fmt->offset - 8, fmt->size + 8) +
                                    pcm.mid(data->offset - 8, data->size + 8));
  QList<QByteArray> order;
  for (const RiffChunk& c : riffChunks(file)) order << c.id;
  QCOMPARE(order, (QList<QByteArray>{"odd ", "fmt ", "data"}));
  QCOMPARE(decodeWave(file).pcm, pcm.mid(data->offset, data->size));
}

void TestSoundClips::aBrokenClipLeavesTheOthersLoaded() {
  // The loader gives 113 a RIFF/WAVE header whose size field is four dots and whose body is junk;
  // the other numbers load their real files.
  const SoundBank bank(
      [](int number) { return number == 113 ? QByteArray("RIFF....WAVEjunk") : SoundBank::readResource(number); });
  QVERIFY(!bank.isLoaded(113));
  QCOMPARE(bank.sampleCount(113), qint64(0));
  // Each other clip still loads, so one bad file must not stop the bank's load.
  for (int n = kFirstSound; n <= kLastSound; ++n)
    if (n != 113) QVERIFY2(bank.isLoaded(n), qPrintable(QString::number(n)));
}

QTEST_GUILESS_MAIN(TestSoundClips)
#include "test_sound_clips.moc"
