// A free-spin series in the real game (`murko-test`, whose draws a file fixes), killed with
// SIGKILL in its middle and started again: the series plays on from the stored player, the
// take credits it, and the credit is what the whole series of the same outcomes gives.
// With MURKO_E2E_SHOTS set to a folder, screenshots of the series are left there.
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include "runninggame.h"

using namespace murko::e2e;

namespace {
constexpr int kCoinLeft = 6120, kTakeLeft = 8120, kButtonRowA = 6960, kPlay1Left = 1010, kButtonRowB = 7620;

// Draws of the awarding spin: the stops (Moons on reels 1 and 3, the Devil on 2: 125 at
// 25 lines), the regulation keeping the win, the award sound.
const QString kAward = QStringLiteral("1 1 12 1 1  1  1\n");
// Free spin n: the Devil on reel 3 under x10 (370), a 29 without a wild, a loss; each with
// its multiplier draw and the regulation's draw.
QString freeSpin(int n) {
  switch (n % 3) {
    case 0:
      return QStringLiteral("2 3 9 1 1  1  1\n");
    case 1:
      return QStringLiteral("2 3 1 1 1  1  1\n");
    default:
      return QStringLiteral("2 6 1 1 1  25  1\n");
  }
}
constexpr int kSeriesWin = 125 + 4 * 370 + 3 * 29;

void writeOutcomes(const QString& path, const QString& draws) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(draws.toLatin1());
}

void shot(const QString& name) {
  const QString dir = qEnvironmentVariable("MURKO_E2E_SHOTS");
  if (dir.isEmpty()) return;
  QProcess::execute(
      "import", {"-display", qEnvironmentVariable("MURKO_TEST_DISPLAY"), "-window", "root", dir + "/" + name + ".png"});
}

int storedInt(const QString& home, const QString& key) { return stored(home, key).toInt(); }
}  // namespace

class TestSeriesEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void killedInTheMiddleThenCompleted();
  void killedInTheAwardPause_data();
  void killedInTheAwardPause();
};

void TestSeriesEndToEnd::initTestCase() {
  if (qEnvironmentVariableIsEmpty("MURKO_TEST_DISPLAY"))
    QSKIP("needs the X display that tests/with-services.sh starts");
}

void TestSeriesEndToEnd::killedInTheMiddleThenCompleted() {
  QTemporaryDir home;
  const QString outcomes = home.filePath("outcomes");
  QString draws = kAward;
  for (int n = 0; n < 10; ++n) draws += freeSpin(n);
  writeOutcomes(outcomes, draws);
  qputenv("MURKO_TEST_OUTCOMES", outcomes.toLocal8Bit());
  qputenv("MURKO_TEST_SEED", "5");
  int played = 0;
  {
    RunningGame game(home.path());
    QVERIFY(game.waitForWindow());
    for (int i = 0; i < 2; ++i) game.clickTwips(kCoinLeft, kButtonRowA);
    game.key("space");
    QTest::qWait(2500);
    shot("1-award-panel");
    QVERIFY(QTest::qWaitFor([&] { return storedInt(home.path(), "freespinsplayed") >= 2; }, 30000));
    QTest::qWait(300);
    shot("2-wild-badge");
    QVERIFY(QTest::qWaitFor([&] { return storedInt(home.path(), "freespinsplayed") >= 5; }, 30000));
    QVERIFY(game.signal(SIGKILL));
    QVERIFY(game.waitForExit());
    played = storedInt(home.path(), "freespinsplayed");
  }
  QCOMPARE(stored(home.path(), "freespinstotal"), QString("11"));
  QVERIFY(played >= 5 && played < 11);
  const int booked = storedInt(home.path(), "freespinwin");
  QCOMPARE(
      storedInt(home.path(), "bank") + booked,
      storedInt(home.path(), "amountinvested") - storedInt(home.path(), "wager") + storedInt(home.path(), "total"));

  // The free spins that ended before the kill are stored; the rest draw from a new file.
  draws.clear();
  for (int n = played - 1; n < 10; ++n) draws += freeSpin(n);
  writeOutcomes(outcomes, draws);
  {
    RunningGame game(home.path());
    QVERIFY(game.waitForWindow());
    shot("3-resumed");
    QVERIFY(QTest::qWaitFor([&] { return storedInt(home.path(), "freespinsplayed") == 11; }, 60000));
    QTest::qWait(500);
    shot("4-take-win");
    game.clickTwips(kTakeLeft, kButtonRowA);
    QVERIFY(QTest::qWaitFor([&] { return stored(home.path(), "freespinstotal") == "0"; }, 10000));
    shot("5-taken");
    QVERIFY(game.signal(SIGTERM));
    QVERIFY(game.waitForExit());
  }
  QCOMPARE(storedInt(home.path(), "bank"), 40 - 25 + kSeriesWin);
  QCOMPARE(storedInt(home.path(), "total"), kSeriesWin);
  QCOMPARE(storedInt(home.path(), "howmanyspins"), 1);
  QCOMPARE(stored(home.path(), "freespinwin"), QString("0"));
}

