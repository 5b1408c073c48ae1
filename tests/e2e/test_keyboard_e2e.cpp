// A whole session of the real test build (`murko-test`, whose draws a file fixes) played with
// the keys alone, in one game: credit bought, lines and bet chosen, a spin, the gamble won and
// collected, a series forced and taken with the space bar, and every window opened and closed
// from the keyboard. The books and the player are read back from the store at the end.
// With MURKO_E2E_SHOTS set to a folder, screenshots of the session are left there.
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include "runninggame.h"

using namespace murko::e2e;

namespace {
// A win of 40 at 25 lines and 1 a line (the Devil and a Moon, Kings on line 5), a red card; then
// Moons on reels 1 and 3 with the Devil on 2, which awards a series; its spins draw at random.
const char* const kDraws = "1 1 1 1 1 1  1\n1 1 12 1 1 1 1\n";

void shot(const QString& name) {
  const QString dir = qEnvironmentVariable("MURKO_E2E_SHOTS");
  if (dir.isEmpty()) return;
  QProcess::execute(
      "import", {"-display", qEnvironmentVariable("MURKO_TEST_DISPLAY"), "-window", "root", dir + "/keys-" + name + ".png"});
}

bool waitForStored(const QString& home, const QString& key, const std::function<bool(int)>& ok, int ms = 15000) {
  return waitFor([&] { return !stored(home, key).isEmpty() && ok(stored(home, key).toInt()); }, ms);
}

int storedInt(const QString& home, const QString& key) { return stored(home, key).toInt(); }
}  // namespace

class TestKeyboardEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void wholeSessionWithKeysAlone();

 private:
  // The game's shown window of that title, or "" while there is none.
  QString shownWindow(RunningGame& game, const QString& title);
  bool windowShown(RunningGame& game, const QString& title) { return !shownWindow(game, title).isEmpty(); }
  // Opens a window with `open` (keys to the game), then closes it with `close` (keys to it).
  void openAndClose(RunningGame& game, const QString& title, const QStringList& open, const QStringList& close);
};

void TestKeyboardEndToEnd::initTestCase() {
  if (qEnvironmentVariableIsEmpty("MURKO_TEST_DISPLAY"))
    QSKIP("needs the services that tests/with-services.sh starts");
}

QString TestKeyboardEndToEnd::shownWindow(RunningGame& game, const QString& title) {
  return run({"search", "--all", "--onlyvisible", "--pid", QString::number(game.process.processId()), "--name",
              "^" + title + "$"},
             game.env)
      .section('\n', 0, 0);
}

void TestKeyboardEndToEnd::openAndClose(RunningGame& game, const QString& title, const QStringList& open,
                                        const QStringList& close) {
  for (const QString& k : open) {
    game.key(k);
    QTest::qWait(250);
  }
  QVERIFY2(waitFor([&] { return windowShown(game, title); }, 5000), qPrintable(title + " did not open"));
  // The window takes the keyboard. With no window manager, Qt gives it the focus once the game
  // has seen it mapped, which a busy moment can put off past any fixed pause.
  const QString opened = shownWindow(game, title);
  QVERIFY2(waitFor([&] { return run({"getwindowfocus"}, game.env) == opened; }, 5000),
           qPrintable(title + " did not take the keyboard; it went to \"" +
                      run({"getwindowfocus", "getwindowname"}, game.env) + '"'));
  QTest::qWait(400);
  shot(QString(title).replace(' ', '-').toLower());
  // The keys go to it as typed.
  const QString focusAtKeys = run({"getwindowfocus", "getwindowname"}, game.env);
  for (const QString& k : close) {
    run({"key", k}, game.env);
    QTest::qWait(300);
  }
  if (!waitFor([&] { return !windowShown(game, title); }, 5000)) {
    // What held the keyboard, and whether the window closes once it is given the keys.
    const QString focus = run({"getwindowfocus", "getwindowname"}, game.env);
    const QString shown = run({"search", "--all", "--onlyvisible", "--pid", QString::number(game.process.processId()),
                               "--name", ".", "getwindowname", "%@"},
                              game.env);
    run({"windowfocus", "--sync", opened}, game.env);
    for (const QString& k : close) run({"key", k}, game.env);
    const bool closedWithFocus = waitFor([&] { return !windowShown(game, title); }, 3000);
    if (!closedWithFocus) {
      // Where each of the game's threads stands, the UI thread's above all.
      QProcess gdb;
      gdb.setProcessChannelMode(QProcess::ForwardedChannels);
      gdb.start("gdb", {"-p", QString::number(game.process.processId()), "-batch", "-ex", "thread apply all bt 25"});
      gdb.waitForFinished(60000);
    }
    QFAIL(qPrintable(QString("%1 did not close; the keys went to \"%2\" (\"%3\" 5 s later); shown: %4; given the focus it %5")
                         .arg(title, focusAtKeys, focus, QString(shown).replace('\n', " | "),
                              closedWithFocus ? "closed" : "stayed too")));
  }
  QTest::qWait(300);
}

