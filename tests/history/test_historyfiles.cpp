// A history file the game cannot use (garbage, cut short, another program's, of a later
// version, read-only, or no folder to keep it in) never stops the game and never touches the
// players' store: the file is set aside as it was under a dated name, the player is told once,
// and a new history is started; the log says why. A file of no length is a new history. A file
// another program holds, or on a full disk, is waited for: the games wait in memory, recall
// shows them, and they go into it once it is free, rows and books as if written at once. A file
// of an earlier version is brought up to this one in place, its games intact. A statement that
// fails later puts its error in the log.
#include "qtry.h"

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

#include "core/series.h"
#include "game/players.h"
#include "gamefixture.h"
#include "history/history.h"
#include "history/recallwindow.h"
#include "play/play.h"
#include "smalldisk.h"
#include "historyfiles.h"
#include "machinebuilder.h"

using namespace murko;
using namespace murko::history;

namespace {
constexpr int kLosing[5] = {2, 6, 1, 1, 1};
constexpr int kThreeScatters[5] = {1, 1, 12, 1, 1};  // awards 10

// A game of one losing spin, as a store used without the game around it has it.
GameRecord oneSpin(std::int64_t startedMs) {
  GameRecord g;
  g.startedMs = startedMs;
  g.betperline = 1;
  g.linesplayed = 25;
  g.creditBefore = 1000;
  g.stake = 25;
  g.spins.resize(1);
  g.state = GameState::Complete;
  return g;
}

// A history with a few games in it, closed as the game closes it.
void makeHistory(const QString& folder, int games) {
  HistoryStore store(folder);
  QVERIFY(store.open() == HistoryStore::Opened::Fresh);
  for (int i = 0; i < games; ++i) {
    GameRecord g = oneSpin(0);
    QVERIFY(store.write(g, {25 * (i + 1), 0, 0, 0}));
  }
  // Closing leaves the checkpoint to its worker: it must be done before a test damages the file.
  store.waitForCheckpoint();
}

QStringList setAside(const QString& folder) {
  QStringList files = QDir(folder).entryList({"history.sqlite.unreadable-*"}, QDir::Files);
  files.removeIf([](const QString& name) { return name.endsWith("-wal") || name.endsWith("-shm"); });
  return files;
}

void spin(GameFixture& f, int spins) {
  for (int i = 0; i < spins; ++i) {
    f.queueSpin(kLosing[0], kLosing[1], kLosing[2], kLosing[3], kLosing[4]);
    f.pressPlay(1, 5000);
  }
}

// A player started on a house whose history lives in `folder`, then `spins` losing spins. The
// store's books stand at `wager` staked: the saves of makeHistory's games of that wager.
void playOn(GameFixture& f, const QString& folder, int spins, int wager = 0) {
  f.rebuildOn(folder);
  given(f.m).books(1000, 1000 + wager, 0, wager);
  f.game->game.events.announce(f.game->game.playerOnMachine());
  spin(f, spins);
}

bool setImmutable(const QString& file, bool on) {
  return QProcess::execute("chattr", {on ? "+i" : "-i", file}) == 0;
}

QByteArray contents(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The `sqlite3` command-line tool holding the file as `statements` leave it, until released.
class Holder {
 public:
  bool hold(const QString& file, const QString& statements) {
    sqlite_.start("sqlite3", {file});
    if (!sqlite_.waitForStarted()) return false;
    sqlite_.write((statements + "\nSELECT 'held';\n").toUtf8());
    QByteArray out;
    while (!out.contains("held") && sqlite_.waitForReadyRead(5000)) out += sqlite_.readAllStandardOutput();
    return out.contains("held");
  }
  void release() {
    if (sqlite_.state() == QProcess::NotRunning) return;
    sqlite_.write("ROLLBACK;\n.quit\n");
    sqlite_.closeWriteChannel();
    sqlite_.waitForFinished(5000);
  }
  ~Holder() { release(); }

 private:
  QProcess sqlite_;
};

int gamesIn(const QString& file) { return runOn(file, {"SELECT count(*) FROM games"}).value_or(-1).toInt(); }

QString waitingFile(const QString& folder) { return HistoryStore::fileName(folder) + ".waiting"; }

// The players' store as a killed game leaves it: the first `saves` saves it made (all by default).
void copyStore(const GameFixture& from, GameFixture& to, qsizetype saves = -1) {
  const auto& batches = from.store.writes();
  for (qsizetype i = 0; i < (saves < 0 ? batches.size() : saves); ++i)
    to.store.writeSection(batches[i].app, batches[i].section, batches[i].values);
}

// The next run, started on what the last one left: the player loaded from the store.
void restart(GameFixture& f, const QString& folder) {
  f.rebuildOn(folder);
  given(f.m).playerslot("1");
  murko::loadPlayer(f.m, f.store);
  f.game->game.events.announce(f.game->game.playerOnMachine());
}

void writeFile(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}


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
  void emptyFileIsANewHistory();
  void heldFileIsWaitedFor_data();
  void heldFileIsWaitedFor();
  void waitingGamesOutliveTheRun_data();
  void waitingGamesOutliveTheRun();
  void writesMadeBeforeAKillAreNotMadeAgain();
  void unreadableWaitingListIsSetAside_data();
  void unreadableWaitingListIsSetAside();
  void fullDiskIsWaitedFor_data();
  void fullDiskIsWaitedFor();
  void readOnlyFile();
  void seriesResumesWhileTheFileIsHeld_data();
  void seriesResumesWhileTheFileIsHeld();
  void exportHasTheWaitingGames();
  void fullDataDiskLosesNoGameToAKill();
  void fullDiskBoxesNeverPileUp();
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
  QTest::newRow("of a later version") << "later"
                                      << "history.sqlite is not used: its schema version 3 is later than this game's 2";
  QTest::newRow("another program's") << "foreign id"
                                     << "history.sqlite is not used: it is another program's database (application "
                                        "id 1718579821)";
  QTest::newRow("another program's tables")
      << "foreign tables" << "history.sqlite is not used: it holds another program's tables";
  // Refused before its journal is switched to WAL, which would change its bytes.
  QTest::newRow("another program's tables of our names") << "our names" << "no such column: slot";
}

void TestHistoryFiles::unusableFileIsSetAside() {
  QFETCH(QString, fault);
  QFETCH(QString, logged);
  QTemporaryDir data;
  const QString file = HistoryStore::fileName(data.path());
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
  } else if (fault == "foreign id") {
    QVERIFY(runOn(file, {"PRAGMA application_id = 1718579821", "CREATE TABLE games (id INTEGER PRIMARY KEY)"}));
  } else if (fault == "our names") {
    QVERIFY(runOn(file, {"CREATE TABLE games (id INTEGER PRIMARY KEY, title TEXT)", "INSERT INTO games VALUES (1, 'x')"}));
  } else {
    QVERIFY(runOn(file, {"CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)", "INSERT INTO notes VALUES (1, 'x')"}));
  }