void TestSeriesEndToEnd::killedInTheAwardPause_data() {
  QTest::addColumn<int>("moment");  // ms after the award reached the store
  // From the first moment the award is on the screen to the end of its 7-8 s pause.
  for (int ms : {0, 100, 200, 1000, 3000, 4400, 6400, 7400}) QTest::addRow("%d ms into the pause", ms) << ms;
}

// BET 1 on a store of 10000 wins 230 and awards 10 free spins; SIGKILL at any moment of the
// award's pause, and the next start plays the series on with that win in it.
void TestSeriesEndToEnd::killedInTheAwardPause() {
  QFETCH(int, moment);
  QTemporaryDir home;
  QDir().mkpath(home.filePath(".config"));
  {
    QFile store(home.filePath(".config/zelto.ini"));
    QVERIFY(store.open(QIODevice::WriteOnly));
    store.write("[player1]\namountinvested=10000\nbank=10000\nwager=0\ntotal=0\ngames=0\nreelspeed=1\n");
  }
  const QString outcomes = home.filePath("outcomes");
  writeOutcomes(outcomes, QStringLiteral("16 2 21 7 7 1\n"));
  QProcessEnvironment extra;
  extra.insert("MURKO_TEST_OUTCOMES", outcomes);
  extra.insert("MURKO_TEST_SEED", "7");
  {
    RunningGame game(home.path(), {}, binary(), extra);
    QVERIFY(game.waitForWindow());
    game.clickTwips(kPlay1Left, kButtonRowB);
    QVERIFY(QTest::qWaitFor([&] { return storedInt(home.path(), "freespinstotal") > 0; }, 15000));
    QTest::qWait(moment);
    QVERIFY(game.signal(SIGKILL));
    QVERIFY(game.waitForExit());
  }
  QCOMPARE(storedInt(home.path(), "freespinstotal"), 11);
  QCOMPARE(storedInt(home.path(), "freespinsplayed"), 1);
  QCOMPARE(storedInt(home.path(), "freespinwin"), 230);
  QCOMPARE(storedInt(home.path(), "bank"), 9975);

  writeOutcomes(outcomes, QString());
  RunningGame game(home.path(), {}, binary(), extra);
  QVERIFY(game.waitForWindow());
  QVERIFY2(QTest::qWaitFor([&] { return storedInt(home.path(), "freespinsplayed") >= 2; }, 30000),
           "the series plays on");
  QVERIFY(storedInt(home.path(), "freespinwin") >= 230);
  QCOMPARE(storedInt(home.path(), "bank") + storedInt(home.path(), "freespinwin"),
           storedInt(home.path(), "amountinvested") + storedInt(home.path(), "total") - storedInt(home.path(), "wager"));
  QVERIFY(game.signal(SIGTERM));
  QVERIFY(game.waitForExit());
}

QTEST_GUILESS_MAIN(TestSeriesEndToEnd)
#include "test_series_e2e.moc"
