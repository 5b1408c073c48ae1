// Every sound heard, on time: the player under quick requests while the caller sleeps, and
// the free-spin theme round and round, as the null sink "murko" hears them.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>

#include "host/sound/soundbank.h"
#include "host/sound/soundplayer.h"
#include "sound/soundprobe.h"

using namespace murko;
using probe::Clock;

namespace {
// The player open on the server with every clip converted, as a game with its sound on has it.
bool converted(SoundPlayer& player) {
  if (!QTest::qWaitFor([&player] { return player.hasOutput(); }, 5000)) return false;
  player.prepare();
  return QTest::qWaitFor([&player] { return player.isReady(); }, 10000);
}

// A sound not heard this long after its request counts as lost: the next one is due then.
constexpr double kLostAfter = 0.1;
constexpr double kHeardScore = 0.6;
}  // namespace

class TestSoundTiming : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void everySoundOfAQuickRunIsHeard_data();
  void everySoundOfAQuickRunIsHeard();
  void themeLoopsWithoutGapOrClick();
  void aNewSoundTakesOverWithoutGapOrClick_data();
  void aNewSoundTakesOverWithoutGapOrClick();

 private:
  std::string monitor_;
  std::unique_ptr<SoundBank> bank_;
};

void TestSoundTiming::initTestCase() {
  const QString sink = qEnvironmentVariable("MURKO_TEST_PULSE_SINK");
  if (sink.isEmpty())
    QSKIP("MURKO_TEST_PULSE_SINK is not set: run under tests/with-services.sh for a PulseAudio null sink");
  monitor_ = (sink + ".monitor").toStdString();
  bank_ = std::make_unique<SoundBank>();
}

void TestSoundTiming::everySoundOfAQuickRunIsHeard_data() {
  QTest::addColumn<QList<int>>("sounds");
  QTest::newRow("the button click 20 times") << QList<int>(20, 122);
  QTest::newRow("the reel knock 20 times") << QList<int>(20, 106);
  // 16 and 8 bits; 44100, 22050, 11025 and 8000 Hz; the MPEG clip.
  QList<int> mixed;
  const int formats[] = {101, 106, 111, 115, 120, 121, 107, 122};
  for (int i = 0; i < 20; ++i) mixed << formats[i % 8];
  QTest::newRow("alternating formats") << mixed;
}