  const QByteArray before = contents(file);
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^murko: history: .*" + QRegularExpression::escape(logged)));
  GameFixture f;
  playOn(f, data.path(), 2);

  QCOMPARE(f.m.bank(), 950);  // play went on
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
}

void TestHistoryFiles::emptyFileIsANewHistory() {
  QTemporaryDir data;
  const QString file = HistoryStore::fileName(data.path());
  QFile empty(file);
  QVERIFY(empty.open(QIODevice::WriteOnly));
  empty.close();
  GameFixture f;
  playOn(f, data.path(), 2);
  QCOMPARE(int(f.host.messages.size()), 0);
  QVERIFY(setAside(data.path()).isEmpty());
  QCOMPARE(gamesIn(file), 2);
}

void TestHistoryFiles::heldFileIsWaitedFor_data() {
  QTest::addColumn<QString>("statements");
  QTest::addColumn<bool>("atOpening");
  QTest::addColumn<int>("shown");  // games recall shows while held
  struct Hold {
    const char* name;
    QString statements;
    bool readable;  // whether the game can read the file it has not opened yet
  };
  const QList<Hold> holds = {
      {"a write lock", "BEGIN IMMEDIATE;", true},
      {"an exclusive lock", "BEGIN EXCLUSIVE;", true},
      {"a reader locking others out", "PRAGMA locking_mode=EXCLUSIVE; BEGIN; SELECT count(*) FROM games;", false},
      {"a reader in a transaction", "BEGIN; SELECT count(*) FROM games;", true},
  };
  for (const Hold& hold : holds) {
    QTest::addRow("%s at opening", hold.name) << hold.statements << true << (hold.readable ? 5 : 2);
    QTest::addRow("%s while playing", hold.name) << hold.statements << false << 5;
  }
}

