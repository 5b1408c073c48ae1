// The player through a real audio server: what the null sink "murko" hears, recorded from its monitor.
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "qtry.h"

#include <memory>

#include "host/sound/soundbank.h"
#include "host/sound/soundplayer.h"

using namespace murko;

namespace {

struct Level {
  double seconds = 0;
  double rms = 0;
  double peak = 0;
};

// sox effects: drop the silence before and after the sound; drop every silence over 0.2 s.
const QStringList kTrim{"silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01", "0.5%", "reverse"};
const QStringList kNoGaps{"silence", "1", "0.01", "0.5%", "-1", "0.2", "0.5%"};

// sox's own figures for a sound file, after the given effects.
Level measure(const QStringList& input, const QStringList& effects = {}) {
  const QStringList args = input + QStringList{"-n"} + effects + QStringList{"stat"};
  QProcess sox;
  sox.start("sox", args);
  sox.waitForFinished(30000);
  const QString out = QString::fromLocal8Bit(sox.readAllStandardError());
  auto field = [&out](const char* name) {
    const QRegularExpressionMatch m = QRegularExpression(QString(name) + R"(:\s+(-?[0-9.]+))").match(out);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
  };
  return {field(R"(Length \(seconds\))"), field(R"(RMS\s+amplitude)"), field(R"(Maximum amplitude)")};
}

// The clip as decoded, trimmed the same way as a recording of it.
Level measureClip(const SoundClip& clip, const QString& rawPath) {
  QFile raw(rawPath);
  if (!raw.open(QIODevice::WriteOnly)) return {};
  raw.write(clip.pcm);
  raw.close();
  const bool u8 = clip.format.sampleFormat() == SoundFormat::UInt8;
  return measure({"-t", "raw", "-r", QString::number(clip.format.sampleRate()), "-e", u8 ? "unsigned" : "signed", "-b",
                  u8 ? "8" : "16", "-c", "1", rawPath},
                 kTrim);
}

// parec on the sink's monitor. Waits are counted in recorded time, the sink's own clock.
// A low-latency stream of silence keeps the null sink running: idle, its monitor delivers in fits
// and starts, and with a long sink latency it drops the first milliseconds of every new sound.
class Recording {
 public:
  static constexpr int kRate = 44100;

  Recording(const QString& sink, const QString& path) : path_(path) {
    silence_.start("pacat", {"-d", sink, "--raw", "--format=s16le", "--rate=44100", "--channels=1", "--latency-msec=2",
                             "/dev/zero"});
    process_.start("parec", {"-d", sink + ".monitor", "--file-format=wav", "--format=s16le",
                             "--rate=" + QString::number(kRate), "--channels=1", "--latency-msec=20", path});
  }
  ~Recording() { stop(); }

  double seconds() const { return double(std::max<qint64>(0, QFileInfo(path_).size() - 44)) / (2.0 * kRate); }

  bool waitUntil(double recordedSeconds) {
    QElapsedTimer clock;
    clock.start();
    const qint64 limit = qint64(recordedSeconds * 3000) + 5000;
    while (seconds() < recordedSeconds) {
      if (process_.state() != QProcess::Running || clock.elapsed() > limit) return false;
      QTest::qWait(10);
    }
    return true;
  }

  bool started() { return silence_.waitForStarted(5000) && process_.waitForStarted(5000) && waitUntil(0.05); }

  void stop() {
    end(process_);
    end(silence_);
  }

  Level level(const QStringList& effects = {}) { return measure({path_}, effects); }

 private:
  // SIGTERM to the process's own pid: parec closes its file cleanly.
  static void end(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
      process.kill();
      process.waitForFinished(5000);
    }
  }

  QString path_;
  QProcess silence_;
  QProcess process_;
};

}  // namespace

class TestSoundPlayer : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void init();
  void silenceWhenNothingPlays();
  void playsTheWholeClip_data();
  void playsTheWholeClip();
  void playingEndsWithTheClip();
  void newSoundCutsThePlayingOne_data();
  void newSoundCutsThePlayingOne();
  void stopEndsTheSound();
  void loopOutlastsItsClip();
  void clipNotLoadedPlaysNothing();
  void onlyWhatIsPlayedIsDecodedAndConverted();

 private:
  QString sink_;
  QTemporaryDir dir_;
  std::unique_ptr<SoundBank> bank_;
  std::unique_ptr<SoundPlayer> player_;
  std::unique_ptr<Recording> record();
  Level clipLevel(int number) {
    return measureClip(bank_->clip(number), dir_.filePath(QString::number(number) + ".raw"));
  }
  double clipSeconds(int number) const { return double(bank_->durationUs(number)) / 1e6; }
};

