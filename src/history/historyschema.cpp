#include "history/historyschema.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <iterator>
#include <span>

#include "history/sqlcheck.h"

namespace murko::history {

namespace {

// Version 1. A game's mutable summary lives on its row; spins and bets are only ever added, each
// with the write that added it and the books mark of that write's save. (IF NOT EXISTS: a file
// of version 0 that has tables of these names only is judged by their shape, below.)
constexpr const char* kVersion1[] = {
    "CREATE TABLE IF NOT EXISTS games ("
    " id INTEGER PRIMARY KEY, slot INTEGER NOT NULL, player TEXT NOT NULL, started INTEGER NOT NULL,"
    " betperline INTEGER NOT NULL, linesplayed INTEGER NOT NULL, machinepay INTEGER NOT NULL,"
    " credit_before INTEGER, stake INTEGER NOT NULL, gamble_stake INTEGER NOT NULL, state INTEGER NOT NULL,"
    " resumed INTEGER NOT NULL, spins_won INTEGER NOT NULL, won INTEGER NOT NULL, credit_after INTEGER,"
    " series INTEGER NOT NULL, writes INTEGER NOT NULL, mark_wager INTEGER NOT NULL, mark_total INTEGER NOT NULL,"
    " mark_played INTEGER NOT NULL, mark_series INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS games_by_slot ON games (slot, id)",
    "CREATE TABLE IF NOT EXISTS spins ("
    " game INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE, n INTEGER NOT NULL,"
    " free_spin INTEGER NOT NULL, free_spins_total INTEGER NOT NULL, stops TEXT NOT NULL, window TEXT NOT NULL,"
    " line_wins TEXT NOT NULL, scatters INTEGER NOT NULL, scatter_pay INTEGER NOT NULL,"
    " multiplier INTEGER NOT NULL, spinwin INTEGER NOT NULL, awarded INTEGER NOT NULL, write INTEGER NOT NULL,"
    " mark_wager INTEGER NOT NULL, mark_total INTEGER NOT NULL, mark_played INTEGER NOT NULL,"
    " mark_series INTEGER NOT NULL, PRIMARY KEY (game, n)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS bets ("
    " game INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE, n INTEGER NOT NULL,"
    " stake INTEGER NOT NULL, choice INTEGER NOT NULL, suit INTEGER NOT NULL, card INTEGER NOT NULL,"
    " won INTEGER NOT NULL, stake_after INTEGER NOT NULL, write INTEGER NOT NULL,"
    " mark_wager INTEGER NOT NULL, mark_total INTEGER NOT NULL, mark_played INTEGER NOT NULL,"
    " mark_series INTEGER NOT NULL, PRIMARY KEY (game, n)) WITHOUT ROWID",
};

// Version 2. The file's header names it this game's history ("murk"), so that tools and later
// versions can tell it from another program's database.
constexpr int kApplicationId = 1836413547;
constexpr const char* kVersion2[] = {"PRAGMA application_id = 1836413547"};

// Step n takes a file of version n to n + 1. A file runs the steps above its version, all in
// one transaction with its new version.
constexpr std::span<const char* const> kSteps[] = {kVersion1, kVersion2};
// A file of a later version is not ours to change.
constexpr int kSchemaVersion = static_cast<int>(std::size(kSteps));

// The columns we read and write: a file of another shape is not ours.
// (Each statement in parentheses: clang takes a literal split over lines for a missing comma.)
constexpr const char* kShape[] = {
    ("SELECT id, slot, player, started, betperline, linesplayed, machinepay, credit_before, stake, gamble_stake,"
     " state, resumed, writes, spins_won, won, credit_after, series, mark_wager, mark_total, mark_played, mark_series"
     " FROM games LIMIT 0"),
    ("SELECT game, n, free_spin, free_spins_total, stops, window, line_wins, scatters, scatter_pay, multiplier,"
     " spinwin, awarded, write, mark_wager, mark_total, mark_played, mark_series FROM spins LIMIT 0"),
    ("SELECT game, n, stake, choice, suit, card, won, stake_after, write, mark_wager, mark_total, mark_played,"
     " mark_series FROM bets LIMIT 0"),
};
// The table each of those reads.
constexpr const char* kShapeTables[] = {"games", "spins", "bets"};

bool refused(const QSqlDatabase& db, const QString& why) {
  qWarning("murko: history: %s is not used: %s", qPrintable(db.databaseName()), qPrintable(why));
  return false;
}

// A row of one value: a pragma's answer.
bool answer(QSqlQuery& q, const char* sql, QVariant& value) {
  if (!checked(q.exec(QString::fromLatin1(sql)), q) || !checked(q.next(), q)) return false;
  value = q.value(0);
  return true;
}

// The tables a file has are of our shape, and a file of a version has all of them: read only, so
// that a file found to be another's is set aside as it was.
bool shapeFits(QSqlDatabase& db, int version) {
  QSqlQuery q(db);
  for (std::size_t i = 0; i < std::size(kShape); ++i) {
    if (!run(q, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"),
             {QString::fromLatin1(kShapeTables[i])}) ||
        !checked(q.next(), q))
      return false;
    const bool found = q.value(0).toInt() > 0;
    if (found ? !checked(q.exec(QString::fromLatin1(kShape[i])), q) : version > 0)
      return refused(db, QStringLiteral("its table %1 is not of this game's shape").arg(kShapeTables[i]));
  }
  return true;
}

bool migrate(QSqlDatabase& db, int version) {
  QSqlQuery q(db);
  // BEGIN IMMEDIATE takes the write lock at once, so a locked file shows here; the version is
  // written even when it stands, so a read-only file shows here too, not at the first save.
  if (!checked(q.exec(QStringLiteral("BEGIN IMMEDIATE")), q)) return false;
  bool ok = true;
  for (int step = std::max(version, 0); step < kSchemaVersion; ++step)
    for (const char* statement : kSteps[step]) ok = ok && checked(q.exec(QString::fromLatin1(statement)), q);
  ok = ok && checked(q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)), q);
  for (const char* select : kShape) ok = ok && checked(q.exec(QString::fromLatin1(select)), q);
  return checked(q.exec(QString::fromLatin1(ok ? "COMMIT" : "ROLLBACK")), q) && ok;
}

}  // namespace

