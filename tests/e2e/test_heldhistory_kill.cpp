// The real test build killed with SIGKILL while `sqlite3` holds its history file: the games
// played meanwhile are in the history once the next run finds the file free.
#include <QtTest>

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <csignal>

#include "runninggame.h"

using namespace murko::e2e;

namespace {
constexpr int kCoinLeft = 6120, kButtonRowA = 6960;
}  // namespace

class TestHeldHistoryKill : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void killedWhileHeld();
};

void TestHeldHistoryKill::initTestCase() {
  if (qEnvironmentVariableIsEmpty("MURKO_TEST_DISPLAY"))
    QSKIP("needs the X display that tests/with-services.sh starts");
}

void TestHeldHistoryKill::killedWhileHeld() {
  QTemporaryDir home;
  QFile outcomes(home.filePath("outcomes"));
  QVERIFY(outcomes.open(QIODevice::WriteOnly | QIODevice::Text));
  outcomes.write("2 6 1 1 1 1\n2 6 1 1 1 1\n2 6 1 1 1 1\n");  // three losing spins
  outcomes.close();
  qputenv("MURKO_TEST_OUTCOMES", home.filePath("outcomes").toUtf8());
  const QString database = home.filePath(".local/share/murko/history.sqlite");
  // Declared outside the game's block so that sqlite3 keeps holding the history file after the
  // first run is killed, until the ROLLBACK below.
  QProcess holder;
  {
    RunningGame game(home.path());
    QVERIFY(game.waitForWindow());
    for (int i = 0; i < 4; ++i) game.clickTwips(kCoinLeft, kButtonRowA);  // 80 credits
    game.key("space");
    QVERIFY(waitFor([&] { return stored(home.path(), "games") == "1"; }));
    QTest::qWait(3000);  // the reels stop
    // BEGIN IMMEDIATE takes the write lock at once; the echoed 'held' is read back before any
    // further spin, so games 2 and 3 are played only while the lock is surely held.
    holder.start("sqlite3", {database});
    QVERIFY2(holder.waitForStarted(), "the sqlite3 command-line tool (tools/setup-debian.sh test installs it)");
    holder.write("BEGIN IMMEDIATE;\nSELECT 'held';\n");
    QByteArray said;
    while (!said.contains("held") && holder.waitForReadyRead(5000)) said += holder.readAllStandardOutput();
    QVERIFY(said.contains("held"));
    for (const char* games : {"2", "3"}) {
      game.key("space");
      QVERIFY(waitFor([&] { return stored(home.path(), "games") == games; }));
      QTest::qWait(3000);  // the reels stop
    }
    // With the file held, the test expects a ".waiting" file beside the database when the game is
    // killed.
    QVERIFY(QFileInfo::exists(database + ".waiting"));
    QVERIFY(game.signal(SIGKILL));
    QVERIFY(game.waitForExit());
  }
  // The lock is let go only after the game is dead, so the next run is the first to find the file
  // free.
  holder.write("ROLLBACK;\n.quit\n");
  holder.closeWriteChannel();
  QVERIFY(holder.waitForFinished(5000));
  {
    RunningGame game(home.path());
    QVERIFY(game.waitForWindow());
    // The next run takes the ".waiting" file away once it has written to the free history.
    QVERIFY(waitFor([&] { return !QFileInfo::exists(database + ".waiting"); }));
    QVERIFY(game.signal(SIGTERM));
    QVERIFY(game.waitForExit());
  }
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
    db.setDatabaseName(database);
    QVERIFY(db.open());
    QSqlQuery q(db);
    // Three losing spins each staking 25 sum to 75; since credit only falls, the least
    // credit_after is the last game's and must equal the stored bank.
    QVERIFY(q.exec("SELECT count(*), sum(stake), min(credit_after) FROM games WHERE slot = 1 AND state = 1"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 3);
    QCOMPARE(q.value(1).toInt(), 75);
    QCOMPARE(q.value(2).toString(), stored(home.path(), "bank"));
  }
  // Called after the block closes, so no QSqlDatabase still uses the "check" connection.
  QSqlDatabase::removeDatabase("check");
}

QTEST_GUILESS_MAIN(TestHeldHistoryKill)
#include "test_heldhistory_kill.moc"