void TestSoundPlayer::initTestCase() {
  sink_ = qEnvironmentVariable("MURKO_TEST_PULSE_SINK");
  if (sink_.isEmpty())
    QSKIP("MURKO_TEST_PULSE_SINK is not set: run under tests/with-services.sh for a PulseAudio null sink");
  QVERIFY2(!QStandardPaths::findExecutable("parec").isEmpty(), "parec (pulseaudio-utils) is needed");
  QVERIFY2(!QStandardPaths::findExecutable("sox").isEmpty(), "sox is needed");
  QVERIFY(dir_.isValid());
  bank_ = std::make_unique<SoundBank>();
}

void TestSoundPlayer::init() {
  player_ = std::make_unique<SoundPlayer>(*bank_);
  QTRY_VERIFY_WITH_TIMEOUT(player_->hasOutput(), 5000);  // opened on the output's own thread
  // The null sink's own rate: the server need not resample.
  QCOMPARE(player_->outputRate(), 44100);
  player_->prepare();
  QTRY_VERIFY_WITH_TIMEOUT(player_->isReady(), 10000);
}

std::unique_ptr<Recording> TestSoundPlayer::record() {
  auto recording = std::make_unique<Recording>(
      sink_, dir_.filePath(QString(QTest::currentTestFunction()) + QTest::currentDataTag() + ".wav"));
  if (!recording->started()) return nullptr;
  return recording;
}

void TestSoundPlayer::silenceWhenNothingPlays() {
  auto recording = record();
  QVERIFY(recording);
  QVERIFY(recording->waitUntil(1.0));
  recording->stop();
  const Level all = recording->level();
  QVERIFY(all.seconds >= 1.0);
  QVERIFY2(all.rms < 0.0005 && all.peak < 0.001, qPrintable(QString::number(all.rms)));
}

void TestSoundPlayer::playsTheWholeClip_data() {
  QTest::addColumn<int>("number");
  QTest::newRow("101 PCM 16-bit 44100 Hz") << 101;
  QTest::newRow("106 PCM 16-bit 22050 Hz") << 106;
  QTest::newRow("111 PCM 8-bit 11025 Hz") << 111;
  QTest::newRow("115 PCM 16-bit 11025 Hz") << 115;
  QTest::newRow("120 MPEG Layer-3") << 120;
  QTest::newRow("121 PCM 8-bit 22050 Hz") << 121;
  QTest::newRow("122 extra chunks") << 122;
}

void TestSoundPlayer::playsTheWholeClip() {
  QFETCH(int, number);
  auto recording = record();
  QVERIFY(recording);
  QVERIFY(recording->waitUntil(0.3));
  player_->play(number, false);
  QVERIFY(recording->waitUntil(0.3 + clipSeconds(number) + 0.5));
  recording->stop();

  const Level heard = recording->level(kTrim);
  const Level clip = clipLevel(number);
  const QString figures = QStringLiteral("heard %1 s at RMS %2, clip %3 s at RMS %4")
                              .arg(heard.seconds)
                              .arg(heard.rms)
                              .arg(clip.seconds)
                              .arg(clip.rms);
  QVERIFY2(clip.seconds > 0, qPrintable(figures));
  QVERIFY2(std::abs(heard.seconds - clip.seconds) < 0.08, qPrintable(figures));
  QVERIFY2(heard.rms > 0.02, qPrintable(figures));
  // The same loudness: a misread sample format or a lost stretch would be far off.
  QVERIFY2(std::abs(heard.rms - clip.rms) < 0.15 * clip.rms, qPrintable(figures));
}

void TestSoundPlayer::playingEndsWithTheClip() {
  QSignalSpy changes(player_.get(), &SoundPlayer::playingChanged);
  QElapsedTimer clock;
  clock.start();
  player_->play(121, false);
  QCOMPARE(player_->playing(), 121);
  QVERIFY(!player_->looping());
  QTRY_COMPARE_WITH_TIMEOUT(player_->playing(), 0, 15000);
  // Not over before the clip could have been heard (less the sink's short buffer).
  QVERIFY2(clock.elapsed() >= bank_->durationUs(121) / 1000 - 150, qPrintable(QString::number(clock.elapsed())));
  QCOMPARE(changes.count(), 2);
  QCOMPARE(changes.at(0).at(0).toInt(), 121);
  QCOMPARE(changes.at(1).at(0).toInt(), 0);
}

void TestSoundPlayer::newSoundCutsThePlayingOne_data() {
  QTest::addColumn<int>("first");
  QTest::addColumn<bool>("loop");
  QTest::addColumn<int>("second");
  QTest::newRow("113 cut by 119, same format") << 113 << false << 119;
  QTest::newRow("113 cut by 106, other format") << 113 << false << 106;
  QTest::newRow("107 looping cut by 122") << 107 << true << 122;
  QTest::newRow("107 looping cut by 111") << 107 << true << 111;
}

