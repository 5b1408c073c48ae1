/*
 * Writes a slot's history as CSV. The header comes first, then the database's games in id order,
 * and a game listed in `waiting` is written from its in-memory record in place of its row. The
 * waiting games the database lacks come last. Every cell passes through csvField and every row
 * ends in CRLF. The result is false if any write fails or the query stops early.
 */
#include "history/historyexport.h"

#include <QDateTime>
#include <QIODevice>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <vector>

#include "history/historycolumns.h"
#include "history/sqlcheck.h"

namespace murko::history {

namespace {

// A spreadsheet reads a cell that starts with = + - or @ as a formula: a player's name is text.
QString csvField(const QString& text) {
  QString field = text;
  // A leading apostrophe keeps the cell as text, so "=SUM(A1)" is written as "'=SUM(A1)".
  if (!field.isEmpty() && QStringLiteral("=+-@").contains(field[0])) field.prepend('\'');
  // Inner quotes are doubled inside the enclosing ones, so a"b becomes "a""b".
  if (field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r'))
    field = '"' + QString(field).replace('"', QStringLiteral("\"\"")) + '"';
  return field;
}

const QStringList kHeader = {"game",       "time (UTC)", "player",      "bet per line", "lines",       "credit before",
                             "stake",      "stops",      "spin win",    "free spins",   "free spin win", "gamble bets",
                             "gambled",    "won",        "credit after", "state"};

QString timeText(std::int64_t ms) { return QDateTime::fromMSecsSinceEpoch(ms).toUTC().toString(Qt::ISODate); }

// A game's row as the file's would be; a game with no id in the file yet has none in its row.
QStringList fieldsOf(std::int64_t id, const GameRecord& g) {
  // A game counts as paid only when its first spin is not free. A series that starts on a free
  // spin leaves stops and spin win blank, which matches the query's n = 0 AND free_spin = 0
  // subselects.
  const bool paid = !g.spins.empty() && g.spins.front().freeSpin == 0;
  qsizetype freeSpins = 0;
  std::int64_t freeWin = 0;
  for (const SpinRecord& s : g.spins)
    if (s.freeSpin > 0) {
      ++freeSpins;
      freeWin += s.spinwin;
    }
  const auto optional = [](const auto& value) { return value ? QString::number(*value) : QString(); };
  return {id > 0 ? QString::number(id) : QString(),
          timeText(g.startedMs),
          QString::fromStdString(g.player),
          QString::number(g.betperline),
          QString::number(g.linesplayed),
          optional(g.creditBefore),
          QString::number(g.stake),
          paid ? stopsText(g.spins.front().stops) : QString(),
          paid ? QString::number(g.spins.front().spinwin) : QString(),
          QString::number(freeSpins),
          QString::number(freeWin),
          QString::number(g.bets.size()),
          QString::number(g.gambleStake),
          QString::number(g.won()),
          optional(g.creditAfter()),
          stateText(g.state)};
}

bool writeLine(QIODevice& out, const QStringList& fields) {
  QStringList cells;
  for (const QString& f : fields) cells << csvField(f);
  // QIODevice::write returns -1 on error, so any other count counts as written.
  return out.write((cells.join(',') + QStringLiteral("\r\n")).toUtf8()) >= 0;
}

}  // namespace

bool writeCsv(const QSqlDatabase* db, int slot, const std::map<std::int64_t, const GameRecord*>& waiting,
              QIODevice& out) {
  bool ok = writeLine(out, kHeader);
  // Copied so that matched games can be erased; whatever is left afterwards had no row in the
  // file.
  std::map<std::int64_t, const GameRecord*> left = waiting;
  if (db) {
    // A series resumed without the game that won it has no paid spin: its first spin is free.
    QSqlQuery q(*db);
    q.setForwardOnly(true);
    if (!run(q,
             QStringLiteral("SELECT g.id, g.started, g.player, g.betperline, g.linesplayed, g.credit_before, g.stake,"
                            " (SELECT stops FROM spins WHERE game = g.id AND n = 0 AND free_spin = 0),"
                            " (SELECT spinwin FROM spins WHERE game = g.id AND n = 0 AND free_spin = 0),"
                            " (SELECT count(*) FROM spins WHERE game = g.id AND free_spin > 0),"
                            " (SELECT coalesce(sum(spinwin), 0) FROM spins WHERE game = g.id AND free_spin > 0),"
                            " (SELECT count(*) FROM bets WHERE game = g.id), g.gamble_stake, g.won, g.credit_after,"
                            " g.state FROM games g WHERE g.slot = ? ORDER BY g.id"),
             {slot}))
      return false;
    while (ok && q.next()) {
      const auto number = [&q](int i) { return q.value(i).isNull() ? QString() : q.value(i).toString(); };
      // A waiting game with this id takes the row's place, since its record is newer than the
      // file.
      if (const auto found = left.find(q.value(0).toLongLong()); found != left.end()) {
        ok = writeLine(out, fieldsOf(found->first, *found->second));
        left.erase(found);
        continue;
      }
      // NULL columns come out blank through `number`, for example credit_before for a game that
      // has none.
      ok = writeLine(out, {number(0), timeText(q.value(1).toLongLong()), q.value(2).toString(), number(3), number(4),
                           number(5), number(6), q.value(7).toString(), number(8), number(9), number(10), number(11),
                           number(12), number(13), number(14), stateText(gameStateOf(q.value(15).toInt()))});
    }
    // Rows cut short by the database are no export.
    if (!ok || !stepped(q)) return false;
  }
  // Games still waiting for the file, oldest first: the file's by id, then stand-ins (the later the lower).
  std::vector<std::pair<std::int64_t, const GameRecord*>> rest(left.begin(), left.end());
  std::stable_partition(rest.begin(), rest.end(), [](const auto& game) { return game.first >= 0; });
  std::reverse(std::find_if(rest.begin(), rest.end(), [](const auto& game) { return game.first < 0; }), rest.end());
  // Once a write fails, `ok &&` skips the rest.
  for (const auto& [id, game] : rest) ok = ok && writeLine(out, fieldsOf(id, *game));
  return ok;
}

}  // namespace murko::history
