/*
 * Turns the game's WAVE resources into PCM clips. riffChunks walks a file's chunk list, and
 * decodeWave reads the "fmt " chunk's format tag to send MPEG Layer-3 payloads to libmpg123 and
 * everything else to libsndfile, which reads the bytes in memory through callbacks over a
 * MemoryFile. SoundBank::clip decodes each number at most once behind its own once_flag, so
 * threads asking for the same clip share one decode and then read the kept result.
 */
#include "host/sound/soundbank.h"

#include <QFile>
#include <QtEndian>

#include <mpg123.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

// Outside any namespace, as Qt's resource macro requires.
static void initSoundResources() { Q_INIT_RESOURCE(sounds); }

namespace murko {

namespace {

constexpr quint16 kFormatMpegLayer3 = 0x55;

// Every caller first checks that the field lies inside a chunk that fits in the file, so these
// reads stay in bounds.
quint16 le16(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }
quint32 le32(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

// Returns the first chunk with that id, or null; ids compare as four bytes, so "fmt " keeps its
// trailing space.
const RiffChunk* findChunk(const std::vector<RiffChunk>& chunks, const char* id) {
  auto it = std::find_if(chunks.begin(), chunks.end(), [id](const RiffChunk& c) { return c.id == id; });
  return it == chunks.end() ? nullptr : &*it;
}

SoundFormat monoOrMore(int rate, int channels, SoundFormat::SampleFormat sampleFormat) {
  SoundFormat format;
  format.setSampleRate(rate);
  format.setChannelCount(channels);
  format.setSampleFormat(sampleFormat);
  return format;
}

// libsndfile reads the clip straight from the resource bytes.
struct MemoryFile {
  const QByteArray& bytes;
  sf_count_t position = 0;
};

sf_count_t memoryLength(void* user) { return static_cast<MemoryFile*>(user)->bytes.size(); }

// The position is clamped to the file, so a seek before the start or past the end lands on an
// edge; SEEK_END with offset 10 on 100 bytes gives 100.
sf_count_t memorySeek(sf_count_t offset, int whence, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const sf_count_t size = file->bytes.size();
  sf_count_t base = whence == SEEK_CUR ? file->position : whence == SEEK_END ? size : 0;
  file->position = std::clamp<sf_count_t>(base + offset, 0, size);
  return file->position;
}

// Copies only what remains: at position 90 of 100 bytes a request for 64 gives 10, and at the end
// it gives 0.
sf_count_t memoryRead(void* destination, sf_count_t count, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const sf_count_t n = std::clamp<sf_count_t>(file->bytes.size() - file->position, 0, count);
  std::memcpy(destination, file->bytes.constData() + file->position, static_cast<size_t>(n));
  file->position += n;
  return n;
}

sf_count_t memoryTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

SoundClip decodePcm(const QByteArray& file) {
  // There is no write callback: the clip is opened for reading only.
  SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, nullptr, memoryTell};
  MemoryFile memory{file};
  SF_INFO info{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sf(sf_open_virtual(&io, SFM_READ, &info, &memory), sf_close);
  // A file libsndfile cannot open, or one with no frames or channels, gives the empty clip.
  if (!sf || info.frames <= 0 || info.channels <= 0) return {};

  std::vector<short> samples(static_cast<size_t>(info.frames * info.channels));
  // Every subtype is read as 16-bit; a short read shrinks the buffer to the frames actually read.
  const sf_count_t frames = sf_readf_short(sf.get(), samples.data(), info.frames);
  if (frames <= 0) return {};
  samples.resize(static_cast<size_t>(frames * info.channels));

  SoundClip clip;
  const int subtype = info.format & SF_FORMAT_SUBMASK;
  // An unsigned byte of 200 is read as 72 << 8 = 18432, and the lambda below turns 18432 back into
  // 200.
  if (subtype == SF_FORMAT_PCM_U8 || subtype == SF_FORMAT_PCM_S8) {
    clip.format = monoOrMore(info.samplerate, info.channels, SoundFormat::UInt8);
    clip.pcm.resize(static_cast<qsizetype>(samples.size()));
    // libsndfile widened each byte by 8 bits; narrowing back is exact.
    std::transform(samples.begin(), samples.end(), clip.pcm.begin(),
                   [](short s) { return static_cast<char>(static_cast<quint8>((s >> 8) + 128)); });
  } else {
    clip.format = monoOrMore(info.samplerate, info.channels, SoundFormat::Int16);
    clip.pcm = QByteArray(reinterpret_cast<const char*>(samples.data()),
                          static_cast<qsizetype>(samples.size() * sizeof(short)));
  }
  return clip;
}

SoundClip decodeMpeg(const QByteArray& file, const std::vector<RiffChunk>& chunks) {
  const RiffChunk* fmt = findChunk(chunks, "fmt ");
  const RiffChunk* data = findChunk(chunks, "data");
  if (!fmt || !data || data->size == 0) return {};

  // mpg123_init runs once per process before any handle is made; call_once keeps decodes on
  // several threads from racing on it.
  static std::once_flag initialised;
  std::call_once(initialised, [] { mpg123_init(); });
  int error = MPG123_OK;
  std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> mh(mpg123_new(nullptr, &error), mpg123_delete);
  if (!mh) return {};
  mpg123_param(mh.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
  // Only signed 16-bit mono or stereo is allowed, at each rate the library supports, so the
  // decoded bytes always match the Int16 clip built below.
  mpg123_format_none(mh.get());
  const long* rates = nullptr;
  size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  for (size_t i = 0; i < rateCount; ++i)
    mpg123_format(mh.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  // Feed mode: the whole "data" payload is handed over at once and then read out in pieces.
  if (mpg123_open_feed(mh.get()) != MPG123_OK) return {};
  if (mpg123_feed(mh.get(), reinterpret_cast<const unsigned char*>(file.constData() + data->offset),
                  static_cast<size_t>(data->size)) != MPG123_OK)
    return {};

  long rate = 0;
  int channels = 0;
  int encoding = 0;
  QByteArray pcm;
  unsigned char buffer[16384];
  // Bytes are appended on every result, NEW_FORMAT included, which also reports the rate and
  // channels; any result but OK or NEW_FORMAT ends the loop.
  for (;;) {
    size_t done = 0;
    const int result = mpg123_read(mh.get(), buffer, sizeof buffer, &done);
    pcm.append(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(done));
    if (result == MPG123_NEW_FORMAT) {
      mpg123_getformat(mh.get(), &rate, &channels, &encoding);
    } else if (result != MPG123_OK) {
      break;  // MPG123_NEED_MORE: every frame fed has been decoded
    }
  }
  if (rate <= 0 || channels <= 0 || pcm.isEmpty()) return {};

  SoundClip clip;
  clip.format = monoOrMore(static_cast<int>(rate), channels, SoundFormat::Int16);
  const qsizetype frameBytes = clip.format.bytesPerFrame();
  // The encoder's delay and padding are silence the file itself tells us to drop.
  qsizetype skip = 0;
  // The 16-bit field 28 bytes into the payload counts frames: 576 of them at 4 bytes per stereo
  // frame skip 2304 bytes.
  if (fmt->size >= 30) skip = le16(file, fmt->offset + 28) * frameBytes;
  qsizetype keep = pcm.size();
  // "fact" gives the frames to keep; without it everything after the skip is kept.
  if (const RiffChunk* fact = findChunk(chunks, "fact"); fact && fact->size >= 4)
    keep = static_cast<qsizetype>(le32(file, fact->offset)) * frameBytes;
  // Skip and keep are clamped to what was decoded, so oversized values give a shorter clip or,
  // when nothing is left, the empty one.
  skip = std::min(skip, pcm.size());
  clip.pcm = pcm.mid(skip, std::min(keep, pcm.size() - skip));
  if (clip.pcm.isEmpty()) return {};
  return clip;
}

}  // namespace

qint64 SoundClip::sampleCount() const { return isEmpty() ? 0 : format.framesForBytes(static_cast<qint32>(pcm.size())); }

// 88200 bytes of stereo 16-bit are 22050 frames, which at 22050 Hz last 1000000 microseconds.
qint64 SoundClip::durationUs() const {
  return isEmpty() ? 0 : format.durationForFrames(static_cast<qint32>(sampleCount()));
}

std::vector<RiffChunk> riffChunks(const QByteArray& file) {
  std::vector<RiffChunk> chunks;
  // A file shorter than the 12-byte header, or not RIFF/WAVE, yields no chunks.
  if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return chunks;
  qsizetype at = 12;
  while (at + 8 <= file.size()) {
    RiffChunk c;
    c.id = file.mid(at, 4);
    c.size = static_cast<qsizetype>(le32(file, at + 4));
    c.offset = at + 8;
    // A chunk claiming more bytes than remain stops the walk; the chunks before it are kept. A
    // 5-byte chunk at 12 puts the next one at 12 + 8 + 5 + 1 = 26.
    if (c.size > file.size() - c.offset) break;
    chunks.push_back(c);
    at = c.offset + c.size + (c.size & 1);  // chunks are padded to an even length
  }
  return chunks;
}

SoundClip decodeWave(const QByteArray& file) {
  const std::vector<RiffChunk> chunks = riffChunks(file);
  const RiffChunk* fmt = findChunk(chunks, "fmt ");
  // The two-byte format tag must be present to choose a decoder.
  if (!fmt || fmt->size < 2) return {};
  if (le16(file, fmt->offset) == kFormatMpegLayer3) return decodeMpeg(file, chunks);
  // The PCM path hands the whole file to libsndfile, which parses the chunks again itself.
  return decodePcm(file);
}

SoundBank::SoundBank() : SoundBank(readResource) {}

SoundBank::SoundBank(std::function<QByteArray(int number)> read) : read_(std::move(read)) {}

// The resources are registered once, even when clips are decoded on several threads; a missing
// resource gives empty bytes and so an empty clip.
QByteArray SoundBank::readResource(int number) {
  static std::once_flag registered;
  std::call_once(registered, initSoundResources);
  QFile resource(resourcePath(number));
  return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

QString SoundBank::resourcePath(int number) { return QStringLiteral(":/sounds/RESOURCE_ID_%1").arg(number); }

bool SoundBank::isLoaded(int number) const { return !clip(number).isEmpty(); }

// Numbers outside 101..122 get the shared empty clip and read nothing; 101 maps to slot 0. The
// first caller for a number decodes while others wait, a failed decode stays empty, and
// decodedCount_ counts empty results too.
const SoundClip& SoundBank::clip(int number) const {
  static const SoundClip empty;
  if (number < kFirstSound || number > kLastSound) return empty;
  const auto i = static_cast<size_t>(number - kFirstSound);
  std::call_once(decoded_[i], [&] {
    clips_[i] = decodeWave(read_(number));
    ++decodedCount_;
  });
  return clips_[i];
}

int SoundBank::decodedCount() const { return decodedCount_; }

}  // namespace murko