void TestSoundPlayer::newSoundCutsThePlayingOne() {
  QFETCH(int, first);
  QFETCH(bool, loop);
  QFETCH(int, second);
  auto recording = record();
  QVERIFY(recording);
  QVERIFY(recording->waitUntil(0.3));
  player_->play(first, loop);
  QCOMPARE(player_->playing(), first);
  QCOMPARE(player_->looping(), loop);
  QVERIFY(recording->waitUntil(0.8));
  player_->play(second, false);
  QCOMPARE(player_->playing(), second);
  QVERIFY(!player_->looping());
  QVERIFY(recording->waitUntil(0.8 + clipSeconds(second) + 0.6));
  // The first sound never comes back once the second has ended.
  QTRY_COMPARE_WITH_TIMEOUT(player_->playing(), 0, 10000);
  QVERIFY(recording->waitUntil(recording->seconds() + 0.3));
  recording->stop();

  const Level heard = recording->level(kTrim);
  const Level end = clipLevel(second);
  // About half a second of the first, then the second to its end, then silence.
  const QString figures = QStringLiteral("heard %1 s, second clip %2 s").arg(heard.seconds).arg(end.seconds);
  QVERIFY2(heard.seconds > 0.4, qPrintable(figures));
  QVERIFY2(heard.seconds < 0.5 + clipSeconds(second) + 0.3, qPrintable(figures));
  QVERIFY2(heard.seconds < clipSeconds(first), qPrintable(figures));
}

void TestSoundPlayer::stopEndsTheSound() {
  auto recording = record();
  QVERIFY(recording);
  QVERIFY(recording->waitUntil(0.3));
  player_->play(107, true);
  QVERIFY(recording->waitUntil(0.8));
  player_->stop();
  QCOMPARE(player_->playing(), 0);
  QVERIFY(recording->waitUntil(2.0));
  recording->stop();
  const Level heard = recording->level(kTrim);
  QVERIFY2(heard.seconds > 0.4 && heard.seconds < 0.8, qPrintable(QString::number(heard.seconds)));
}

// The free-spin theme keeps going past its own length, with no gap where it starts again.
void TestSoundPlayer::loopOutlastsItsClip() {
  auto recording = record();
  QVERIFY(recording);
  QVERIFY(recording->waitUntil(0.2));
  player_->play(107, true);
  const double until = 0.2 + clipSeconds(107) + 1.5;
  QVERIFY(recording->waitUntil(until));
  QCOMPARE(player_->playing(), 107);
  QVERIFY(player_->looping());
  player_->stop();
  recording->stop();

  const Level heard = recording->level(kTrim);
  QVERIFY2(heard.seconds > clipSeconds(107) + 1.0, qPrintable(QString::number(heard.seconds)));
  // Dropping every stretch of silence longer than 0.2 s leaves the sound as long as it was.
  const Level gapless = recording->level(kNoGaps);
  QVERIFY2(gapless.seconds > heard.seconds - 0.25,
           qPrintable(QStringLiteral("%1 s without gaps of %2 s").arg(gapless.seconds).arg(heard.seconds)));
}

// A game with its sound off plays only the refusal: nothing else is decoded or converted, and
// the refusal, made ready only when asked for, is still heard whole.
void TestSoundPlayer::onlyWhatIsPlayedIsDecodedAndConverted() {
  const SoundBank bank;
  SoundPlayer player(bank);
  QTRY_VERIFY_WITH_TIMEOUT(player.hasOutput(), 5000);
  QTest::qWait(300);
  QCOMPARE(bank.decodedCount(), 0);
  QCOMPARE(player.convertedCount(), 0);
  auto recording = record();
  QVERIFY(recording);
  QVERIFY(recording->waitUntil(0.3));
  player.play(119, false);
  QVERIFY(recording->waitUntil(0.3 + clipSeconds(119) + 0.5));
  recording->stop();
  QCOMPARE(bank.decodedCount(), 1);
  QCOMPARE(player.convertedCount(), 1);
  const Level heard = recording->level(kTrim);
  QVERIFY2(std::abs(heard.seconds - clipLevel(119).seconds) < 0.08, qPrintable(QString::number(heard.seconds)));
}

void TestSoundPlayer::clipNotLoadedPlaysNothing() {
  const SoundBank broken([](int number) { return number == 113 ? QByteArray() : SoundBank::readResource(number); });
  SoundPlayer player(broken);
  player.prepare();
  QTRY_VERIFY_WITH_TIMEOUT(player.isReady(), 10000);
  auto recording = record();
  QVERIFY(recording);
  QVERIFY(recording->waitUntil(0.3));
  player.play(121, false);
  QVERIFY(recording->waitUntil(0.6));
  player.play(113, false);  // does not cut 121
  QCOMPARE(player.playing(), 121);
  QVERIFY(recording->waitUntil(0.3 + clipSeconds(121) + 0.5));
  recording->stop();
  const Level heard = recording->level(kTrim);
  QVERIFY2(std::abs(heard.seconds - clipLevel(121).seconds) < 0.08, qPrintable(QString::number(heard.seconds)));
}

QTEST_GUILESS_MAIN(TestSoundPlayer)
#include "test_sound_player.moc"
