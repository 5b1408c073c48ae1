#include "history/historywriter.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <limits>

#include "history/historycolumns.h"
#include "history/historyreader.h"
#include "history/historystore.h"
#include "history/sqlcheck.h"

namespace murko::history {

namespace {

QVariant optional(const std::optional<std::int64_t>& value) {
  return value ? QVariant::fromValue<qlonglong>(*value) : QVariant();
}

bool insertGame(const QSqlDatabase& db, GameRecord& game) {
  QSqlQuery q(db);
  if (!run(q,
           QStringLiteral(
               "INSERT INTO games (slot, player, started, betperline, linesplayed, machinepay, credit_before,"
               " stake, gamble_stake, state, resumed, spins_won, won, credit_after, series, writes, mark_wager,"
               " mark_total, mark_played, mark_series)"
               " VALUES (?, '', ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0, 0)"),
           {game.slot, qlonglong(game.startedMs), game.betperline, game.linesplayed, game.machinepay,
            game.creditBefore ? QVariant(*game.creditBefore) : QVariant(), game.stake}))
    return false;
  game.id = q.lastInsertId().toLongLong();
  return true;
}

bool updateSummary(const QSqlDatabase& db, const GameRecord& game, const BooksMark& mark) {
  QSqlQuery q(db);
  return run(
      q,
      QStringLiteral("UPDATE games SET player = ?, gamble_stake = ?, state = ?, resumed = ?, spins_won = ?,"
                     " won = ?, credit_after = ?, series = ?, writes = ?, mark_wager = ?, mark_total = ?,"
                     " mark_played = ?, mark_series = ? WHERE id = ?"),
      {text(QString::fromStdString(game.player)), game.gambleStake, static_cast<int>(game.state), game.resumed ? 1 : 0,
       qlonglong(game.spinsWon()), qlonglong(game.won()), optional(game.creditAfter()), game.hadSeries() ? 1 : 0,
       game.writes, mark.wager, mark.total, mark.freespinsplayed, mark.freespinstotal, qlonglong(game.id)});
}

// A spin's or a bet's own columns, in its table's order.
QVariantList fieldsOf(const SpinRecord& s) {
  return {s.freeSpin,
          s.freeSpinsTotal,
          stopsText(s.stops),
          windowText(s.window),
          lineWinsText(s.lineWins),
          s.scatters,
          s.scatterPay,
          s.multiplier,
          s.spinwin,
          s.awarded};
}

QVariantList fieldsOf(const BetRecord& b) {
  return {b.stake, static_cast<int>(b.choice.kind), b.choice.suit, b.card, b.won ? 1 : 0, b.stakeAfter};
}

// The spins or bets added since the game's last write, each with its game and number first and
// this write and its mark last.
template <class Row>
bool insertNew(const QSqlDatabase& db, const char* sql, const GameRecord& game, const BooksMark& mark,
               const std::vector<Row>& rows, std::size_t written) {
  if (written >= rows.size()) return true;
  QSqlQuery q(db);
  if (!checked(q.prepare(QString::fromLatin1(sql)), q)) return false;
  const QVariantList last = {game.writes, mark.wager, mark.total, mark.freespinsplayed, mark.freespinstotal};
  for (std::size_t i = written; i < rows.size(); ++i) {
    for (const QVariant& value : QVariantList{qlonglong(game.id), int(i)} + fieldsOf(rows[i]) + last)
      q.addBindValue(value);
    if (!checked(q.exec(), q)) return false;
  }
  return true;
}

bool insertSpins(const QSqlDatabase& db, const GameRecord& game, const BooksMark& mark) {
  return insertNew(db,
                   "INSERT INTO spins (game, n, free_spin, free_spins_total, stops, window, line_wins, scatters,"
                   " scatter_pay, multiplier, spinwin, awarded, write, mark_wager, mark_total, mark_played,"
                   " mark_series) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   game, mark, game.spins, game.spinsWritten);
}

bool insertBets(const QSqlDatabase& db, const GameRecord& game, const BooksMark& mark) {
  return insertNew(db,
                   "INSERT INTO bets (game, n, stake, choice, suit, card, won, stake_after, write, mark_wager,"
                   " mark_total, mark_played, mark_series) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   game, mark, game.bets, game.betsWritten);
}

// A pruning that fails leaves the oldest games for the next write to prune.
void prune(const QSqlDatabase& db, int slot, KeptCounts& kept) {
  const int over = kept[slot] - kGamesKept;
  if (over <= 0) return;
  QSqlQuery q(db);
  if (run(q, QStringLiteral("DELETE FROM games WHERE id IN (SELECT id FROM games WHERE slot = ? ORDER BY id LIMIT ?)"),
          {slot, over}))
    kept[slot] -= q.numRowsAffected();
}

// Statements, not QSqlDatabase's transaction calls: their errors keep SQLite's code, which tells
// a busy database and a full disk from a broken one.
bool begin(const QSqlDatabase& db) {
  QSqlQuery q(db);
  return checked(q.exec(QStringLiteral("BEGIN")), q);
}

// Ends the transaction a write or a reconciling began: committed when all went well.
bool finish(const QSqlDatabase& db, bool ok) {
  QSqlQuery q(db);
  if (ok && checked(q.exec(QStringLiteral("COMMIT")), q)) return true;
  // A COMMIT that failed on a full disk has rolled back already: this then has nothing to do.
  q.exec(QStringLiteral("ROLLBACK"));
  return false;
}

// A game of the slot and the books mark of its last write.
struct Newest {
  std::int64_t id = 0;
  BooksMark mark;
};

// The slot's game before `id` and the mark of its last write; none when `id` is its first.
bool gameBefore(const QSqlDatabase& db, int slot, std::int64_t id, std::optional<Newest>& before) {
  QSqlQuery q(db);
  if (!run(q,
           QStringLiteral("SELECT id, mark_wager, mark_total, mark_played, mark_series FROM games WHERE slot = ?"
                          " AND id < ? ORDER BY id DESC LIMIT 1"),
           {slot, qlonglong(id)}))
    return false;
  if (!q.next()) return stepped(q);
  before = Newest{q.value(0).toLongLong(),
                  {q.value(1).toInt(), q.value(2).toInt(), static_cast<std::int16_t>(q.value(3).toInt()),
                   static_cast<std::int16_t>(q.value(4).toInt())}};
  return true;
}

// False when the database failed; `newest` is none when the slot has no game.
bool newestGame(const QSqlDatabase& db, int slot, std::optional<Newest>& newest) {
  return gameBefore(db, slot, std::numeric_limits<std::int64_t>::max(), newest);
}

// The game's last write made for the save at `store`; none when it has no write of that save.
bool lastWriteFor(const QSqlDatabase& db, std::int64_t id, const BooksMark& store, std::optional<int>& write) {
  QSqlQuery q(db);
  const QVariantList mark = {store.wager, store.total, store.freespinsplayed, store.freespinstotal};
  if (!run(q,
           QStringLiteral("SELECT max(write) FROM (SELECT write FROM spins WHERE game = ? AND mark_wager = ? AND"
                          " mark_total = ? AND mark_played = ? AND mark_series = ? UNION ALL SELECT write FROM bets"
                          " WHERE game = ? AND mark_wager = ? AND mark_total = ? AND mark_played = ? AND"
                          " mark_series = ?)"),
           QVariantList{qlonglong(id)} + mark + QVariantList{qlonglong(id)} + mark) ||
      !checked(q.next(), q))
    return false;
  if (!q.value(0).isNull()) write = q.value(0).toInt();
  return true;
}

// Undoes the game's writes after its `kept` one, and opens the game again.
bool undoWritesAfter(const QSqlDatabase& db, std::int64_t id, int kept) {
  QSqlQuery q(db);
  for (const char* table : {"spins", "bets"})
    if (!run(q, QStringLiteral("DELETE FROM %1 WHERE game = ? AND write > ?").arg(QLatin1String(table)),
             {qlonglong(id), kept}))
      return false;
  return run(q, QStringLiteral("UPDATE games SET writes = ?, state = 0 WHERE id = ?"), {kept, qlonglong(id)});
}

// Whether the game began after the save at `store`, none of it saved: then it goes whole.
// A game begun before it, with no write of that save, belongs to a store of another past.
bool startedAfter(const QSqlDatabase& db, std::int64_t id, const BooksMark& store, bool& after) {
  QSqlQuery q(db);
  if (!run(q, QStringLiteral("SELECT min(mark_wager) FROM spins WHERE game = ?"), {qlonglong(id)}) ||
      !checked(q.next(), q))
    return false;
  after = q.value(0).isNull() || q.value(0).toInt() > store.wager;
  return true;
}

}  // namespace

std::optional<int> keptGames(const QSqlDatabase& db, int slot, KeptCounts& kept) {
  if (const auto known = kept.find(slot); known != kept.end()) return known->second;
  QSqlQuery q(db);
  if (!run(q, QStringLiteral("SELECT count(*) FROM games WHERE slot = ?"), {slot}) || !checked(q.next(), q))
    return std::nullopt;
  return kept[slot] = q.value(0).toInt();
}

bool writeGame(QSqlDatabase& db, GameRecord& game, const BooksMark& mark, KeptCounts& kept) {
  // A count of writes no game reaches: the record came from a damaged file, and one more would
  // not fit.
  if (game.writes == std::numeric_limits<int>::max()) return false;
  if (!begin(db)) return false;
  GameRecord next = game;
  ++next.writes;
  const bool isNew = next.id == 0;
  bool ok = (!isNew || insertGame(db, next)) && updateSummary(db, next, mark) && insertSpins(db, next, mark) &&
            insertBets(db, next, mark);
  if (ok && isNew) {
    if (kept.contains(next.slot))
      ++kept[next.slot];
    else
      ok = keptGames(db, next.slot, kept).has_value();  // counted in the transaction, with the new game
    if (ok) prune(db, next.slot, kept);
  }
  if (!finish(db, ok)) {
    kept.erase(next.slot);
    return false;
  }
  next.spinsWritten = next.spins.size();
  next.betsWritten = next.bets.size();
  game = std::move(next);
  return true;
}

bool reconcileWrites(QSqlDatabase& db, int slot, const BooksMark& store, KeptCounts& kept,
                     std::optional<GameRecord>* inFlight) {
  if (!begin(db)) return false;
  std::optional<Newest> last;
  bool ok = newestGame(db, slot, last);
  // A kill between the history's write and the store's save leaves the newest game, at most,
  // ahead of the store: its writes after the store's are undone, or the game goes whole when
  // none of it was saved. A history further ahead (a store restored from an older copy, or one
  // too damaged to read) is a record of play, and is kept as it is.
  bool agrees = !last || last->mark == store;
  if (ok && !agrees) {
    std::optional<int> keptWrite;
    bool after = false;
    std::optional<Newest> before;
    if ((ok = lastWriteFor(db, last->id, store, keptWrite)) && keptWrite) {
      ok = undoWritesAfter(db, last->id, *keptWrite);
      agrees = true;
    } else if (ok && (ok = startedAfter(db, last->id, store, after) && gameBefore(db, slot, last->id, before)) &&
               after && (!before || before->mark == store)) {
      QSqlQuery remove(db);
      ok = run(remove, QStringLiteral("DELETE FROM games WHERE id = ?"), {qlonglong(last->id)});
      kept.erase(slot);
      last = before;
      agrees = true;
    } else if (ok) {
      qWarning("murko: history: player %d's history runs ahead of the store by more than a game: it is kept", slot);
    }
  }
  std::optional<GameRecord> resumed;
  if (ok && last) {
    std::optional<GameRecord> game = readGame(db, last->id);
    ok = game.has_value();
    if (ok && game->state == GameState::InPlay) {
      if (inFlight && agrees && store.freespinstotal > 0 && game->hadSeries())
        resumed = game;
      else
        game->state = GameState::ClosedAtRestart;
      ok = updateSummary(db, *game, agrees ? store : last->mark);
    }
  }
  if (!finish(db, ok)) return false;
  if (inFlight) *inFlight = std::move(resumed);
  return true;
}

bool gameAtSave(const QSqlDatabase& db, int slot, std::optional<std::int64_t> id, const BooksMark& store,
                std::optional<GameRecord>& game) {
  std::optional<Newest> at;
  if (!gameBefore(db, slot, id ? *id + 1 : std::numeric_limits<std::int64_t>::max(), at)) return false;
  if (!at || (id && at->id != *id)) return true;
  std::optional<GameRecord> g = readGame(db, at->id);
  if (!g) return false;
  if (at->mark != store) {
    std::optional<int> write;
    if (!lastWriteFor(db, at->id, store, write)) return false;
    if (!write) return true;
    // Spins and bets are only ever added: those of the later writes are the last ones.
    QSqlQuery q(db);
    if (!run(q,
             QStringLiteral("SELECT (SELECT count(*) FROM spins WHERE game = ? AND write <= ?),"
                            " (SELECT count(*) FROM bets WHERE game = ? AND write <= ?)"),
             {qlonglong(at->id), *write, qlonglong(at->id), *write}) ||
        !checked(q.next(), q))
      return false;
    g->spins.resize(std::min(g->spins.size(), std::size_t(q.value(0).toLongLong())));
    g->bets.resize(std::min(g->bets.size(), std::size_t(q.value(1).toLongLong())));
    g->writes = *write;
    g->state = GameState::InPlay;
  }
  g->spinsWritten = g->spins.size();
  g->betsWritten = g->bets.size();
  game = std::move(g);
  return true;
}

bool clearGames(const QSqlDatabase& db, int slot, KeptCounts& kept) {
  QSqlQuery q(db);
  const bool ok = run(q, QStringLiteral("DELETE FROM games WHERE slot = ?"), {slot});
  if (ok)
    kept[slot] = 0;
  else
    kept.erase(slot);
  return ok;
}

bool writtenGame(const QSqlDatabase& db, const GameRecord& game, std::optional<WrittenGame>& found) {
  QSqlQuery q(db);
  const bool ok =
      game.id > 0 ? run(q, QStringLiteral("SELECT id, writes FROM games WHERE id = ?"), {qlonglong(game.id)})
                  // Two games begun in one millisecond differ in the credit they began with.
                  : run(q,
                        QStringLiteral("SELECT id, writes FROM games WHERE slot = ? AND started = ? AND stake = ?"
                                       " AND credit_before IS ? ORDER BY id DESC LIMIT 1"),
                        {game.slot, qlonglong(game.startedMs), game.stake,
                         game.creditBefore ? QVariant(*game.creditBefore) : QVariant()});
  if (!ok) return false;
  if (!q.next()) return stepped(q);
  found = WrittenGame{q.value(0).toLongLong(), q.value(1).toInt()};
  return true;
}

}  // namespace murko::history
