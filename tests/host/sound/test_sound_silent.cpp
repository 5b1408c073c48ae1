// With no audio server to reach, the game plays on in silence: nothing fails and nothing waits.
#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include "host/sound/soundbank.h"
#include "host/sound/soundplayer.h"

using namespace murko;

class TestSoundSilent : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void playingDoesNothingAndReturns();
};

void TestSoundSilent::initTestCase() {
  // The test's own environment must really lead nowhere, or it proves nothing.
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  QVERIFY(!runtime.isEmpty());
  QVERIFY(!QFileInfo::exists(runtime + "/pulse/native"));
  QVERIFY(qEnvironmentVariable("PULSE_SERVER").startsWith("unix:" + runtime));
}

void TestSoundSilent::playingDoesNothingAndReturns() {
  // A stall here would be a connection time-out of several seconds; the bound only catches that.
  QElapsedTimer clock;
  clock.start();
  const SoundBank bank;
  SoundPlayer player(bank);
  QVERIFY(!player.hasOutput());
  QCOMPARE(player.outputRate(), 0);
  QVERIFY(!player.isReady());
  QSignalSpy changes(&player, &SoundPlayer::playingChanged);
  for (int n = kFirstSound; n <= kLastSound; ++n) {
    QVERIFY(bank.isLoaded(n));
    player.play(n, n == 107);
    QCOMPARE(player.playing(), 0);
    QVERIFY(!player.looping());
  }
  player.stop();
  QCOMPARE(player.playing(), 0);
  QCOMPARE(changes.count(), 0);
  QVERIFY2(clock.elapsed() < 2000, qPrintable(QStringLiteral("took %1 ms").arg(clock.elapsed())));
}

QTEST_GUILESS_MAIN(TestSoundSilent)
#include "test_sound_silent.moc"