void TestKeyboardEndToEnd::wholeSessionWithKeysAlone() {
  QTemporaryDir home;
  {
    QFile outcomes(home.filePath("outcomes"));
    QVERIFY(outcomes.open(QIODevice::WriteOnly));
    outcomes.write(kDraws);
  }
  QProcessEnvironment extra;
  extra.insert("MURKO_TEST_OUTCOMES", home.filePath("outcomes"));
  extra.insert("MURKO_TEST_SEED", "11");
  RunningGame game(home.path(), {}, binary(), extra);
  QVERIFY(game.waitForWindow());

  // Credit: two coins and a note.
  for (const char* k : {"c", "c", "n"}) game.key(k);
  QVERIFY(waitForStored(home.path(), "amountinvested", [](int v) { return v == 5040; }));
  // Lines round from 25 to 1, 5, 10, 15 and back to 25; Tab and the arrows to the focus ring.
  for (int i = 0; i < 5; ++i) game.key("l");
  for (const char* k : {"Tab", "Tab", "Right", "Down"}) game.key(k);
  QTest::qWait(300);
  shot("focus-ring");
  QCOMPARE(stored(home.path(), "games"), QString("0"));

  // BET 1 spins at 1 a line on 25 lines: the win of 40.
  game.key("1");
  QVERIFY(waitForStored(home.path(), "games", [](int v) { return v == 1; }));
  QVERIFY(waitForStored(home.path(), "total", [](int v) { return v == 40; }));
  QTest::qWait(1500);
  // The gamble: G opens it, R bets red and wins (the card drawn is the ace of hearts), T collects.
  game.key("g");
  QTest::qWait(600);
  shot("gamble");
  game.key("r");
  QVERIFY(waitForStored(home.path(), "total", [](int v) { return v == 80; }));
  QTest::qWait(1000);
  game.key("t");
  QTest::qWait(800);
  QCOMPARE(storedInt(home.path(), "bank"), 5040 - 25 + 80);

  // Space spins again at the same bet: a series, which plays itself, then waits for TAKE WIN.
  game.key("space");
  QVERIFY(waitForStored(home.path(), "freespinstotal", [](int v) { return v > 0; }));
  // Complete once every spin, retriggered ones too, is played.
  QVERIFY(waitFor(
      [&] {
        const int total = storedInt(home.path(), "freespinstotal");
        return total > 0 && storedInt(home.path(), "freespinsplayed") == total;
      },
      180000));
  QTest::qWait(3000);
  shot("take-win");
  const int owed = storedInt(home.path(), "freespinwin");
  game.key("space");
  QVERIFY(waitForStored(home.path(), "freespinstotal", [](int v) { return v == 0; }));

  // Every window, opened and closed from the keyboard.
  openAndClose(game, "Murko Options", {"F2"}, {"Escape"});
  openAndClose(game, "Autoplay settings", {"F5"}, {"Escape"});
  openAndClose(game, "Murko Pay Table", {"F1"}, {"Escape"});
  openAndClose(game, "About Murko", {"alt+a"}, {"Return"});
  openAndClose(game, "History", {"F4"}, {"Escape"});
  // The viewer is the game screen itself: markers from the keyboard, Escape back to the game.
  for (const char* k : {"F3", "Down", "Down", "Down"}) {
    game.key(k);
    QTest::qWait(250);
  }
  shot("viewer");
  game.key("Escape");
  QTest::qWait(400);
  game.key("c");  // the game is back: a coin is taken
  QVERIFY(waitForStored(home.path(), "amountinvested", [](int v) { return v == 5060; }));

  QVERIFY(game.signal(SIGTERM));
  QVERIFY(game.waitForExit());
  // The spin's 40, the gamble's 40 more, and the series taken.
  QCOMPARE(storedInt(home.path(), "total"), 80 + owed);
  QCOMPARE(storedInt(home.path(), "wager"), 50);
  QCOMPARE(storedInt(home.path(), "bank"), storedInt(home.path(), "amountinvested") +
                                               storedInt(home.path(), "total") - storedInt(home.path(), "wager"));
  QCOMPARE(storedInt(home.path(), "games"), 2);
  QVERIFY(storedInt(home.path(), "howmanyspins") >= 1);  // retriggers count as awards too
}

QTEST_GUILESS_MAIN(TestKeyboardEndToEnd)
#include "test_keyboard_e2e.moc"
