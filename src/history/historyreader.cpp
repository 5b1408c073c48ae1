/*
 * Reads games back from the history database. It gives whole games with their spins and bets for
 * recall and reconciling, and one summary row per game for the statistics. Queries go through run
 * and stepped. readGame turns any failure into no game, while readLastGames and readSummaries
 * return whatever rows they got. The file overload opens its own read-only connection under a
 * fresh name and removes it after use.
 */
#include "history/historyreader.h"

#include <QSqlQuery>
#include <QVariant>

#include <atomic>

#include "history/historycolumns.h"
#include "history/historystore.h"
#include "history/sqlcheck.h"

namespace murko::history {

namespace {

// A row of kGameColumns.
GameRecord recordOf(const QSqlQuery& q) {
  GameRecord g;
  // The indices follow kGameColumns' order, so changing one means changing the other.
  g.id = q.value(0).toLongLong();
  g.slot = q.value(1).toInt();
  g.player = q.value(2).toString().toStdString();
  g.startedMs = q.value(3).toLongLong();
  g.betperline = static_cast<std::int16_t>(q.value(4).toInt());
  g.linesplayed = static_cast<std::int16_t>(q.value(5).toInt());
  g.machinepay = static_cast<std::int16_t>(q.value(6).toInt());
  // A NULL credit_before leaves creditBefore empty rather than zero.
  if (!q.value(7).isNull()) g.creditBefore = q.value(7).toInt();
  g.stake = q.value(8).toInt();
  g.gambleStake = q.value(9).toInt();
  g.state = gameStateOf(q.value(10).toInt());
  g.resumed = q.value(11).toInt() != 0;
  g.writes = q.value(12).toInt();
  return g;
}

bool fillSpins(const QSqlDatabase& db, GameRecord& game) {
  QSqlQuery q(db);
  if (!run(q,
           QStringLiteral("SELECT free_spin, free_spins_total, stops, window, line_wins, scatters, scatter_pay,"
                          " multiplier, spinwin, awarded FROM spins WHERE game = ? ORDER BY n"),
           {qlonglong(game.id)}))
    return false;
  // Rows come in n order, so the spins vector keeps the order in which they were played.
  while (q.next()) {
    SpinRecord s;
    s.freeSpin = q.value(0).toInt();
    s.freeSpinsTotal = q.value(1).toInt();
    s.stops = stopsOf(q.value(2).toString());
    s.window = windowOf(q.value(3).toString());
    s.lineWins = lineWinsOf(q.value(4).toString());
    s.scatters = q.value(5).toInt();
    s.scatterPay = q.value(6).toInt();
    s.multiplier = static_cast<std::int16_t>(q.value(7).toInt());
    s.spinwin = q.value(8).toInt();
    s.awarded = q.value(9).toInt();
    game.spins.push_back(std::move(s));
  }
  return stepped(q);
}

bool fillBets(const QSqlDatabase& db, GameRecord& game) {
  QSqlQuery q(db);
  if (!run(q, QStringLiteral("SELECT stake, choice, suit, card, won, stake_after FROM bets WHERE game = ? ORDER BY n"),
           {qlonglong(game.id)}))
    return false;
  while (q.next()) {
    BetRecord b;
    b.stake = q.value(0).toInt();
    const int kind = q.value(1).toInt();
    // Any stored choice other than Black or Suit reads as Red.
    b.choice.kind = kind == CardBet::Black ? CardBet::Black : kind == CardBet::Suit ? CardBet::Suit : CardBet::Red;
    b.choice.suit = q.value(2).toInt();
    b.card = q.value(3).toInt();
    b.won = q.value(4).toInt() != 0;
    b.stakeAfter = q.value(5).toInt();
    game.bets.push_back(b);
  }
  return stepped(q);
}

// The game's spins and bets, all of them written.
bool fill(const QSqlDatabase& db, GameRecord& game) {
  if (!fillSpins(db, game) || !fillBets(db, game)) return false;
  // Everything just read came from the file, so all of it is recorded as already written.
  game.spinsWritten = game.spins.size();
  game.betsWritten = game.bets.size();
  return true;
}

}  // namespace

std::optional<GameRecord> readGame(const QSqlDatabase& db, std::int64_t id) {
  QSqlQuery q(db);
  if (!run(q, QStringLiteral("SELECT %1 FROM games WHERE id = ?").arg(QLatin1String(kGameColumns)), {qlonglong(id)}))
    return std::nullopt;
  if (!q.next()) {
    // No row: stepped still checks the query, but the result is none either way.
    stepped(q);
    return std::nullopt;
  }
  GameRecord g = recordOf(q);
  if (!fill(db, g)) return std::nullopt;
  return g;
}

std::vector<GameRecord> readLastGames(const QSqlDatabase& db, int slot, int count) {
  std::vector<GameRecord> games;
  QSqlQuery q(db);
  if (!run(q,
           QStringLiteral("SELECT %1 FROM games WHERE slot = ? ORDER BY id DESC LIMIT ?")
               .arg(QLatin1String(kGameColumns)),
           {slot, count}))
    return games;
  while (q.next()) games.push_back(recordOf(q));
  // The games query is stepped to its end before the spins and bets queries run on the same
  // connection.
  stepped(q);
  // A game whose spins cannot be read is still shown with what it has.
  for (GameRecord& g : games) fill(db, g);
  return games;
}

std::vector<GameSummary> readSummaries(const QSqlDatabase& db, int slot) {
  std::vector<GameSummary> list;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  // For each game, the gamble variance adds up a factor times the stake squared for each bet. The
  // factor is betVariance(Suit) for suit bets and betVariance(Red) for all others, so two Red bets
  // of 10 and 20 give betVariance(Red) × 500.
  if (!run(q,
           QStringLiteral("SELECT id, linesplayed, machinepay, stake, won, spins_won, credit_after, series,"
                          " (SELECT SUM(CASE WHEN choice = %1 THEN %2 ELSE %3 END * stake * stake)"
                          "  FROM bets WHERE bets.game = games.id), credit_before"
                          " FROM games WHERE slot = ? ORDER BY id")
               .arg(static_cast<int>(CardBet::Suit))
               .arg(betVariance(CardBet::Suit))
               .arg(betVariance(CardBet::Red)),
           {slot}))
    return list;
  list.reserve(kGamesKept);
  while (q.next()) {
    GameSummary s;
    s.id = q.value(0).toLongLong();
    s.linesplayed = static_cast<std::int16_t>(q.value(1).toInt());
    s.machinepay = static_cast<std::int16_t>(q.value(2).toInt());
    s.stake = q.value(3).toInt();
    s.won = q.value(4).toLongLong();
    s.spinsWon = q.value(5).toLongLong();
    // A NULL credit_after leaves creditAfter empty, and the same holds for credit_before below.
    if (!q.value(6).isNull()) s.creditAfter = q.value(6).toLongLong();
    s.series = q.value(7).toInt() != 0;
    s.gambleVariance = q.value(8).toDouble();
    if (!q.value(9).isNull()) s.creditBefore = q.value(9).toLongLong();
    list.push_back(s);
  }
  stepped(q);
  return list;
}

std::vector<GameSummary> readSummaries(const QString& file, int slot) {
  // The atomic counter gives each call its own connection name, even when calls come from several
  // threads at once.
  static std::atomic<int> made{0};
  const QString name = QStringLiteral("murko-history-summaries-%1").arg(made++);
  std::vector<GameSummary> list;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    // Read only: a file gone in the meantime is not made anew here.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=200"));
    // If the file cannot be opened, the list stays empty; the busy timeout waits up to 200 ms on a
    // locked file first.
    if (checked(db.open(), db, "opening")) list = readSummaries(db, slot);
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
  return list;
}

}  // namespace murko::history
