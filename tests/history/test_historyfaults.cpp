// Every file operation of every write the history makes, failed in turn through an SQLite VFS of
// the tests' own: a game written (new, and written again), a player reconciled, a player's
// history cleared, an older file upgraded, an export. Whether the failure is a glitch or a disk
// gone until the test puts it back, an I/O error, a full disk or a lock: no game is lost (it is
// written by a retry, or waits), the next start opens the file as it is (a file set aside is
// whole, its games counted with the new one's), the player is told at most once, and the books
// the history keeps add up to the store's.
#include "qtry.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThreadPool>

#include <chrono>
#include <map>
#include <optional>
#include <thread>
#include <tuple>

#include "failurepoints.h"
#include "faultyvfs.h"
#include "gamble/gamble.h"
#include "game/players.h"
#include "gamefixture.h"
#include "history/history.h"
#include "history/recallwindow.h"
#include "historyfiles.h"
#include "machinebuilder.h"

using namespace murko;
using namespace murko::history;
using namespace murko::testing;

Q_DECLARE_METATYPE(murko::testing::Failing)
Q_DECLARE_METATYPE(murko::testing::Flavour)

namespace {
constexpr int kLosing[5] = {2, 6, 1, 1, 1};
constexpr int kWinning[5] = {2, 3, 9, 1, 1};  // 37 at 25 lines

enum class Path { NewGame, LaterWrite, Reconcile, Clear, Migration, Export };

void spin(GameFixture& f, const int (&stops)[5]) {
  f.queueSpin(stops[0], stops[1], stops[2], stops[3], stops[4]);
  f.pressPlay(1, 3000);
}

QStringList setAside(const QString& folder) {
  QStringList files = QDir(folder).entryList({"history.sqlite.unreadable-*"}, QDir::Files);
  files.removeIf([](const QString& name) { return name.endsWith("-wal") || name.endsWith("-shm"); });
  return files;
}

// A losing game of one spin at 25 credits, complete.
GameRecord losingGame(std::int64_t startedMs, std::int64_t creditBefore) {
  GameRecord g;
  g.startedMs = startedMs;
  g.betperline = 1;
  g.linesplayed = 25;
  g.creditBefore = creditBefore;
  g.stake = 25;
  g.spins.resize(1);
  g.state = GameState::Complete;
  return g;
}

// Three games of slot 1 in the file, as the store's books (wager 75) have them.
void threeGames(const QString& folder) {
  HistoryStore store(folder);
  QCOMPARE(store.open(), HistoryStore::Opened::Fresh);
  for (int i = 1; i <= 3; ++i) {
    GameRecord g = losingGame(i, 1100 - 25 * i);
    QVERIFY(store.write(g, {25 * i, 0, 0, 0}));
  }
}

// The player on a house whose history lives in `folder`, with the books of `wager` staked.
void playOn(GameFixture& f, const QString& folder, int wager) {
  f.rebuildOn(folder);
  given(f.m).playerslot("1");
  given(f.m).books(1000, 1000 + wager, 0, wager);
  f.game->game.events.announce(f.game->game.playerOnMachine());
}

// The next run on what the last left: the store's saves (all, or the first `saves`), the player
// loaded from it.
void restart(const GameFixture& from, GameFixture& to, const QString& folder, qsizetype saves = -1) {
  const auto& batches = from.store.writes();
  for (qsizetype i = 0; i < (saves < 0 ? batches.size() : saves); ++i)
    to.store.writeSection(batches[i].app, batches[i].section, batches[i].values);
  to.rebuildOn(folder);
  given(to.m).playerslot("1");
  murko::loadPlayer(to.m, to.store);
  to.game->game.events.announce(to.game->game.playerOnMachine());
}

// A game by its start and the credit it began with: the same game in two files is one.
using GameKey = std::tuple<std::int64_t, std::optional<std::int64_t>>;
using Games = std::map<GameKey, GameRecord>;

void addGames(Games& games, const std::vector<GameRecord>& list) {
  for (const GameRecord& g : list) games[{g.startedMs, g.creditBefore}] = g;
}

// The games of a file set aside, read from a copy with its journal, reconciled with the store
// as the game would if the player put it back.
std::vector<GameRecord> gamesAside(const QString& folder, const QString& name, int slot, const BooksMark& store) {
  QTemporaryDir copy;
  const QString file = HistoryStore::fileName(copy.path());
  for (const char* suffix : {"", "-wal"})
    if (QFile::exists(folder + "/" + name + suffix)) QFile::copy(folder + "/" + name + suffix, file + suffix);
  HistoryStore aside(copy.path());
  if (aside.open() != HistoryStore::Opened::Existing) return {};
  if (runOn(file, {"PRAGMA quick_check"}).value_or("").toString() != "ok") return {};
  aside.reconcile(slot, store);
  return aside.lastGames(slot, kGamesKept);
}

// Silences the history's log while the faults run: thousands of failures, each logged.
QtMessageHandler quietened = nullptr;
void quiet(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text.startsWith("murko: history:") && qEnvironmentVariableIsEmpty("MURKO_FAULTS_LOG"))
    return;
  quietened(type, context, text);
}
}  // namespace

