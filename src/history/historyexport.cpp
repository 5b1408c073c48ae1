#include "history/historyexport.h"

#include <QDateTime>
#include <QIODevice>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "history/historycolumns.h"
#include "history/sqlcheck.h"

namespace murko::history {

namespace {

// A spreadsheet reads a cell that starts with = + - or @ as a formula: a player's name is text.
QString csvField(const QString& text) {
  QString field = text;
  if (!field.isEmpty() && QStringLiteral("=+-@").contains(field[0])) field.prepend('\'');
  if (field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r'))
    field = '"' + QString(field).replace('"', QStringLiteral("\"\"")) + '"';
  return field;
}

bool writeLine(QIODevice& out, const QStringList& fields) {
  QStringList cells;
  for (const QString& f : fields) cells << csvField(f);
  return out.write((cells.join(',') + QStringLiteral("\r\n")).toUtf8()) >= 0;
}

}  // namespace

bool writeCsv(const QSqlDatabase& db, int slot, QIODevice& out) {
  // A series resumed without the game that won it has no paid spin: its first spin is free.
  QSqlQuery q(db);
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
  bool ok = writeLine(
      out, {"game", "time (UTC)", "player", "bet per line", "lines", "credit before", "stake", "stops", "spin win",
            "free spins", "free spin win", "gamble bets", "gambled", "won", "credit after", "state"});
  while (ok && q.next()) {
    const auto number = [&q](int i) { return q.value(i).isNull() ? QString() : q.value(i).toString(); };
    ok = writeLine(
        out,
        {number(0), QDateTime::fromMSecsSinceEpoch(q.value(1).toLongLong()).toUTC().toString(Qt::ISODate),
         q.value(2).toString(), number(3), number(4), number(5), number(6), q.value(7).toString(), number(8), number(9),
         number(10), number(11), number(12), number(13), number(14), stateText(gameStateOf(q.value(15).toInt()))});
  }
  // Rows cut short by the database are no export.
  return ok && stepped(q);
}

}  // namespace murko::history