// Three games in the file, two more played while `sqlite3` holds it.
void TestHistoryFiles::heldFileIsWaitedFor() {
  QFETCH(QString, statements);
  QFETCH(bool, atOpening);
  QFETCH(int, shown);
  QTemporaryDir data;
  makeHistory(data.path(), 3);
  const QString file = HistoryStore::fileName(data.path());
  Holder holder;
  GameFixture f;
  const char* needed = "the sqlite3 command-line tool holds the file (tools/setup-debian.sh test installs it)";
  if (atOpening) QVERIFY2(holder.hold(file, statements), needed);
  playOn(f, data.path(), 1, 75);
  if (!atOpening) QVERIFY2(holder.hold(file, statements), needed);
  spin(f, 1);

  // Held, and tries again meanwhile: nothing is set aside, nothing told, every game shown.
  f.run(5000);
  QVERIFY(setAside(data.path()).isEmpty());
  QCOMPARE(int(f.host.messages.size()), 0);
  HistoryStore& store = f.game->history->store();
  QCOMPARE(store.count(1), shown);
  QCOMPARE(store.lastGames(1, 1).front().creditAfter(), std::optional<std::int64_t>(f.m.bank()));
  f.game->history->mnuhistory_Click();
  RecallWindow* recall = f.game->history->window();
  QVERIFY(recall);
  QCOMPARE(recall->stepCount(), shown);
  // The statistics, read from the file on a worker, count the games that wait as well.
  recall->showStatistics(true);
  QTRY_VERIFY(recall->figuresShown());
  QCOMPARE(recall->lbltime->text(), QString("%1 games kept").arg(shown));
  QTest::keyClick(recall, Qt::Key_Escape);

  holder.release();
  f.run(2000);
  QVERIFY(!store.waiting());
  QCOMPARE(gamesIn(file), 5);
  QVERIFY(setAside(data.path()).isEmpty());
  QCOMPARE(int(f.host.messages.size()), 0);
  // Each row carries its own save's books: the store's books keep every game.
  QVERIFY(!store.reconcile(1, f.game->game.booksMark()));
  QCOMPARE(store.count(1), 5);
  const std::vector<GameRecord> games = store.lastGames(1, 5);
  QCOMPARE(games.front().creditAfter(), std::optional<std::int64_t>(f.m.bank()));
  QCOMPARE(games[1].creditAfter(), std::optional<std::int64_t>(f.m.bank() + 25));
  for (const GameRecord& g : games) QCOMPARE(g.state, GameState::Complete);
}

void TestHistoryFiles::waitingGamesOutliveTheRun_data() {
  QTest::addColumn<bool>("heldAtRestart");  // still held when the next run starts, played on meanwhile
  QTest::addColumn<bool>("lastSaveLost");   // the players' store never got the run's last save
  QTest::newRow("free at the restart") << false << false;
  QTest::newRow("still held at the restart") << true << false;
  QTest::newRow("free, the last save lost") << false << true;
  QTest::newRow("still held, the last save lost") << true << true;
}

// Three games in the file; one more written, then three while `sqlite3` holds it, and the run
// ends with no shutdown that could write them. The next run writes every game, in order, before
// the player is reconciled against the store.
void TestHistoryFiles::waitingGamesOutliveTheRun() {
  QFETCH(bool, heldAtRestart);
  QFETCH(bool, lastSaveLost);
  QTemporaryDir data;
  makeHistory(data.path(), 3);
  const QString file = HistoryStore::fileName(data.path());
  Holder holder;
  GameFixture first;
  playOn(first, data.path(), 1, 75);
  QVERIFY2(holder.hold(file, "BEGIN IMMEDIATE;"), "the sqlite3 command-line tool holds the file");
  spin(first, 3);
  QVERIFY(first.game->history->store().waiting());
  QVERIFY(QFile::exists(waitingFile(data.path())));

  GameFixture second;
  copyStore(first, second, first.store.writes().size() - (lastSaveLost ? 1 : 0));
  first.game.reset();
  QCOMPARE(gamesIn(file), 4);  // the three held back were not written at the end
  if (!heldAtRestart) holder.release();
  restart(second, data.path());
  HistoryStore& store = second.game->history->store();
  const int played = lastSaveLost ? 3 : 4;  // the game of the lost save is undone
  int newGames = 0;
  if (heldAtRestart) {
    // Recall shows them all meanwhile, new stand-ins apart from those the last run left.
    spin(second, 2);
    newGames = 2;
    QCOMPARE(store.count(1), 3 + 4 + newGames);
    holder.release();
    second.run(2000);
  }
  QVERIFY(!store.waiting());
  QVERIFY(!QFile::exists(waitingFile(data.path())));
  QCOMPARE(gamesIn(file), 3 + played + newGames);
  QVERIFY(!store.reconcile(1, second.game->game.booksMark()));
  const std::vector<GameRecord> games = store.lastGames(1, played + newGames);
  // Newest first, each beginning with the credit the one before left: none missing, none twice.
  QCOMPARE(games.front().creditAfter(), std::optional<std::int64_t>(second.m.bank()));
  for (std::size_t i = 0; i + 1 < games.size(); ++i) {
    QCOMPARE(std::optional<std::int64_t>(games[i].creditBefore), games[i + 1].creditAfter());
    QVERIFY(games[i].id > games[i + 1].id);
  }
  QCOMPARE(games.back().creditBefore, std::optional<std::int32_t>(1000));
  for (const GameRecord& g : games) QCOMPARE(g.state, GameState::Complete);
  QVERIFY(setAside(data.path()).isEmpty());
  QCOMPARE(int(second.host.messages.size()), 0);
}