class TestHistoryFaults : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void everyFailurePoint_data();
  void everyFailurePoint();
  void aSlowCheckpointHoldsNoClose();

 private:
  // Plays the path with the nth file operation of its step failing (none when 0); the
  // operations the step made.
  int play(Path path, int n, Failing failing, Flavour flavour, QString& found);
};

void TestHistoryFaults::initTestCase() {
  FaultyVfs::install();
  quietened = qInstallMessageHandler(quiet);
}

void TestHistoryFaults::everyFailurePoint_data() {
  QTest::addColumn<Path>("path");
  QTest::addColumn<Failing>("failing");
  QTest::addColumn<Flavour>("flavour");
  const std::pair<const char*, Path> paths[] = {
      {"a new game", Path::NewGame}, {"a later write", Path::LaterWrite}, {"reconcile", Path::Reconcile},
      {"clear", Path::Clear},        {"migration", Path::Migration},      {"export", Path::Export},
  };
  for (const auto& [name, path] : paths) {
    QTest::addRow("%s, a glitch", name) << path << Failing::Glitch << Flavour::IoError;
    QTest::addRow("%s, the disk gone", name) << path << Failing::DiskGone << Flavour::IoError;
    QTest::addRow("%s, a full disk", name) << path << Failing::Glitch << Flavour::DiskFull;
    QTest::addRow("%s, a full disk for a while", name) << path << Failing::DiskGone << Flavour::DiskFull;
  }
}

