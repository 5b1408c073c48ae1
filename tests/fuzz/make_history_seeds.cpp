// Writes the seeds of the history's targets, made by the game's own writing code: real histories,
// small enough to fuzz quickly (pages of 512 bytes), and lists of writes waiting for a busy file.
//   make_history_seeds <history seeds folder> <waiting list seeds folder>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <functional>

#include "history/historystore.h"
#include "history/waitingfile.h"

using namespace murko;
using namespace murko::history;

namespace {

SpinRecord spin(std::array<std::int16_t, kReels> stops, std::int32_t win, int freeSpin = 0, int total = 0) {
  SpinRecord s;
  s.stops = stops;
  for (int i = 0; i < kCells; ++i) s.window[i] = static_cast<Symbol>((i * 7 + stops[i % kReels]) % kSymbolCount);
  if (win > 0) s.lineWins = {{4, Symbol::King, 3, win}};
  s.spinwin = win;
  s.freeSpin = freeSpin;
  s.freeSpinsTotal = total;
  return s;
}

GameRecord game(int slot, std::int16_t bet, std::int16_t lines, std::int32_t creditBefore) {
  GameRecord g;
  g.slot = slot;
  g.player = slot == 1 ? "ghoul" : "Mina \"the moth\", 7";
  g.startedMs = 1'700'000'000'000 + creditBefore;
  g.betperline = bet;
  g.linesplayed = lines;
  g.machinepay = 5;
  g.creditBefore = creditBefore;
  g.stake = bet * lines;
  return g;
}

// Plays into a store as the game writes: each write for the save standing at its books mark.
using Play = std::function<bool(HistoryStore&)>;

bool plain(HistoryStore& store) {
  GameRecord lost = game(1, 1, 25, 1000);
  lost.spins = {spin({2, 6, 1, 1, 1}, 0)};
  lost.state = GameState::Complete;
  GameRecord won = game(1, 2, 10, 975);
  won.spins = {spin({3, 3, 9, 1, 4}, 40)};
  won.state = GameState::Complete;
  return store.write(lost, {25, 0, 0, 0}) && store.write(won, {45, 40, 0, 0});
}

// A series of three free spins, written spin by spin, and taken.
bool series(HistoryStore& store) {
  GameRecord g = game(2, 5, 25, 5000);
  g.spins = {spin({7, 7, 7, 1, 2}, 250)};
  g.spins[0].scatters = 3;
  g.spins[0].awarded = 3;
  if (!store.write(g, {125, 250, 0, 3})) return false;
  for (int n = 1; n <= 3; ++n) {
    g.spins.push_back(spin({std::int16_t(n), 4, 5, 6, 7}, n == 2 ? 100 : 0, n, 4));
    g.spins.back().multiplier = n == 2 ? 3 : 1;
    if (!store.write(g, {125, n >= 2 ? 350 : 250, std::int16_t(n), 3})) return false;
  }
  g.state = GameState::Complete;
  return store.write(g, {125, 350, 0, 0});
}

// A win gambled twice: won on a colour, lost on a suit.
bool gamble(HistoryStore& store) {
  GameRecord g = game(1, 1, 25, 2000);
  g.spins = {spin({2, 3, 9, 1, 1}, 37)};
  g.gambleStake = 37;
  g.bets = {{37, {CardBet::Black, 0}, 2, true, 74}, {74, {CardBet::Suit, 3}, 1, false, 0}};
  g.state = GameState::Complete;
  return store.write(g, {25, 37, 0, 0});
}

// A game the store never saved (its mark is ahead of the store's), to be undone on loading.
bool unsaved(HistoryStore& store) {
  GameRecord g = game(3, 20, 25, 9000);
  g.spins = {spin({1, 1, 1, 1, 1}, 0)};
  return store.write(g, {500, 0, 0, 0});
}

// The file made and closed as the game does, with its pages small; `after` runs on it closed.
bool make(const QString& file, const Play& play, const char* after = nullptr) {
  const QString folder = QFileInfo(file).absolutePath();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("small"));
    db.setDatabaseName(HistoryStore::fileName(folder));
    if (!db.open()) return false;
    QSqlQuery q(db);
    // A page size takes once the file has its first page: the version written makes it.
    if (!q.exec(QStringLiteral("PRAGMA page_size=512")) || !q.exec(QStringLiteral("PRAGMA user_version=0")))
      return false;
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("small"));
  {
    HistoryStore store(folder);
    if (store.open() != HistoryStore::Opened::Existing || !play(store)) return false;
  }
  if (after) {
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("after"));
      db.setDatabaseName(HistoryStore::fileName(folder));
      if (!db.open()) return false;
      QSqlQuery q(db);
      for (const QString& statement : QString::fromLatin1(after).split(';', Qt::SkipEmptyParts))
        if (!q.exec(statement)) return false;
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("after"));
  }
  return QFile::rename(HistoryStore::fileName(folder), file);
}

