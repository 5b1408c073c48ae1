// The real game binary in a real X server with a temporary HOME, driven with xdotool;
// what it stored is read back from its settings file.
#include <QtTest>

#include <QSettings>
#include <QTemporaryDir>

#include <csignal>

#include "runninggame.h"

using namespace murko::e2e;

namespace {
// Positions in twips of the coin button, passed to clickTwips; each click there adds 20 to the
// bank, so ten clicks store 200.
constexpr int kCoinLeft = 6120, kButtonRowA = 6960;
}  // namespace

// Each case starts the game with a fresh temporary HOME, ends it in a different way and checks the
// player1 section of its settings file.
class TestEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void firstRunEndsOnSigterm();
  void coinsAreStoredAndLoaded();
  void coinAndSpaceSpin();
  void killAfterASpinLosesNothing();
  void interruptEndsLikeTheOtherWays();
};

// Without the test display every case is skipped.
void TestEndToEnd::initTestCase() {
  if (qEnvironmentVariableIsEmpty("MURKO_TEST_DISPLAY"))
    QSKIP("needs the X display that tests/with-services.sh starts");
}

void TestEndToEnd::firstRunEndsOnSigterm() {
  QTemporaryDir home;
  RunningGame game(home.path());
  QVERIFY(game.waitForWindow());
  QVERIFY(game.signal(SIGTERM));
  QVERIFY(game.waitForExit());
  QCOMPARE(game.process.exitStatus(), QProcess::NormalExit);
  QCOMPARE(game.process.exitCode(), 0);
  QSettings ini(home.path() + "/.config/zelto.ini", QSettings::IniFormat);
  ini.beginGroup("player1");
  // A first run saves all eleven keys of the slot, even though only four are compared here.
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
    // The window's close button must also end the game with exit code 0 and save the credit.
    QCOMPARE(QProcess::execute(CLOSE_WINDOW_BINARY, {game.window}), 0);  // the window's close button
    QVERIFY(game.waitForExit());
    QCOMPARE(game.process.exitCode(), 0);
  }
  QCOMPARE(stored(home.path(), "bank"), QString("200"));
  QCOMPARE(stored(home.path(), "amountinvested"), QString("200"));
  {
    RunningGame game(home.path());  // the stored credit is loaded again and kept
    QVERIFY(game.waitForWindow());
    // SIGHUP must end the game while keeping the loaded bank unchanged.
    QVERIFY(game.signal(SIGHUP));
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
  // Polls the file for up to ten seconds (100 waits of 100 ms) until the spin's booking shows
  // games=1, before the game is asked to exit.
  for (int i = 0; i < 100 && stored(home.path(), "games") != "1"; ++i) QTest::qWait(100);
  QCOMPARE(stored(home.path(), "games"), QString("1"));
  QCOMPARE(stored(home.path(), "wager"), QString("25"));
  game.key("alt+e");  // the Exit command
  QVERIFY(game.waitForExit());
  QCOMPARE(game.process.exitCode(), 0);
  QCOMPARE(stored(home.path(), "games"), QString("1"));
}

// The spin's booking reaches the store when the spin ends, before any shutdown.
void TestEndToEnd::killAfterASpinLosesNothing() {
  QTemporaryDir home;
  RunningGame game(home.path());
  QVERIFY(game.waitForWindow());
  for (int i = 0; i < 5; ++i) game.clickTwips(kCoinLeft, kButtonRowA);
  game.key("space");
  for (int i = 0; i < 100 && stored(home.path(), "games") != "1"; ++i) QTest::qWait(100);
  // SIGKILL runs no shutdown code, so whatever is read afterwards was written when the spin ended.
  QVERIFY(game.signal(SIGKILL));
  QVERIFY(game.waitForExit());
  QCOMPARE(stored(home.path(), "games"), QString("1"));
  QCOMPARE(stored(home.path(), "wager"), QString("25"));
  const int bank = stored(home.path(), "bank").toInt(), total = stored(home.path(), "total").toInt();
  // Five coins give 100 and the spin wagers 25; with a total of 40 and nothing in freespinwin, the
  // bank must hold 115.
  QCOMPARE(bank + stored(home.path(), "freespinwin").toInt(), 100 - 25 + total);  // a series waits in freespinwin
  QCOMPARE(stored(home.path(), "amountinvested"), QString("100"));
}

void TestEndToEnd::interruptEndsLikeTheOtherWays() {
  QTemporaryDir home;
  RunningGame game(home.path());
  QVERIFY(game.waitForWindow());
  game.clickTwips(kCoinLeft, kButtonRowA);
  // SIGINT must save like SIGTERM: one coin leaves a bank of 20.
  QVERIFY(game.signal(SIGINT));
  QVERIFY(game.waitForExit());
  QCOMPARE(game.process.exitCode(), 0);
  QCOMPARE(stored(home.path(), "bank"), QString("20"));
  QCOMPARE(stored(home.path(), "machinepay"), QString("5"));
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "test_e2e.moc"
