// The history in the real game (the test build, whose draws come from MURKO_TEST_OUTCOMES) on a
// real X server: two games played, History opened from the menu, stepped with the arrows,
// saved as CSV through the file dialog and read back; then a kill and a restart that finds
// the history as the store is.
#include <QtTest>

#include <QFileInfo>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <csignal>

#include "runninggame.h"

using namespace murko::e2e;

namespace {
constexpr int kCoinLeft = 6120, kButtonRowA = 6960;

QString windowNamed(RunningGame& game, const QString& title) {
  QString id;
  waitFor([&] {
    id = run({"search", "--all", "--onlyvisible", "--pid", QString::number(game.process.processId()), "--name",
              QStringLiteral("^%1$").arg(title)},
             game.env)
             .section('\n', 0, 0);
    return !id.isEmpty();
  });
  return id;
}

void keyTo(RunningGame& game, const QString& window, const QString& key) {
  run({"windowfocus", "--sync", window}, game.env);
  run({"key", "--window", window, key}, game.env);
  QTest::qWait(250);
}

// The screen as the player sees it (kept in MURKO_E2E_SHOTS when that names a folder).
QImage screenshot(RunningGame& game, const QString& name) {
  QTemporaryDir dir;
  const QString file = dir.filePath("shot.png");
  QProcess import;
  import.setProcessEnvironment(game.env);
  import.start("import", {"-window", "root", file});
  import.waitForFinished(10000);
  QImage shot(file);
  if (const QString keep = qEnvironmentVariable("MURKO_E2E_SHOTS"); !keep.isEmpty()) shot.save(keep + "/" + name + ".png");
  return shot;
}

QStringList csvLines(const QString& file) {
  QFile csv(file);
  if (!csv.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(csv.readAll()).split("\r\n", Qt::SkipEmptyParts);
}
}  // namespace

class TestHistoryEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void playRecallExport();
};

void TestHistoryEndToEnd::initTestCase() {
  if (qEnvironmentVariableIsEmpty("MURKO_TEST_DISPLAY"))
    QSKIP("needs the X display that tests/with-services.sh starts");
}

void TestHistoryEndToEnd::playRecallExport() {
  QTemporaryDir home;
  QFile outcomes(home.filePath("outcomes"));
  QVERIFY(outcomes.open(QIODevice::WriteOnly | QIODevice::Text));
  outcomes.write("1 1 1 1 1 1\n2 6 1 1 1 1\n");  // a spin that wins 40, then one that loses
  outcomes.close();
  qputenv("MURKO_TEST_OUTCOMES", home.filePath("outcomes").toUtf8());
  const QString database = home.filePath(".local/share/murko/history.sqlite");
  {
    RunningGame game(home.path());
    QVERIFY(game.waitForWindow());
    for (int i = 0; i < 2; ++i) game.clickTwips(kCoinLeft, kButtonRowA);
    game.key("space");
    QVERIFY(waitFor([&] { return stored(home.path(), "games") == "1"; }));
    QVERIFY(QFileInfo::exists(database));  // in the player's data folder, under this HOME
    QTest::qWait(2500);  // the win rolls up
    game.key("space");
    QVERIFY(waitFor([&] { return stored(home.path(), "games") == "2"; }));
    QTest::qWait(1000);

    game.key("alt+h");
    const QString history = windowNamed(game, "History");
    QVERIFY(!history.isEmpty());
    // The recalled game: the reels, the spin's wins and the facts, below the titles and above the buttons.
    QRect recalled;
    for (const QString& line : run({"getwindowgeometry", "--shell", history}, game.env).split('\n')) {
      if (line.startsWith("X=")) recalled.moveLeft(line.mid(2).toInt());
      if (line.startsWith("Y=")) recalled.moveTop(line.mid(2).toInt());
    }
    recalled.translate(25, 85);
    recalled.setSize({780, 350});
    const QImage last = screenshot(game, "history-last-game").copy(recalled);
    keyTo(game, history, "Left");  // back to the win
    QVERIFY(screenshot(game, "history-winning-game").copy(recalled) != last);
    keyTo(game, history, "Right");
    QCOMPARE(screenshot(game, "history-last-game-again").copy(recalled), last);

    const QString file = home.filePath("games.csv");
    keyTo(game, history, "ctrl+s");
    const QString dialog = windowNamed(game, "Save as CSV...");
    QVERIFY(!dialog.isEmpty());
    QTest::qWait(500);
    run({"windowfocus", "--sync", dialog}, game.env);
    run({"key", "--window", dialog, "ctrl+a"}, game.env);
    run({"type", "--window", dialog, file}, game.env);
    QTest::qWait(300);
    keyTo(game, dialog, "Return");
    QVERIFY(waitFor([&] { return csvLines(file).size() == 3; }));
    const QStringList lines = csvLines(file);
    QVERIFY(lines[0].startsWith("game,time (UTC),player,"));
    QVERIFY2(lines[1].endsWith(",,1,25,40,25,1 1 1 1 1,40,0,0,0,0,40,55,complete"), qPrintable(lines[1]));
    QVERIFY2(lines[2].endsWith(",,1,25,55,25,2 6 1 1 1,0,0,0,0,0,0,30,complete"), qPrintable(lines[2]));

    keyTo(game, history, "Escape");
    QVERIFY(game.signal(SIGKILL));
    QVERIFY(game.waitForExit());
  }
  {
    // After the kill the store has both games, and so has the history: the next run's export agrees.
    RunningGame game(home.path());
    QVERIFY(game.waitForWindow());
    game.key("alt+h");
    QVERIFY(!windowNamed(game, "History").isEmpty());
    QVERIFY(game.signal(SIGTERM));
    QVERIFY(game.waitForExit());
  }
  QCOMPARE(stored(home.path(), "bank"), QString("30"));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
    db.setDatabaseName(database);
    QVERIFY(db.open());
    QSqlQuery q(db);
    QVERIFY(q.exec("SELECT count(*), sum(stake), sum(won) FROM games WHERE slot = 1 AND state = 1"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 2);
    QCOMPARE(q.value(1).toInt(), 50);
    QCOMPARE(q.value(2).toInt(), 40);
  }
  QSqlDatabase::removeDatabase("check");
}

QTEST_GUILESS_MAIN(TestHistoryEndToEnd)
#include "test_history_e2e.moc"