bool readyForUse(QSqlDatabase& db, bool& checkedWhole) {
  QSqlQuery q(db);
  QVariant value;
  // Whose file and which version first, before anything is written: a later game's file and
  // another program's are left as they are.
  if (!answer(q, "PRAGMA user_version", value)) return false;
  const int version = value.toInt();
  if (!answer(q, "PRAGMA application_id", value)) return false;
  if (const int id = value.toInt(); id != 0 && id != kApplicationId)
    return refused(db, QStringLiteral("it is another program's database (application id %1)").arg(id));
  if (version > kSchemaVersion)
    return refused(
        db, QStringLiteral("its schema version %1 is later than this game's %2").arg(version).arg(kSchemaVersion));
  // Before versions, the file held our tables alone; an empty file (none at all) is a new history.
  if (version == 0) {
    if (!answer(q,
                "SELECT count(*) FROM sqlite_master WHERE name NOT IN ('games', 'games_by_slot', 'spins', 'bets')"
                " AND name NOT LIKE 'sqlite!_%' ESCAPE '!'",
                value))
      return false;
    if (value.toInt() > 0) return refused(db, QStringLiteral("it holds another program's tables"));
  }
  // Read whole and its tables' shape checked before its journal mode changes: switching to WAL
  // writes the file's header, and a file set aside is set aside as it was.
  if (!checkedWhole) {
    // integrity_check, not quick_check: only it reads each index against its table, and recall and
    // the statistics read the games through their index.
    if (!answer(q, "PRAGMA integrity_check", value)) return false;
    if (value.toString() != QLatin1String("ok"))
      return refused(db, QStringLiteral("it is damaged: ") + value.toString());
    checkedWhole = true;
  }
  q.finish();
  if (!shapeFits(db, version)) return false;
  if (!answer(q, "PRAGMA journal_mode=WAL", value)) return false;
  if (value.toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
    return refused(db, QStringLiteral("its journal stays in mode %1").arg(value.toString()));
  // A process kill loses nothing in WAL mode at this level; only a power cut could lose the last writes.
  for (const char* pragma : {"PRAGMA synchronous=NORMAL", "PRAGMA foreign_keys=ON", "PRAGMA wal_autocheckpoint=0"})
    if (!checked(q.exec(QString::fromLatin1(pragma)), q)) return false;
  q.finish();
  return migrate(db, version);
}

}  // namespace murko::history