int TestHistoryFaults::play(Path path, int n, Failing failing, Flavour flavour, QString& found) {
  QTemporaryDir data;
  const QString folder = data.path();
  const QString file = HistoryStore::fileName(folder);
  const QString csv = data.filePath("export.csv");
  const int before = path == Path::Migration ? 0 : 3;
  if (path == Path::Migration)
    runOn(file, kVersionOneFile);
  else
    threeGames(folder);
  std::optional<GameFixture> first;
  GameFixture f;
  int played = before;  // the games of slot 1 the store's books hold at the end
  if (path == Path::Reconcile) {
    // The last game went into the history; its save never reached the store.
    first.emplace();
    playOn(*first, folder, 75);
    spin(*first, kLosing);
    spin(*first, kLosing);
    first->game.reset();
    FaultyVfs::arm(n, failing, flavour);
    restart(*first, f, folder, first->store.writes().size() - 1);
    played = before + 1;
  } else {
    // The older file is brought up to this version as the player is loaded.
    FaultyVfs::arm(path == Path::Migration ? n : 0, failing, flavour);
    playOn(f, folder, path == Path::Migration ? 0 : 75);
    switch (path) {
      case Path::NewGame:
        FaultyVfs::arm(n, failing, flavour);
        [[fallthrough]];
      case Path::Migration:
        spin(f, kLosing);
        ++played;
        break;
      case Path::LaterWrite:
        spin(f, kWinning);
        f.game->gamble->doublebutton_Click();
        FaultyVfs::arm(n, failing, flavour);
        f.rng.push(1);  // hearts: red wins
        f.game->gamble->betred_Click();
        ++played;
        break;
      case Path::Clear:
        spin(f, kLosing);
        FaultyVfs::arm(n, failing, flavour);
        deletePlayerDetails(f.m, f.store);
        f.game->game.events.announce(f.game->game.playerOnMachine(true));
        played = 0;
        break;
      case Path::Export: {
        spin(f, kLosing);
        ++played;
        QFile old(csv);
        if (!old.open(QIODevice::WriteOnly) || old.write("an older export\r\n") < 0) qFatal("no file to export over");
        old.close();
        f.game->history->chooseCsvFile = [csv](QWidget&, const QString&, auto chosen) { chosen(csv); };
        f.game->history->mnuhistory_Click();
        FaultyVfs::arm(n, failing, flavour);
        f.game->history->cmdsave_Click();
        break;
      }
      case Path::Reconcile:
        break;
    }
  }
  const int made = FaultyVfs::count();
  const bool failed = FaultyVfs::failed() > 0;
  HistoryStore& store = f.game->history->store();
  const bool held = store.waiting();
  // A disk gone stays gone for a few retries, then comes back.
  f.run(2500);
  const bool failingDisk = store.hold() == HistoryStore::Hold::Failing;
  FaultyVfs::disarm();
  f.run(2500);
  if (path == Path::LaterWrite) {
    f.game->gamble->cancelbet_Click();
    f.run(1000);
  }
  if (n > 0 && !failed) return made;  // the step ended before the nth operation

  const QString context = QStringLiteral("operation %1 (%2)").arg(n).arg(FaultyVfs::operation(n));
  const QStringList aside = setAside(folder);
  int told = 0;
  for (const TestHost::Message& m : f.host.messages) {
    // A full disk, or a disk still failing at the next try: the games are kept, and it says so.
    if (m.text.startsWith("Sorry... The game history could not be written !!!\rThe disk ")) ++told;
    if (m.text.contains("The game history could not be") && !aside.isEmpty() && m.text.contains(aside[0])) ++told;
    if (m.text.startsWith("The history could not be saved as")) ++told;
  }
  [&] {
    QVERIFY2(f.host.messages.size() <= 1, qPrintable(context + ": told more than once"));
    QVERIFY2(int(f.host.messages.size()) == told,
             qPrintable(context + ": told " + (f.host.messages.empty() ? "" : f.host.messages[0].text)));
    QVERIFY2(aside.size() <= 1, qPrintable(context));
    QVERIFY2(aside.isEmpty() || told == 1, qPrintable(context + ": a file set aside, and nothing said"));
    // Failing still at the next tries: no glitch. (A lock that fails is a busy file, waited
    // for with no word.)
    if (failingDisk) QVERIFY2(told == 1, qPrintable(context + ": the disk kept failing, and nothing said"));
    QVERIFY2(!store.waiting(), qPrintable(context + ": games still wait once the disk is back"));
    if (path == Path::Export) {
      QFile out(csv);
      QVERIFY(out.open(QIODevice::ReadOnly));
      const QList<QByteArray> lines = out.readAll().split('\n');
      if (told == 0)
        QVERIFY2(lines.size() == 1 + played + 1 && lines[0].startsWith("game,"), qPrintable(context));
      else
        QVERIFY2(lines.size() == 2 && lines[0] == "an older export\r",
                 qPrintable(context + ": the old export changed"));
    }
  }();
  if (QTest::currentTestFailed()) return made;

  // The next start opens the file as it is and finds the books whole.
  GameFixture next;
  restart(f, next, folder);
  HistoryStore& again = next.game->history->store();
  Games games;
  // A game the file set aside has is not lost (cleared games excepted, which were to go); the
  // new file has the later writes of a game in both.
  if (!aside.isEmpty() && path != Path::Clear)
    addGames(games, gamesAside(folder, aside[0], 1, next.game->game.booksMark()));
  addGames(games, again.lastGames(1, kGamesKept));
  std::int64_t stakes = 0, won = 0;
  for (const auto& [key, g] : games) {
    stakes += g.stake;
    won += g.won();
  }
  [&] {
    if (!next.host.messages.empty()) QFAIL(qPrintable(context + ": the next start said " + next.host.messages[0].text));
    QVERIFY2(setAside(folder) == aside, qPrintable(context + ": the next start set the file aside"));
    QVERIFY2(int(games.size()) == played,
             qPrintable(context + QStringLiteral(": %1 games, %2 played").arg(games.size()).arg(played)));
    QVERIFY2(stakes == next.m.wager(),
             qPrintable(context + QStringLiteral(": stakes %1, wager %2").arg(stakes).arg(next.m.wager())));
    QVERIFY2(won == next.m.total(),
             qPrintable(context + QStringLiteral(": won %1, total %2").arg(won).arg(next.m.total())));
    if (path == Path::Migration) {
      QCOMPARE(runOn(file, {"PRAGMA user_version"}).value_or(0).toInt(), 2);
      const std::vector<GameRecord> older = again.lastGames(2, 10);
      QVERIFY2(older.size() == 1 || (!aside.isEmpty() && gamesAside(folder, aside[0], 2, {25, 74, 0, 0}).size() == 1),
               qPrintable(context + ": the older version's game is lost"));
    }
  }();
  found = !aside.isEmpty() ? "set aside" : held ? "waited, written by a retry" : told > 0 ? "told" : "written";
  return made;
}