// A run killed after it wrote what waited, before its list was gone: the next finds the writes
// in the file, the first game's later spin and the second game's two writes alike.
void TestHistoryFiles::writesMadeBeforeAKillAreNotMadeAgain() {
  QTemporaryDir data;
  const QString list = waitingFile(data.path());
  QByteArray left;
  GameRecord first = oneSpin(1'700'000'000'000), second = oneSpin(1'700'000'001'000);
  {
    HistoryStore store(data.path());
    QCOMPARE(store.open(), HistoryStore::Opened::Fresh);
    QVERIFY(store.write(first, {25, 0, 0, 0}));
    Holder holder;
    QVERIFY(holder.hold(store.fileName(), "BEGIN IMMEDIATE;"));
    first.spins.resize(2);
    QVERIFY(store.write(first, {50, 0, 0, 0}));
    QVERIFY(store.write(second, {75, 0, 0, 0}));
    second.spins.resize(2);
    QVERIFY(store.write(second, {100, 0, 0, 0}));
    left = contents(list);
    QVERIFY(!left.isEmpty());
    holder.release();
    QCOMPARE(store.retry(), HistoryStore::Opened::Existing);
    QVERIFY(!QFile::exists(list));
  }
  writeFile(list, left);
  HistoryStore store(data.path());
  QCOMPARE(store.open(), HistoryStore::Opened::Existing);
  QVERIFY(!store.waiting());
  QVERIFY(!QFile::exists(list));
  const std::vector<GameRecord> games = store.lastGames(1, 10);
  QCOMPARE(games.size(), std::size_t{2});
  QCOMPARE(games[0].spins.size(), std::size_t{2});
  QCOMPARE(games[1].spins.size(), std::size_t{2});
  QCOMPARE(games[0].startedMs, second.startedMs);
  QVERIFY(!store.reconcile(1, {100, 0, 0, 0}));
  QCOMPARE(store.count(1), 2);
}

void TestHistoryFiles::unreadableWaitingListIsSetAside_data() {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<QString>("logged");
  QTest::newRow("garbage") << "garbage" << "it is not a list of games waiting";
  QTest::newRow("of a later version") << "later" << "its version 2 is not this game's 1";
  QTest::newRow("cut short") << "cut" << "it is damaged";
  QTest::newRow("a byte changed") << "changed" << "it is damaged";
}

