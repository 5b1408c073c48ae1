// The real game binary in a real X server with a temporary HOME, driven with xdotool;
// what it stored is read back from its settings file.
#include <QtTest>

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>

namespace {
QString binary() { return QStringLiteral(MURKO_BINARY); }

QString run(const QStringList& args, const QProcessEnvironment& env, int timeoutMs = 10000) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start("xdotool", args);
  p.waitForFinished(timeoutMs);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The game screen on a display: started in a temporary HOME, found by its pid.
class RunningGame {
 public:
  explicit RunningGame(const QString& home) {
    env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", qEnvironmentVariable("MURKO_TEST_DISPLAY"));
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(binary(), {});
  }
  ~RunningGame() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished(5000);
    }
  }
  bool waitForWindow() {
    for (int i = 0; i < 100 && window.isEmpty(); ++i) {
      window = run({"search", "--onlyvisible", "--pid", QString::number(process.processId()), "--name", "Current Player"}, env)
                   .section('\n', 0, 0);
      if (window.isEmpty()) QTest::qWait(100);
    }
    if (window.isEmpty()) return false;
    const QStringList geometry = run({"getwindowgeometry", "--shell", window}, env).split('\n');
    for (const QString& line : geometry) {
      const QString key = line.section('=', 0, 0), value = line.section('=', 1);
      if (key == "X") x = value.toInt();
      if (key == "Y") y = value.toInt();
      if (key == "HEIGHT") height = value.toInt();
    }
    QTest::qWait(500);  // the start-up settles: sounds, focus
    return true;
  }
  // Clicks a point of the game surface given in twips (the surface sits at the window's bottom).
  void clickTwips(int left, int top) {
    const int surfaceTop = y + height - (8340 + 7) / 15;
    run({"mousemove", "--sync", QString::number(x + (left + 7) / 15 + 20), QString::number(surfaceTop + (top + 7) / 15 + 15)}, env);
    run({"click", "1"}, env);
    QTest::qWait(150);
  }
  // Keys go through the X server's test extension to the focused window, as typed.
  void key(const QString& name) {
    run({"windowfocus", "--sync", window}, env);
    run({"key", name}, env);
  }
  bool waitForExit(int ms = 10000) { return process.waitForFinished(ms); }

  QProcessEnvironment env;
  QProcess process;
  QString window;
  int x = 0, y = 0, height = 0;
};

QString stored(const QString& home, const QString& key) {
  QSettings ini(home + "/.config/zelto.ini", QSettings::IniFormat);
  return ini.value("player1/" + key).toString();
}

constexpr int kCoinLeft = 6120, kButtonRowA = 6960;
}  // namespace

class TestEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void firstRunEndsOnSigterm();
  void coinsAreStoredAndLoaded();
  void coinAndSpaceSpin();
  void killAfterASpinLosesNothing();
};

void TestEndToEnd::initTestCase() {
  if (qEnvironmentVariableIsEmpty("MURKO_TEST_DISPLAY")) QSKIP("needs the X display that tests/with-services.sh starts");
}

void TestEndToEnd::firstRunEndsOnSigterm() {
  QTemporaryDir home;
  RunningGame game(home.path());
  QVERIFY(game.waitForWindow());
  ::kill(static_cast<pid_t>(game.process.processId()), SIGTERM);
  QVERIFY(game.waitForExit());
  QCOMPARE(game.process.exitStatus(), QProcess::NormalExit);
  QCOMPARE(game.process.exitCode(), 0);
  QSettings ini(home.path() + "/.config/zelto.ini", QSettings::IniFormat);
  ini.beginGroup("player1");
  QCOMPARE(ini.childKeys().size(), 11);
  QCOMPARE(ini.value("soundonoff").toString(), QString("0"));
  QCOMPARE(ini.value("machinepay").toString(), QString("5"));
  QCOMPARE(ini.value("reelspeed").toString(), QString("1"));
  QCOMPARE(ini.value("bank").toString(), QString("0"));
}

void TestEndToEnd::coinsAreStoredAndLoaded() {
  QTemporaryDir home;
  {
    RunningGame game(home.path());
    QVERIFY(game.waitForWindow());
    for (int i = 0; i < 10; ++i) game.clickTwips(kCoinLeft, kButtonRowA);
    game.key("alt+e");  // the Exit command
    QVERIFY(game.waitForExit());
    QCOMPARE(game.process.exitCode(), 0);
  }
  QCOMPARE(stored(home.path(), "bank"), QString("200"));
  QCOMPARE(stored(home.path(), "amountinvested"), QString("200"));
  {
    RunningGame game(home.path());  // the stored credit is loaded again and kept
    QVERIFY(game.waitForWindow());
    ::kill(static_cast<pid_t>(game.process.processId()), SIGHUP);
    QVERIFY(game.waitForExit());
  }
  QCOMPARE(stored(home.path(), "bank"), QString("200"));
}

void TestEndToEnd::coinAndSpaceSpin() {
  QTemporaryDir home;
  RunningGame game(home.path());
  QVERIFY(game.waitForWindow());
  for (int i = 0; i < 2; ++i) game.clickTwips(kCoinLeft, kButtonRowA);
  game.key("space");
  for (int i = 0; i < 100 && stored(home.path(), "games") != "1"; ++i) QTest::qWait(100);
  QCOMPARE(stored(home.path(), "games"), QString("1"));
  QCOMPARE(stored(home.path(), "wager"), QString("25"));
  ::kill(static_cast<pid_t>(game.process.processId()), SIGINT);
  QVERIFY(game.waitForExit());
  QCOMPARE(game.process.exitCode(), 0);
}

// The spin's booking reaches the store when the spin ends, before any shutdown.
void TestEndToEnd::killAfterASpinLosesNothing() {
  QTemporaryDir home;
  RunningGame game(home.path());
  QVERIFY(game.waitForWindow());
  for (int i = 0; i < 5; ++i) game.clickTwips(kCoinLeft, kButtonRowA);
  game.key("space");
  for (int i = 0; i < 100 && stored(home.path(), "games") != "1"; ++i) QTest::qWait(100);
  ::kill(static_cast<pid_t>(game.process.processId()), SIGKILL);
  QVERIFY(game.waitForExit());
  QCOMPARE(stored(home.path(), "games"), QString("1"));
  QCOMPARE(stored(home.path(), "wager"), QString("25"));
  const int bank = stored(home.path(), "bank").toInt(), total = stored(home.path(), "total").toInt();
  QCOMPARE(bank, 100 - 25 + total);
  QCOMPARE(stored(home.path(), "amountinvested"), QString("100"));
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "test_e2e.moc"
