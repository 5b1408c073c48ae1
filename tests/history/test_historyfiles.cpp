// A history file the game cannot use (garbage, cut short, locked by another program, read-only,
// of a later version, or no folder to keep it in) never stops the game and never touches the
// players' store: the file is set aside as it was under a dated name, the player is told once,
// and a new history is started; the log says why. A file of an earlier version is brought up to
// this one in place, its games intact. A statement that fails later puts its error in the log.
#include <QtTest>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <optional>
#include <utility>

#include <unistd.h>

#include "gamefixture.h"
#include "history/history.h"

using namespace murko;
using namespace murko::history;

namespace {
constexpr int kLosing[5] = {2, 6, 1, 1, 1};

// A history with a few games in it, closed as the game closes it.
void makeHistory(const QString& folder, int games) {
  HistoryStore store(folder);
  QVERIFY(store.open() == HistoryStore::Opened::Fresh);
  for (int i = 0; i < games; ++i) {
    GameRecord g;
    g.betperline = 1;
    g.linesplayed = 25;
    g.creditBefore = 1000;
    g.stake = 25;
    g.spins.resize(1);
    g.state = GameState::Complete;
    QVERIFY(store.write(g, {25 * (i + 1), 0, 0, 0}));
  }
}

QStringList setAside(const QString& folder) {
  QStringList files = QDir(folder).entryList({"history.sqlite.unreadable-*"}, QDir::Files);
  files.removeIf([](const QString& name) { return name.endsWith("-wal") || name.endsWith("-shm"); });
  return files;
}

// A player started on a house whose history lives in `folder`, then `spins` losing spins.
void playOn(GameFixture& f, const QString& folder, int spins) {
  f.rebuildOn(folder);
  f.m.bank = f.m.amountinvested = 1000;
  f.game->game.events.announce(f.game->game.playerOnMachine());
  for (int i = 0; i < spins; ++i) {
    f.queueSpin(kLosing[0], kLosing[1], kLosing[2], kLosing[3], kLosing[4]);
    f.pressPlay(1, 5000);
  }
}

bool setImmutable(const QString& file, bool on) {
  return QProcess::execute("chattr", {on ? "+i" : "-i", file}) == 0;
}

QByteArray contents(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs statements on the file as another program would, with a connection of its own: the
// first value the last one gave, none when one failed.
std::optional<QVariant> runOn(const QString& file, const QStringList& statements) {
  std::optional<QVariant> value;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "another");
    db.setDatabaseName(file);
    QSqlQuery q(db);
    bool ok = db.open();
    for (const QString& statement : statements) {
      ok = ok && q.exec(statement);
      if (!ok) qWarning("%s: %s", qPrintable(statement), qPrintable(q.lastError().text()));
    }
    if (ok) value = q.next() ? q.value(0) : QVariant();
  }
  QSqlDatabase::removeDatabase("another");
  return value;
}