// A list a run left that cannot be read: set aside as it was, told once; the history and play
// go on.
void TestHistoryFiles::unreadableWaitingListIsSetAside() {
  QFETCH(QString, fault);
  QFETCH(QString, logged);
  QTemporaryDir data;
  makeHistory(data.path(), 3);
  const QString list = waitingFile(data.path());
  {
    Holder holder;  // released after the store has ended
    HistoryStore store(data.path());
    QCOMPARE(store.open(), HistoryStore::Opened::Existing);
    QVERIFY(holder.hold(store.fileName(), "BEGIN IMMEDIATE;"));
    GameRecord g = oneSpin(1'700'000'000'000);
    QVERIFY(store.write(g, {100, 0, 0, 0}));
  }
  QByteArray bytes = contents(list);
  QVERIFY(bytes.size() > 40);
  if (fault == "garbage")
    bytes = QByteArray(200, 'x');
  else if (fault == "later")
    bytes[7] = 2;  // the version, after the magic number
  else if (fault == "cut")
    bytes.truncate(bytes.size() / 2);
  else
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x10);
  writeFile(list, bytes);

  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^murko: history: .*history.sqlite.waiting is not used: " +
                                                        QRegularExpression::escape(logged)));
  GameFixture f;
  playOn(f, data.path(), 2, 75);
  QCOMPARE(f.m.bank(), 950);
  QCOMPARE(int(f.host.messages.size()), 1);
  QVERIFY2(f.host.messages[0].text.startsWith(
               "The games that were waiting to go into the game history could not be read. They were kept as"),
           qPrintable(f.host.messages[0].text));
  const QStringList aside = QDir(data.path()).entryList({"history.sqlite.waiting.unreadable-*"}, QDir::Files);
  QCOMPARE(aside.size(), 1);
  QVERIFY(f.host.messages[0].text.contains(aside[0]));
  QVERIFY(contents(data.filePath(aside[0])) == bytes);
  QVERIFY(!QFile::exists(list));
  QVERIFY(setAside(data.path()).isEmpty());
  QCOMPARE(gamesIn(HistoryStore::fileName(data.path())), 5);
}

void TestHistoryFiles::fullDiskIsWaitedFor_data() {
  QTest::addColumn<int>("before");      // games in the file before the game starts
  QTest::addColumn<int>("spinsFirst");  // spins played before the disk fills
  QTest::addColumn<int>("shown");       // games recall shows while the disk is full
  // A file closed has no index of its journal, and a full disk has no room to make one: the
  // games played are shown, those before them once there is room.
  QTest::newRow("full from the start") << 3 << 0 << 8;
  QTest::newRow("full with no history yet") << 0 << 0 << 8;
  QTest::newRow("filling up in play") << 3 << 2 << 11;
}

// Eight spins, some on a full disk: told once, nothing set aside, all written once there is room.
void TestHistoryFiles::fullDiskIsWaitedFor() {
  QFETCH(int, before);
  QFETCH(int, spinsFirst);
  QFETCH(int, shown);
  QTemporaryDir data;
  SmallDisk disk(data.path(), 512);
  if (!disk.mounted()) QSKIP("mounting a small tmpfs to fill up needs root (CAP_SYS_ADMIN), as in CI");
  if (before > 0) makeHistory(data.path(), before);
  GameFixture f;
  if (spinsFirst == 0) disk.fill();
  playOn(f, data.path(), spinsFirst, 25 * before);
  if (spinsFirst > 0) disk.fill();
  spin(f, 8 - spinsFirst);

  QCOMPARE(int(f.host.messages.size()), 1);
  QVERIFY2(f.host.messages[0].text.startsWith("Sorry... The game history could not be written !!!\rThe disk is full."),
           qPrintable(f.host.messages[0].text));
  QVERIFY(setAside(data.path()).isEmpty());
  HistoryStore& store = f.game->history->store();
  QVERIFY(store.waiting());
  QCOMPARE(store.count(1), shown);
  QCOMPARE(store.lastGames(1, 1).front().creditAfter(), std::optional<std::int64_t>(f.m.bank()));

  disk.free();
  f.run(2000);
  QVERIFY(!store.waiting());
  QCOMPARE(gamesIn(HistoryStore::fileName(data.path())), before + 8);
  QCOMPARE(int(f.host.messages.size()), 1);
  QVERIFY(setAside(data.path()).isEmpty());
}