void TestHistoryFaults::everyFailurePoint() {
  QFETCH(Path, path);
  QFETCH(Failing, failing);
  QFETCH(Flavour, flavour);
  QString found;
  const int clean = play(path, 0, failing, flavour, found);
  QVERIFY(clean > 0);
  QStringList operations;
  for (int n = 1; n <= clean; ++n) operations << FaultyVfs::operation(n);
  FailurePoints points;
  for (int n = 1; n <= clean; ++n) {
    // A full disk fails writes alone: every other point fails as an I/O error does.
    if (flavour == Flavour::DiskFull && !operations[n - 1].startsWith("write")) {
      points.add("as an I/O error");
      continue;
    }
    play(path, n, failing, flavour, found);
    if (QTest::currentTestFailed()) return;
    points.add(found);
  }
  qInfo("%s", qPrintable(points.text()));
  qInfo("operations: %s", qPrintable(operations.join(", ")));
}

// The journal's checkpoint held up by a slow disk (its syncs wait) holds neither the writes nor
// the close: the store closes while it waits, and once it has ended every game is in the file.
void TestHistoryFaults::aSlowCheckpointHoldsNoClose() {
  constexpr int kGames = 250;  // a checkpoint starts on a worker after 200 writes
  QTemporaryDir dir;
  std::jthread releaser;  // joined however the test ends
  {
    HistoryStore store(dir.path());
    QCOMPARE(store.open(), HistoryStore::Opened::Fresh);
    FaultyVfs::holdSyncs(true);
    for (int i = 1; i <= kGames; ++i) {
      GameRecord g = losingGame(i, 10000 - 25 * i);
      QVERIFY(store.write(g, {25 * i, 0, 0, 0}));
    }
    QTRY_VERIFY(FaultyVfs::syncsHeld() > 0);
    // A close that waited for the checkpoint would wait for this.
    releaser = std::jthread([] {
      std::this_thread::sleep_for(std::chrono::seconds(2));
      FaultyVfs::holdSyncs(false);
    });
  }
  QVERIFY(FaultyVfs::syncsHeld() > 0);  // closed, and the checkpoint still waits
  releaser.join();
  QThreadPool::globalInstance()->waitForDone();
  HistoryStore again(dir.path());
  QCOMPARE(again.open(), HistoryStore::Opened::Existing);
  QCOMPARE(int(again.lastGames(1, kGamesKept).size()), kGames);
  QCOMPARE(runOn(HistoryStore::fileName(dir.path()), {"PRAGMA quick_check"}).value_or("").toString(), QString("ok"));
}

QTEST_MAIN(TestHistoryFaults)
#include "test_historyfaults.moc"