// Requests 100 ms apart from a thread that sleeps between them, as the reel animation does.
void TestSoundTiming::everySoundOfAQuickRunIsHeard() {
  QFETCH(QList<int>, sounds);
  SoundPlayer player(*bank_);
  QVERIFY(converted(player));
  probe::Recorder recording(monitor_);
  QVERIFY(recording.running());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  std::vector<Clock::time_point> asked;
  const auto start = Clock::now();
  for (qsizetype i = 0; i < sounds.size(); ++i) {
    std::this_thread::sleep_until(start + std::chrono::milliseconds(100 * i));
    asked.push_back(Clock::now());
    player.play(sounds[i], false);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const double end = recording.secondsAt(Clock::now()) + 0.3;
  QVERIFY(recording.waitUntil(end));
  player.stop();

  QStringList late;
  double previous = -1;
  for (qsizetype i = 0; i < sounds.size(); ++i) {
    const probe::Attack attack = probe::attackOf(bank_->clip(sounds[i]));
    const double due = recording.secondsAt(asked[size_t(i)]) + attack.leadSeconds;
    // After the previous onset: a late sound's attack must not be taken for the next one's.
    const probe::Match heard = recording.find(attack.pattern, std::max(due - 0.01, previous + 0.002), due + kLostAfter);
    const double latencyMs = (heard.seconds - due) * 1000;
    if (heard.score < kHeardScore)
      late << QStringLiteral("#%1 (%2) not heard").arg(i + 1).arg(sounds[i]);
    else if (heard.seconds <= previous)
      late << QStringLiteral("#%1 (%2) out of order").arg(i + 1).arg(sounds[i]);
    else
      qInfo("#%d sound %d after %.1f ms (match %.2f)", int(i + 1), sounds[i], latencyMs, heard.score);
    previous = heard.seconds;
  }
  QVERIFY2(late.isEmpty(), qPrintable(late.join(", ")));
}

// Thirty seconds of sound 107: wherever the clip starts again, no silence and no step
// larger than the sound's own.
void TestSoundTiming::themeLoopsWithoutGapOrClick() {
  SoundPlayer player(*bank_);
  QVERIFY(converted(player));
  probe::Recorder recording(monitor_);
  QVERIFY(recording.running());
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const probe::Attack attack = probe::attackOf(bank_->clip(107));
  const double period = double(bank_->durationUs(107)) / 1e6;
  const auto asked = Clock::now();
  player.play(107, true);
  const double due = recording.secondsAt(asked);
  QVERIFY(recording.waitUntil(due + 30.5));
  QCOMPARE(player.playing(), 107);
  player.stop();

  const probe::Match first = recording.find(attack.pattern, due - 0.01, due + 0.5);
  QVERIFY2(first.score > kHeardScore, qPrintable(QString::number(first.score)));
  const double clipStart = first.seconds - attack.leadSeconds;
  const std::vector<float> heard = recording.samples(clipStart, clipStart + 30.0);
  QVERIFY(heard.size() > size_t(29 * probe::Recorder::kRate));

  // Where the clip starts again: no quiet run longer than the clip's own, and no step between
  // neighbouring samples beyond the ordinary ones around it.
  const auto longestQuiet = [](const float* s, size_t n, double rate) {
    size_t run = 0, longest = 0;
    for (size_t i = 0; i < n; ++i) {
      run = std::abs(s[i]) < 0.004f ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    return double(longest) / rate;
  };
  const SoundClip& clip = bank_->clip(107);
  std::vector<float> own;
  for (char c : clip.pcm) own.push_back((float(static_cast<quint8>(c)) - 128.0f) / 128.0f);
  const double ownQuiet = longestQuiet(own.data(), own.size(), clip.format.sampleRate());
  int seams = 0;
  for (double at = period; at < 29.9; at += period, ++seams) {
    const auto seam = static_cast<size_t>(at * probe::Recorder::kRate);
    const size_t around = probe::Recorder::kRate / 20;
    const double quiet = longestQuiet(heard.data() + seam - 2 * around, 4 * around, probe::Recorder::kRate);
    QVERIFY2(quiet <= ownQuiet + 0.005,
             qPrintable(QStringLiteral("seam %1 at %2 s: quiet for %3 s, the clip at most for %4 s")
                            .arg(seams + 1)
                            .arg(at)
                            .arg(quiet)
                            .arg(ownQuiet)));
    double sum = 0, step = 0;
    for (size_t i = seam - around; i < seam + around; ++i) sum += std::abs(heard[i] - heard[i - 1]);
    for (size_t i = seam - 3; i <= seam + 3; ++i) step = std::max<double>(step, std::abs(heard[i] - heard[i - 1]));
    const double ordinary = sum / double(2 * around);
    QVERIFY2(
        step <= 4 * ordinary + 0.002,
        qPrintable(
            QStringLiteral("seam %1 at %2 s: step %3, ordinary %4").arg(seams + 1).arg(at).arg(step).arg(ordinary)));
  }
  QVERIFY(seams >= 2);
}

void TestSoundTiming::aNewSoundTakesOverWithoutGapOrClick_data() {
  QTest::addColumn<int>("second");
  QTest::newRow("the reel knock") << 106;
  QTest::newRow("the button click") << 122;
  QTest::newRow("8-bit, 11025 Hz") << 111;
}

// The theme is playing, a quarter of a second of it queued on the server, when another sound
// is asked for: the new one is heard at once, with no silence before it and no step where the
// theme gives way to it.
void TestSoundTiming::aNewSoundTakesOverWithoutGapOrClick() {
  QFETCH(int, second);
  SoundPlayer player(*bank_);
  QVERIFY(converted(player));
  probe::Recorder recording(monitor_);
  QVERIFY(recording.running());
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  player.play(107, true);
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  const probe::Attack attack = probe::attackOf(bank_->clip(second));
  const auto asked = Clock::now();
  player.play(second, false);
  const double due = recording.secondsAt(asked) + attack.leadSeconds;
  QVERIFY(recording.waitUntil(due + 0.5));
  player.stop();

  const probe::Match heard = recording.find(attack.pattern, due - 0.01, due + kLostAfter);
  QVERIFY2(heard.score > kHeardScore, qPrintable(QString::number(heard.score)));
  const double switched = heard.seconds - attack.leadSeconds;  // where the new clip begins
  const std::vector<float> around = recording.samples(switched - 0.1, switched + 0.05);
  const size_t at = size_t(0.1 * probe::Recorder::kRate);
  // No run of digital silence of 5 ms from the theme into the new clip's first sample.
  size_t run = 0, longest = 0;
  for (size_t i = 0; i <= at; ++i) longest = std::max(longest, run = around[i] == 0.0f ? run + 1 : 0);
  QVERIFY2(longest < size_t(0.005 * probe::Recorder::kRate), qPrintable(QStringLiteral("%1 samples of silence").arg(longest)));
  // No step at the change beyond the ordinary ones of the sounds around it.
  double sum = 0, step = 0;
  for (size_t i = 1; i < around.size(); ++i) sum += std::abs(around[i] - around[i - 1]);
  const size_t margin = size_t(0.004 * probe::Recorder::kRate);
  for (size_t i = at - margin; i <= at + margin; ++i) step = std::max<double>(step, std::abs(around[i] - around[i - 1]));
  const double ordinary = sum / double(around.size() - 1);
  QVERIFY2(step <= 4 * ordinary + 0.002, qPrintable(QStringLiteral("step %1, ordinary %2").arg(step).arg(ordinary)));
}

QTEST_GUILESS_MAIN(TestSoundTiming)
#include "test_sound_timing.moc"
