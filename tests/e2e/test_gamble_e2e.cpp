// The gamble in the real game (the test build, whose draws come from MURKO_TEST_OUTCOMES)
// on a real X server: a won spin gambled with the mouse, and every way the game can end
// while the panel is open, each followed by a restart that must find the books whole.
#include <QtTest>

#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>

#include "runninggame.h"

using namespace murko::e2e;

namespace {
constexpr int kCoinLeft = 6120, kGambleLeft = 8120, kButtonRowA = 6960;
// Inside the gamble panel, which stands at 1010, 930 twips.
constexpr int kRedLeft = 4755, kColourTop = 2760;
constexpr int kCollectLeft = 8835, kCollectTop = 5940;

// Two coins (40), one spin at 25 lines and 1 credit that wins 40 (stops 1 1 1 1 1), so the
// gamble opens with a stake of 40 and 15 in the bank; then the cards.
void writeOutcomes(const QString& path, const QString& cards) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
  file.write(QString("1 1 1 1 1 1 %1\n").arg(cards).toUtf8());
}

bool waitForStored(const QString& home, const QString& key, const QString& value, int ms = 10000) {
  for (int waited = 0; waited < ms && stored(home, key) != value; waited += 100) QTest::qWait(100);
  return stored(home, key) == value;
}

int bookedBank(const QString& home) {
  return stored(home, "amountinvested").toInt() + stored(home, "total").toInt() - stored(home, "wager").toInt();
}

// Starts the game on a fresh HOME, buys 40, wins 40 and opens the gamble.
void openGamble(RunningGame& game, const QString& home) {
  QVERIFY(game.waitForWindow());
  for (int i = 0; i < 2; ++i) game.clickTwips(kCoinLeft, kButtonRowA);
  game.key("space");
  QVERIFY(waitForStored(home, "games", "1"));
  QCOMPARE(stored(home, "bank"), QString("55"));
  QTest::qWait(300);
  game.clickTwips(kGambleLeft, kButtonRowA);
  QTest::qWait(500);
}
}  // namespace

class TestGambleEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void redThenCollect();
  void endingWithThePanelOpen_data();
  void endingWithThePanelOpen();
};

void TestGambleEndToEnd::initTestCase() {
  if (qEnvironmentVariableIsEmpty("MURKO_TEST_DISPLAY"))
    QSKIP("needs the X display that tests/with-services.sh starts");
}

void TestGambleEndToEnd::redThenCollect() {
  QTemporaryDir home;
  writeOutcomes(home.filePath("outcomes"), "1");
  qputenv("MURKO_TEST_OUTCOMES", home.filePath("outcomes").toUtf8());
  RunningGame game(home.path());
  openGamble(game, home.path());
  game.clickTwips(kRedLeft, kColourTop);
  QVERIFY(waitForStored(home.path(), "total", "80"));
  QCOMPARE(stored(home.path(), "bank"), QString("95"));  // the doubled stake, stored while still at risk
  QTest::qWait(300);
  const QString shot = QDir::current().filePath("gamble-won.png");
  QProcess import;
  import.setProcessEnvironment(game.env);
  import.start("import", {"-window", "root", shot});
  QVERIFY(import.waitForFinished(10000));
  QVERIFY(QFileInfo(shot).size() > 0);
  game.clickTwips(kCollectLeft, kCollectTop);
  QTest::qWait(300);
  QVERIFY(game.signal(SIGTERM));
  QVERIFY(game.waitForExit());
  QCOMPARE(stored(home.path(), "bank"), QString("95"));
  QCOMPARE(stored(home.path(), "total"), QString("80"));
  QCOMPARE(stored(home.path(), "wager"), QString("25"));
}

void TestGambleEndToEnd::endingWithThePanelOpen_data() {
  QTest::addColumn<QString>("cards");  // red bets made before the end; "" for none
  QTest::addColumn<QString>("how");
  QTest::addColumn<int>("bank");
  for (const char* how : {"close", "exit", "SIGTERM", "SIGKILL"}) {
    QTest::addRow("no bet, %s", how) << "" << how << 55;
    QTest::addRow("after a won bet, %s", how) << "1" << how << 95;
    QTest::addRow("right after a lost bet, %s", how) << "2" << how << 15;
  }
}

void TestGambleEndToEnd::endingWithThePanelOpen() {
  QFETCH(QString, cards);
  QFETCH(QString, how);
  QFETCH(int, bank);
  QTemporaryDir home;
  writeOutcomes(home.filePath("outcomes"), cards);
  qputenv("MURKO_TEST_OUTCOMES", home.filePath("outcomes").toUtf8());
  {
    RunningGame game(home.path());
    openGamble(game, home.path());
    if (!cards.isEmpty()) {
      game.clickTwips(kRedLeft, kColourTop);
      QVERIFY(waitForStored(home.path(), "total", cards == "1" ? "80" : "0"));
    }
    if (how == "close")
      QCOMPARE(QProcess::execute(CLOSE_WINDOW_BINARY, {game.window}), 0);
    else if (how == "exit")
      game.key("alt+e");
    else
      QVERIFY(game.signal(how == "SIGTERM" ? SIGTERM : SIGKILL));
    QVERIFY(game.waitForExit(15000));
  }
  QCOMPARE(stored(home.path(), "bank").toInt(), bank);
  QCOMPARE(bookedBank(home.path()), bank);
  {
    RunningGame game(home.path());  // the next run loads what the books say and keeps it
    QVERIFY(game.waitForWindow());
    QVERIFY(game.signal(SIGTERM));
    QVERIFY(game.waitForExit());
  }
  QCOMPARE(stored(home.path(), "bank").toInt(), bank);
  QCOMPARE(bookedBank(home.path()), bank);
}

QTEST_GUILESS_MAIN(TestGambleEndToEnd)
#include "test_gamble_e2e.moc"
