// The audio server goes away and comes back while the game runs: the player carries on in
// silence and is heard again within seconds, with no new player. A server held (stopped, as a
// debugger or a frozen session holds it) holds neither the player's making nor its end. The
// test runs a PulseAudio server of its own, so that stopping it disturbs no other test.
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "qtry.h"

#include <csignal>
#include <memory>
#include <thread>

#include "host/sound/soundbank.h"
#include "host/sound/soundplayer.h"
#include "sound/soundprobe.h"

using namespace murko;

class TestSoundRestart : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanupTestCase();
  void soundReturnsWithTheServer();
  void aHeldServerHoldsNoCaller();

 private:
  bool startServer();
  void stopServer();
  void holdServer(bool held);
  bool heard(SoundPlayer& player, int number);

  QTemporaryDir dir_;
  QProcess server_;
  std::unique_ptr<SoundBank> bank_;
};

void TestSoundRestart::initTestCase() {
  if (QStandardPaths::findExecutable("pulseaudio").isEmpty()) QSKIP("pulseaudio is not installed");
  QVERIFY(dir_.isValid());
  QDir(dir_.path()).mkdir("runtime");
  QFile::setPermissions(dir_.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // This process reaches only the server below.
  qputenv("PULSE_SERVER", ("unix:" + dir_.filePath("native")).toLocal8Bit());
  bank_ = std::make_unique<SoundBank>();
}

void TestSoundRestart::cleanupTestCase() { stopServer(); }

bool TestSoundRestart::startServer() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", dir_.path());
  env.insert("XDG_RUNTIME_DIR", dir_.filePath("runtime"));
  env.remove("PULSE_SERVER");
  server_.setProcessEnvironment(env);
  server_.start(
      "pulseaudio",
      {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--load=module-null-sink sink_name=again",
       "--load=module-native-protocol-unix auth-anonymous=1 socket=" + dir_.filePath("native")});
  if (!server_.waitForStarted(5000)) return false;
  QElapsedTimer clock;
  clock.start();
  while (!QFileInfo::exists(dir_.filePath("native")) && clock.elapsed() < 10000) QTest::qWait(20);
  return QFileInfo::exists(dir_.filePath("native"));
}

void TestSoundRestart::holdServer(bool held) {
  if (server_.state() != QProcess::NotRunning) ::kill(static_cast<pid_t>(server_.processId()), held ? SIGSTOP : SIGCONT);
}

void TestSoundRestart::stopServer() {
  if (server_.state() == QProcess::NotRunning) return;
  holdServer(false);
  server_.kill();  // as a crash would: no goodbye to the clients
  server_.waitForFinished(5000);
  QFile::remove(dir_.filePath("native"));
}

// The knock, recorded from the server's null sink within a quarter second of its request.
bool TestSoundRestart::heard(SoundPlayer& player, int number) {
  probe::Recorder recording("again.monitor");
  if (!recording.running()) return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const probe::Attack attack = probe::attackOf(bank_->clip(number));
  const auto asked = probe::Clock::now();
  player.play(number, false);
  const double due = recording.secondsAt(asked) + attack.leadSeconds;
  if (!recording.waitUntil(due + 0.5)) return false;
  const probe::Match match = recording.find(attack.pattern, due - 0.01, due + 0.25);
  qInfo("sound %d heard after %.1f ms (match %.2f)", number, (match.seconds - due) * 1000, match.score);
  return match.score > 0.6;
}

void TestSoundRestart::soundReturnsWithTheServer() {
  QVERIFY(startServer());
  SoundPlayer player(*bank_);
  QTRY_VERIFY_WITH_TIMEOUT(player.hasOutput(), 5000);
  player.prepare();
  QTRY_VERIFY_WITH_TIMEOUT(player.isReady(), 10000);
  QVERIFY(heard(player, 106));

  stopServer();
  QTRY_VERIFY_WITH_TIMEOUT(!player.hasOutput(), 3000);
  // Silent meanwhile, and never a wait.
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < 50; ++i) player.play(122, false);
  player.stop();
  QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
  QCOMPARE(player.playing(), 0);

  QVERIFY(startServer());
  QTRY_VERIFY_WITH_TIMEOUT(player.hasOutput(), 5000);
  QVERIFY(player.isReady());
  QVERIFY(heard(player, 106));
  QVERIFY(heard(player, 122));
}

// The server answers nothing while it is held: the player is made, plays nothing and is gone
// again without waiting for it (a wait would be the half second the output once gave the
// server's first answer, or a connection's time-out), and opens its stream once the server runs.
void TestSoundRestart::aHeldServerHoldsNoCaller() {
  QVERIFY(startServer());
  holdServer(true);
  QElapsedTimer clock;
  clock.start();
  auto player = std::make_unique<SoundPlayer>(*bank_);
  player->play(106, false);
  QVERIFY2(clock.elapsed() < 250, qPrintable(QString::number(clock.elapsed())));
  QCOMPARE(player->playing(), 0);  // dropped, as with no server at all
  QTest::qWait(1500);
  QVERIFY(!player->hasOutput());

  holdServer(false);
  QTRY_VERIFY_WITH_TIMEOUT(player->hasOutput(), 5000);
  player->prepare();
  QTRY_VERIFY_WITH_TIMEOUT(player->isReady(), 10000);
  QVERIFY(heard(*player, 106));

  holdServer(true);
  player->play(107, true);
  clock.restart();
  player.reset();
  QVERIFY2(clock.elapsed() < 250, qPrintable(QString::number(clock.elapsed())));
  holdServer(false);
}

QTEST_GUILESS_MAIN(TestSoundRestart)
#include "test_sound_restart.moc"