// A history as the game wrote it at schema version 1: one finished game of slot 2, a paid spin
// that won on a line and a gamble bet that doubled it.
const QStringList kVersionOneFile = {
    "PRAGMA journal_mode=WAL",
    "CREATE TABLE games (id INTEGER PRIMARY KEY, slot INTEGER NOT NULL, player TEXT NOT NULL, started INTEGER NOT "
    "NULL, betperline INTEGER NOT NULL, linesplayed INTEGER NOT NULL, machinepay INTEGER NOT NULL, credit_before "
    "INTEGER, stake INTEGER NOT NULL, gamble_stake INTEGER NOT NULL, state INTEGER NOT NULL, resumed INTEGER NOT "
    "NULL, spins_won INTEGER NOT NULL, won INTEGER NOT NULL, credit_after INTEGER, series INTEGER NOT NULL, writes "
    "INTEGER NOT NULL, mark_wager INTEGER NOT NULL, mark_total INTEGER NOT NULL, mark_played INTEGER NOT NULL, "
    "mark_series INTEGER NOT NULL)",
    "CREATE INDEX games_by_slot ON games (slot, id)",
    "CREATE TABLE spins (game INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE, n INTEGER NOT NULL, "
    "free_spin INTEGER NOT NULL, free_spins_total INTEGER NOT NULL, stops TEXT NOT NULL, window TEXT NOT NULL, "
    "line_wins TEXT NOT NULL, scatters INTEGER NOT NULL, scatter_pay INTEGER NOT NULL, multiplier INTEGER NOT NULL, "
    "spinwin INTEGER NOT NULL, awarded INTEGER NOT NULL, write INTEGER NOT NULL, mark_wager INTEGER NOT NULL, "
    "mark_total INTEGER NOT NULL, mark_played INTEGER NOT NULL, mark_series INTEGER NOT NULL, PRIMARY KEY (game, "
    "n)) WITHOUT ROWID",
    "CREATE TABLE bets (game INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE, n INTEGER NOT NULL, stake "
    "INTEGER NOT NULL, choice INTEGER NOT NULL, suit INTEGER NOT NULL, card INTEGER NOT NULL, won INTEGER NOT NULL, "
    "stake_after INTEGER NOT NULL, write INTEGER NOT NULL, mark_wager INTEGER NOT NULL, mark_total INTEGER NOT NULL, "
    "mark_played INTEGER NOT NULL, mark_series INTEGER NOT NULL, PRIMARY KEY (game, n)) WITHOUT ROWID",
    "INSERT INTO games VALUES (7, 2, 'ghoul', 1700000000000, 1, 25, 5, 1000, 25, 37, 1, 0, 37, 74, 1049, 0, 2, 25, "
    "74, 0, 0)",
    "INSERT INTO spins VALUES (7, 0, 0, 0, '2 3 9 1 1', 'abcdefghiabcdef', '4:2:3:37', 1, 0, 1, 37, 0, 1, 25, 37, 0, "
    "0)",
    "INSERT INTO bets VALUES (7, 0, 37, 1, 0, 2, 1, 74, 2, 25, 74, 0, 0)",
    "PRAGMA user_version=1",
};

// That game as the game played it.
GameRecord versionOneGame() {
  GameRecord g;
  g.id = 7;
  g.slot = 2;
  g.player = "ghoul";
  g.startedMs = 1'700'000'000'000;
  g.betperline = 1;
  g.linesplayed = 25;
  g.machinepay = 5;
  g.creditBefore = 1000;
  g.stake = 25;
  g.gambleStake = 37;
  g.state = GameState::Complete;
  g.writes = 2;
  SpinRecord s;
  s.stops = {2, 3, 9, 1, 1};
  for (int i = 0; i < kCells; ++i) s.window[i] = static_cast<Symbol>(i % 9);
  s.lineWins = {{4, static_cast<Symbol>(2), 3, 37}};
  s.scatters = 1;
  s.spinwin = 37;
  // Moved in, not assigned from a list: GCC 14 at -O3 takes that copy for an out-of-bounds one.
  g.spins.push_back(std::move(s));
  g.bets = {{37, {CardBet::Black, 0}, 2, true, 74}};
  return g;
}
}  // namespace

class TestHistoryFiles : public QObject {
  Q_OBJECT
 private slots:
  void unusableFileIsSetAside_data();
  void unusableFileIsSetAside();
  void readOnlyFile();
  void noFolderForIt();
  void versionOneIsUpgradedInPlace();
  void failuresReachTheLog_data();
  void failuresReachTheLog();
};

void TestHistoryFiles::unusableFileIsSetAside_data() {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<QString>("logged");
  QTest::newRow("corrupt") << "corrupt" << "PRAGMA user_version: file is not a database";
  QTest::newRow("truncated") << "truncated" << "PRAGMA user_version: database disk image is malformed";
  QTest::newRow("locked") << "locked" << "BEGIN IMMEDIATE: database is locked";
  QTest::newRow("of a later version") << "later"
                                      << "history.sqlite is not used: its schema version 3 is later than this game's 2";
}