// A waiting list as the store keeps it, as the waiting target reads its input: the first byte 0
// for the file whole, 1 for the part its checksum covers.
bool makeWaiting(const QDir& out, const char* name, const WaitingCalls& calls) {
  const QTemporaryDir work;
  const QString file = QDir(work.path()).filePath(QStringLiteral("waiting"));
  if (!saveWaiting(file, calls)) return false;
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = in.readAll();
  // Magic, version, then the payload as QDataStream puts a QByteArray: its length, then it.
  const QByteArray payload = bytes.mid(12, qFromBigEndian<qint32>(bytes.constData() + 8));
  for (const auto& [prefix, content] : {std::pair{'\0', bytes}, std::pair{'\1', payload}}) {
    QFile seed(out.filePath(QLatin1String(name) + (prefix ? "-payload" : "-file")));
    if (!seed.open(QIODevice::WriteOnly) || !seed.putChar(prefix) || seed.write(content) != content.size())
      return false;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <history seeds folder> <waiting list seeds folder>\n", argv[0]);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1])), waitingOut(QString::fromLocal8Bit(argv[2]));
  const Play all = [](HistoryStore& s) { return plain(s) && series(s) && gamble(s) && unsaved(s); };
  const struct {
    const char* name;
    Play play;
    const char* after;
  } seeds[] = {
      {"empty", [](HistoryStore&) { return true; }, nullptr},
      {"plain", plain, nullptr},
      {"series", series, nullptr},
      {"gamble", gamble, nullptr},
      {"unsaved", unsaved, nullptr},
      {"all", all, nullptr},
      // The file as an earlier version of the game left it, without its application id.
      {"version1", all, "PRAGMA application_id=0;PRAGMA user_version=1"},
      {"version0", plain, "PRAGMA application_id=0;PRAGMA user_version=0"},
      // In the journal mode other programs leave a database in.
      {"rollback-journal", gamble, "PRAGMA journal_mode=DELETE"},
  };
  for (const auto& seed : seeds) {
    const QTemporaryDir work;
    const QString made = QDir(work.path()).filePath(QStringLiteral("seed"));
    const QString kept = out.filePath(QLatin1String(seed.name));
    QFile::remove(kept);
    if (!make(made, seed.play, seed.after) || !QFile::copy(made, kept)) {
      std::fprintf(stderr, "%s: could not be made\n", seed.name);
      return 1;
    }
  }

  // Writes that waited: a new game (a stand-in id), a series half in the file, a gamble, the
  // reconciling of a player and the clearing of another.
  using Pending = HistoryStore::Pending;
  GameRecord fresh = game(1, 1, 25, 1000);
  fresh.id = -1;
  fresh.spins = {spin({2, 6, 1, 1, 1}, 0)};
  fresh.state = GameState::Complete;
  GameRecord series = game(2, 5, 25, 5000);
  series.id = 12;
  series.spins = {spin({7, 7, 7, 1, 2}, 250), spin({1, 4, 5, 6, 7}, 100, 1, 4)};
  series.spins[0].awarded = 3;
  series.spins[1].multiplier = 3;
  series.spinsWritten = 1;
  series.writes = 1;
  GameRecord gambled = game(1, 1, 25, 2000);
  gambled.id = -2;
  gambled.spins = {spin({2, 3, 9, 1, 1}, 37)};
  gambled.gambleStake = 37;
  gambled.bets = {{37, {CardBet::Red, 0}, 1, true, 74}, {74, {CardBet::Suit, 2}, 4, false, 0}};
  const struct {
    const char* name;
    WaitingCalls calls;
  } lists[] = {
      {"none", {}},
      {"one-write", {Pending{Pending::Write, fresh, {25, 0, 0, 0}, 1}}},
      {"series-and-gamble",
       {Pending{Pending::Write, series, {125, 350, 1, 3}, 2}, Pending{Pending::Write, gambled, {50, 37, 0, 0}, 1}}},
      {"reconcile-and-clear",
       {Pending{Pending::Reconcile, {}, {25, 0, 0, 0}, 1}, Pending{Pending::Clear, {}, {}, 3},
        Pending{Pending::Write, fresh, {25, 0, 0, 0}, 1}}},
  };
  for (const auto& list : lists)
    if (!makeWaiting(waitingOut, list.name, list.calls)) {
      std::fprintf(stderr, "%s: could not be made\n", list.name);
      return 1;
    }
  return 0;
}
