// The clips converted to the output stream's format: their length at each rate, and the
// looping theme with no step where it starts again.
#include <QtTest>

#include <cmath>

#include "host/sound/soundbank.h"
#include "host/sound/streamclip.h"

using namespace murko;

class TestStreamClip : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { bank_ = std::make_unique<SoundBank>(); }
  void lastsAsLongAsTheClip_data();
  void lastsAsLongAsTheClip();
  void loopHasNoStepAtItsSeam_data();
  void loopHasNoStepAtItsSeam();

 private:
  std::unique_ptr<SoundBank> bank_;
};

void TestStreamClip::lastsAsLongAsTheClip_data() {
  QTest::addColumn<int>("number");
  QTest::addColumn<int>("rate");
  for (int rate : {44100, 48000})
    for (int number : {101, 106, 107, 111, 115, 120, 121, 122})
      QTest::addRow("%d at %d Hz", number, rate) << number << rate;
}

void TestStreamClip::lastsAsLongAsTheClip() {
  QFETCH(int, number);
  QFETCH(int, rate);
  const SoundClip& clip = bank_->clip(number);
  const std::vector<qint16> out = toStreamFormat(clip, rate, false);
  const double expected = double(clip.sampleCount()) * rate / clip.format.sampleRate();
  QVERIFY2(std::abs(double(out.size()) - expected) <= 1, qPrintable(QString::number(out.size())));
  // As loud as the clip: a misread width or sign would be far off.
  double sum = 0;
  for (qint16 s : out) sum += double(s) * s;
  const double rms = std::sqrt(sum / double(out.size())) / 32768;
  const bool u8 = clip.format.sampleFormat() == SoundFormat::UInt8;
  double own = 0;
  for (qint64 i = 0; i < clip.sampleCount(); ++i) {
    const double x = u8 ? (static_cast<quint8>(clip.pcm[i]) - 128) / 128.0
                        : reinterpret_cast<const qint16*>(clip.pcm.constData())[i] / 32768.0;
    own += x * x;
  }
  own = std::sqrt(own / double(clip.sampleCount()));
  QVERIFY2(std::abs(rms - own) < 0.1 * own, qPrintable(QStringLiteral("%1 against %2").arg(rms).arg(own)));
}

void TestStreamClip::loopHasNoStepAtItsSeam_data() {
  QTest::addColumn<int>("rate");
  for (int rate : {8000, 22050, 44100, 48000}) QTest::addRow("%d Hz", rate) << rate;
}

// End to start, the step is an ordinary one; the clip comes out a whole period long.
void TestStreamClip::loopHasNoStepAtItsSeam() {
  QFETCH(int, rate);
  const SoundClip& clip = bank_->clip(107);
  const std::vector<qint16> out = toStreamFormat(clip, rate, true);
  const double expected = double(clip.sampleCount()) * rate / clip.format.sampleRate();
  QVERIFY(std::abs(double(out.size()) - expected) <= 0.5);
  double sum = 0;
  for (size_t i = 1; i < out.size(); ++i) sum += std::abs(out[i] - out[i - 1]);
  const double ordinary = sum / double(out.size() - 1);
  // The few samples on either side of the seam, where a filter fed silence would ring.
  double worst = 0;
  for (size_t k = 0; k < 8; ++k) {
    const size_t a = (out.size() - 4 + k) % out.size(), b = (a + 1) % out.size();
    worst = std::max<double>(worst, std::abs(out[b] - out[a]));
  }
  const double seam = std::abs(out.front() - out.back());
  QVERIFY2(seam <= 3 * ordinary, qPrintable(QStringLiteral("seam %1, ordinary %2").arg(seam).arg(ordinary)));
  QVERIFY2(worst <= 3 * ordinary, qPrintable(QStringLiteral("step %1 near the seam").arg(worst)));
}

QTEST_GUILESS_MAIN(TestStreamClip)
#include "test_stream_clip.moc"