void TestHistoryFiles::unusableFileIsSetAside() {
  QFETCH(QString, fault);
  QFETCH(QString, logged);
  QTemporaryDir data;
  const QString file = HistoryStore::fileName(data.path());
  QSqlDatabase holder;
  if (fault == "corrupt") {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8192, '\x66'));
  } else if (fault == "truncated") {
    makeHistory(data.path(), 400);
    QFile f(file);
    QVERIFY(f.size() > 16384);
    QVERIFY(f.resize(f.size() / 2));
  } else if (fault == "later") {
    makeHistory(data.path(), 3);
    // Left in the rollback journal's mode, as a later game might: switching it would change the file.
    QVERIFY(runOn(file, {"PRAGMA journal_mode=DELETE", "PRAGMA user_version=3"}));
  } else {
    makeHistory(data.path(), 3);
    holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
    holder.setDatabaseName(file);
    QVERIFY(holder.open());
    QSqlQuery q(holder);
    QVERIFY(q.exec("BEGIN EXCLUSIVE"));
  }

  const QByteArray before = contents(file);
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^murko: history: .*" + QRegularExpression::escape(logged)));
  GameFixture f;
  playOn(f, data.path(), 2);

  QCOMPARE(f.m.bank, 950);  // play went on
  QCOMPARE(int(f.host.messages.size()), 1);
  QVERIFY2(f.host.messages[0].text.startsWith("The game history could not be read. It was kept as"),
           qPrintable(f.host.messages[0].text));
  const QStringList aside = setAside(data.path());
  QCOMPARE(aside.size(), 1);
  QVERIFY(f.host.messages[0].text.contains(aside[0]));
  QVERIFY(contents(data.filePath(aside[0])) == before);
  QCOMPARE(f.game->history->store().count(1), 2);  // the new history has the games since
  // The players' store got the player's saves and nothing else.
  for (const auto& batch : f.store.writes()) QCOMPARE(batch.section, QString("player1"));
  if (holder.isOpen()) {
    QSqlQuery(holder).exec("ROLLBACK");
    holder.close();
  }
  holder = QSqlDatabase();
  QSqlDatabase::removeDatabase("holder");
}

void TestHistoryFiles::readOnlyFile() {
  QTemporaryDir data;
  makeHistory(data.path(), 3);
  const QString file = HistoryStore::fileName(data.path());
  // Root writes any file a mode forbids; only the immutable flag stops it, and it stops a rename too.
  const bool root = ::geteuid() == 0;
  if (root && !setImmutable(file, true)) QSKIP("no chattr to make a file read-only for root");
  if (!root) QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
  GameFixture f;
  playOn(f, data.path(), 1);
  if (root) setImmutable(file, false);
  QCOMPARE(f.m.bank, 975);
  QCOMPARE(int(f.host.messages.size()), 1);
  if (root) {
    // Neither written nor moved: the game plays on without a history, and says so.
    QVERIFY(f.host.messages[0].text.startsWith("The game history cannot be kept in"));
    QVERIFY(!f.game->history->store().isOpen());
  } else {
    QVERIFY(f.host.messages[0].text.startsWith("The game history could not be read. It was kept as"));
    QCOMPARE(f.game->history->store().count(1), 1);
  }
  HistoryStore old(data.path());
  if (root) {
    QCOMPARE(old.open(), HistoryStore::Opened::Existing);
    QCOMPARE(old.count(1), 3);  // the file itself is untouched
  }
}

void TestHistoryFiles::noFolderForIt() {
  QTemporaryDir data;
  const QString notAFolder = data.filePath("plain-file");
  QFile f0(notAFolder);
  QVERIFY(f0.open(QIODevice::WriteOnly));
  f0.close();
  GameFixture f;
  playOn(f, notAFolder + "/murko", 2);
  QCOMPARE(f.m.bank, 950);
  QCOMPARE(int(f.host.messages.size()), 1);  // told once, not at every save
  QVERIFY(f.host.messages[0].text.startsWith("The game history cannot be kept in"));
}