// The history's disk and the players' store both full in play, the boxes left unanswered: each
// holds the game, so the next comes only once it is answered, and never two are up at once; the
// last one up is the newest news, the save that works again.
void TestHistoryFiles::fullDiskBoxesNeverPileUp() {
  QTemporaryDir data;
  SmallDisk disk(data.path(), 512);
  if (!disk.mounted()) QSKIP("mounting a small tmpfs to fill up needs root (CAP_SYS_ADMIN), as in CI");
  GameFixture f;
  playOn(f, data.path(), 1);
  std::size_t mostUp = 0;
  f.host.onMessage = [&](const TestHost::Message&) { mostUp = std::max(mostUp, f.host.openBoxes().size()); };
  f.host.answerBoxes = false;
  disk.fill();
  f.store.setFailWrites(true);
  spin(f, 1);
  f.run(60'000);
  QCOMPARE(f.host.openBoxes().size(), std::size_t{1});
  QCOMPARE(f.host.messages.size(), std::size_t{1});  // the other waits behind it
  f.host.answerBox(MessageAnswer::Ok);
  f.run(1000);
  QCOMPARE(f.host.messages.size(), std::size_t{2});
  QStringList told;
  for (const auto& m : f.host.messages) told << m.text.section('\r', 0, 1);
  told.sort();
  QCOMPARE(told, QStringList({"Sorry... The game history could not be written !!!\rThe disk is full.",
                              "Sorry... Your game could not be saved !!!\rThe disk may be full, or the settings "
                              "folder read-only."}));
  // Room again while the box is up: the game goes on once it is answered, and the save says so.
  disk.free();
  f.store.setFailWrites(false);
  f.host.answerBox(MessageAnswer::Ok);
  spin(f, 1);
  f.run(2000);
  QCOMPARE(f.host.openBoxes().size(), std::size_t{1});
  QCOMPARE(f.host.openBoxes().front().text, QString("Your game is saved again !!"));
  QCOMPARE(mostUp, std::size_t{1});
  QVERIFY(!f.game->history->store().waiting());
}

// A file that can only be read keeps its games in recall and is never set aside: the new game
// waits, is told once, and goes in once the file can be written again.
void TestHistoryFiles::readOnlyFile() {
  QTemporaryDir data;
  makeHistory(data.path(), 3);
  const QString file = HistoryStore::fileName(data.path());
  const QByteArray bytes = contents(file);
  // Root writes any file a mode forbids; only the immutable flag stops it, and it stops a rename too.
  const bool root = ::geteuid() == 0;
  if (root && !setImmutable(file, true)) QSKIP("no chattr to make a file read-only for root");
  if (!root) QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
  GameFixture f;
  playOn(f, data.path(), 1, 75);
  HistoryStore& store = f.game->history->store();
  QCOMPARE(f.m.bank(), 975);
  QCOMPARE(int(f.host.messages.size()), 1);
  QVERIFY(f.host.messages[0].text.contains("Its file can only be read."));
  QVERIFY(store.waiting());
  QCOMPARE(store.count(1), 4);
  QVERIFY(setAside(data.path()).isEmpty());
  QCOMPARE(contents(file), bytes);

  if (root)
    setImmutable(file, false);
  else
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
  f.run(2000);
  QVERIFY(!store.waiting());
  QCOMPARE(gamesIn(file), 4);
  QCOMPARE(int(f.host.messages.size()), 1);
}

void TestHistoryFiles::seriesResumesWhileTheFileIsHeld_data() {
  QTest::addColumn<bool>("heldFromTheStart");  // held before the series began, or from its third free spin
  QTest::addColumn<bool>("lastSaveLost");      // the players' store never got the run's last save
  QTest::newRow("held from the start") << true << false;
  QTest::newRow("held from the start, the last save lost") << true << true;
  QTest::newRow("held in the series") << false << false;
  QTest::newRow("held in the series, the last save lost") << false << true;
}

// A series killed in its free spins while `sqlite3` holds the history, and played on after a
// restart while it still holds it: one game, the whole series, as with the file free.
void TestHistoryFiles::seriesResumesWhileTheFileIsHeld() {
  QFETCH(bool, heldFromTheStart);
  QFETCH(bool, lastSaveLost);
  QTemporaryDir data;
  makeHistory(data.path(), 2);
  const QString file = HistoryStore::fileName(data.path());
  Holder holder;
  GameFixture first;
  playOn(first, data.path(), 0, 50);
  if (heldFromTheStart) QVERIFY(holder.hold(file, "BEGIN IMMEDIATE;"));
  first.queueSpin(kThreeScatters[0], kThreeScatters[1], kThreeScatters[2], kThreeScatters[3], kThreeScatters[4]);
  first.rng.push(1);
  for (int i = 0; i < 10; ++i) first.queueFreeSpin(kLosing);
  first.pressPlay(1);
  QVERIFY(first.runUntil([&] { return first.m.freespinsplayed() >= 3; }));
  if (!heldFromTheStart) QVERIFY(holder.hold(file, "BEGIN IMMEDIATE;"));
  QVERIFY(first.runUntil([&] { return first.m.freespinsplayed() >= 5; }));

  GameFixture second;
  copyStore(first, second, first.store.writes().size() - (lastSaveLost ? 1 : 0));
  first.game.reset();
  restart(second, data.path());
  HistoryStore& store = second.game->history->store();
  QVERIFY(store.waiting());
  const int resumedAt = second.m.freespinsplayed();
  QVERIFY(resumedAt >= 3);
  QCOMPARE(store.count(1), 3);
  for (int i = 0; i < 10; ++i) second.queueFreeSpin(kLosing);
  second.game->game.play->resumeSeries();
  QVERIFY(second.runUntil([&] { return seriesOwed(second.m) && !second.m.inFreeSpins(); }));
  second.screen().controls().takewin()->click();
  holder.release();
  second.run(2000);

  QVERIFY(!store.waiting());
  QCOMPARE(gamesIn(file), 3);
  const GameRecord g = store.lastGames(1, 1).front();
  QCOMPARE(g.creditBefore, std::optional<std::int32_t>(1000));
  // The paid spin and its ten free spins, each once, in order.
  QCOMPARE(g.spins.size(), std::size_t{11});
  for (std::size_t i = 2; i < g.spins.size(); ++i) QCOMPARE(g.spins[i].freeSpin, g.spins[i - 1].freeSpin + 1);
  QCOMPARE(g.state, GameState::Complete);
  QCOMPARE(g.creditAfter(), std::optional<std::int64_t>(second.m.bank()));
}

// Saved as CSV while `sqlite3` holds the history: the games waiting for it are rows too.
void TestHistoryFiles::exportHasTheWaitingGames() {
  QTemporaryDir data;
  makeHistory(data.path(), 3);
  Holder holder;
  GameFixture f;
  playOn(f, data.path(), 1, 75);
  QVERIFY(holder.hold(HistoryStore::fileName(data.path()), "BEGIN IMMEDIATE;"));
  spin(f, 2);
  HistoryStore& store = f.game->history->store();
  QVERIFY(store.waiting());
  QBuffer csv;
  QVERIFY(csv.open(QIODevice::WriteOnly));
  QVERIFY(store.exportCsv(1, csv));
  const QList<QByteArray> rows = csv.data().trimmed().split('\n');
  QCOMPARE(rows.size(), 1 + 3 + 1 + 2);
  // The last row is the last game, with the credit it left.
  QVERIFY2(rows.back().trimmed().endsWith(QByteArray::number(f.m.bank()) + ",complete"), rows.back().constData());
}

// The data folder's disk full, the players' store on another: a kill loses none of the games
// that wait, kept on the disk (beside the file when a moment's room allows, else in the spare
// folder) until there is room.
void TestHistoryFiles::fullDataDiskLosesNoGameToAKill() {
  QTemporaryDir data, spare;
  SmallDisk disk(data.path(), 512);
  if (!disk.mounted()) QSKIP("mounting a small tmpfs to fill up needs root (CAP_SYS_ADMIN), as in CI");
  makeHistory(data.path(), 3);
  GameFixture first;
  first.host.spareFolderOverride = spare.path();
  playOn(first, data.path(), 1, 75);
  // Filled again after each spin: a write that failed frees what it took.
  for (int i = 0; i < 4; ++i) {
    disk.fill();
    spin(first, 1);
  }
  QVERIFY(first.game->history->store().waiting());
  QVERIFY(QFile::exists(waitingFile(data.path())) != QFile::exists(waitingFile(spare.path())));

  GameFixture second;
  second.host.spareFolderOverride = spare.path();
  copyStore(first, second);
  first.game.reset();
  disk.free();
  restart(second, data.path());
  HistoryStore& store = second.game->history->store();
  QVERIFY(!store.waiting());
  QCOMPARE(gamesIn(HistoryStore::fileName(data.path())), 3 + 5);
  QVERIFY(!QFile::exists(waitingFile(data.path())) && !QFile::exists(waitingFile(spare.path())));
  QCOMPARE(store.lastGames(1, 1).front().creditAfter(), std::optional<std::int64_t>(second.m.bank()));
}

void TestHistoryFiles::noFolderForIt() {
  QTemporaryDir data;
  const QString notAFolder = data.filePath("plain-file");
  QFile f0(notAFolder);
  QVERIFY(f0.open(QIODevice::WriteOnly));
  f0.close();
  GameFixture f;
  playOn(f, notAFolder + "/murko", 2);
  QCOMPARE(f.m.bank(), 950);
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
