#pragma once
// History files as other programs and earlier versions of the game leave them.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <optional>

namespace murko {

// Runs statements on the file as another program would, with a connection of its own: the
// first value the last one gave, none when one failed.
inline std::optional<QVariant> runOn(const QString& file, const QStringList& statements) {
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
inline const QStringList kVersionOneFile = {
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

}  // namespace murko