void TestHistoryFiles::versionOneIsUpgradedInPlace() {
  QTemporaryDir data;
  const QString file = HistoryStore::fileName(data.path());
  QVERIFY(runOn(file, kVersionOneFile));
  HistoryStore store(data.path());
  QCOMPARE(store.open(), HistoryStore::Opened::Existing);
  QVERIFY(setAside(data.path()).isEmpty());
  QCOMPARE(runOn(file, {"PRAGMA user_version"})->toInt(), 2);
  QCOMPARE(runOn(file, {"PRAGMA application_id"})->toInt(), 1836413547);
  const std::vector<GameRecord> games = store.lastGames(2, 10);
  QCOMPARE(games.size(), std::size_t{1});
  const GameRecord& g = games[0];
  const GameRecord want = versionOneGame();
  QCOMPARE(g.id, want.id);
  QCOMPARE(g.player, want.player);
  QCOMPARE(g.startedMs, want.startedMs);
  QCOMPARE(g.betperline, want.betperline);
  QCOMPARE(g.linesplayed, want.linesplayed);
  QCOMPARE(g.machinepay, want.machinepay);
  QCOMPARE(g.creditBefore, want.creditBefore);
  QCOMPARE(g.stake, want.stake);
  QCOMPARE(g.gambleStake, want.gambleStake);
  QCOMPARE(g.state, want.state);
  QCOMPARE(g.writes, want.writes);
  QVERIFY(g.spins == want.spins);
  QVERIFY(g.bets == want.bets);
  QCOMPARE(g.creditAfter(), std::optional<std::int64_t>(1049));
  QCOMPARE(store.summaries(2).front().creditAfter, std::optional<std::int64_t>(1049));
  // The upgraded file is written on as any other.
  GameRecord next = versionOneGame();
  next.id = 0;
  next.writes = 0;
  next.spinsWritten = next.betsWritten = 0;
  QVERIFY(store.write(next, {50, 111, 0, 0}));
  QCOMPARE(store.count(2), 2);
  // Opened again, it is at this version already and stays as it is.
  HistoryStore again(data.path());
  QCOMPARE(again.open(), HistoryStore::Opened::Existing);
  QCOMPARE(again.count(2), 2);
}

void TestHistoryFiles::failuresReachTheLog_data() {
  QTest::addColumn<QString>("dropped");
  QTest::addColumn<QString>("action");
  QTest::addColumn<QString>("logged");
  QTest::newRow("a write") << "spins" << "write" << "INSERT INTO spins .*: no such table: (main\\.)?spins";
  QTest::newRow("a game read") << "bets" << "read" << "SELECT stake, choice, .*: no such table: (main\\.)?bets";
  QTest::newRow("reconciling") << "spins" << "reconcile" << "SELECT max\\(write\\) .*: no such table: (main\\.)?spins";
  QTest::newRow("an export") << "games" << "export"
                             << "SELECT g.id, .* FROM games g WHERE .*: no such table: (main\\.)?games";
}

// A table dropped behind the store's back: the statement that fails and the database's own words
// reach the log, and the call says it failed.
void TestHistoryFiles::failuresReachTheLog() {
  QFETCH(QString, dropped);
  QFETCH(QString, action);
  QFETCH(QString, logged);
  QTemporaryDir data;
  makeHistory(data.path(), 2);
  HistoryStore store(data.path());
  QCOMPARE(store.open(), HistoryStore::Opened::Existing);
  const std::int64_t first = store.lastGames(1, 2).back().id;
  QVERIFY(runOn(store.fileName(), {"DROP TABLE " + dropped}));
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^murko: history: " + logged));
  if (action == "write") {
    GameRecord g;
    g.spins.resize(1);
    QVERIFY(!store.write(g, {75, 0, 0, 0}));
    QCOMPARE(g.id, std::int64_t{0});  // left as it was, to be written again
  } else if (action == "read") {
    QVERIFY(!store.game(first));
  } else if (action == "reconcile") {
    QVERIFY(!store.reconcile(1, {25, 0, 0, 0}));
  } else {
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(!store.exportCsv(1, out));
  }
}

QTEST_MAIN(TestHistoryFiles)
#include "test_historyfiles.moc"
