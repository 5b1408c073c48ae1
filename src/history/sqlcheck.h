#pragma once
// Every Qt SQL call of the history is checked through these: a failure reaches the log with
// the statement and the database's own words, and the caller gets false to act on.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

namespace murko::history {

// What stopped the calls that failed: another program holding the database (busy), a file or
// disk that can only be read, no room left on the disk (full), an I/O error or a file that would
// not open (the disk filling up, or failing: the store, which knows the disk, tells them apart),
// or anything else. Only the last reaches the log here: the others may last a while, and the
// store says so once, not at every statement.
enum class Failure { None, Busy, ReadOnly, Full, Io, Other };
struct Failed {
  Failure kind = Failure::None;
  QString text;  // the statement and the database's words, for the log
};
// The worst of the failures of this thread's calls since the last clearFailure().
const Failed& lastFailure();
void clearFailure();

// exec, prepare, and next where a row must be there.
bool checked(bool ok, const QSqlQuery& query);
// open, transaction, commit and rollback, named by `what`.
bool checked(bool ok, const QSqlDatabase& db, const char* what);
// After stepping through the rows with next(): false when the steps stopped on an error.
bool stepped(const QSqlQuery& query);
// Prepares `sql`, binds `values` to its placeholders in order and runs it, checked.
bool run(QSqlQuery& query, const QString& sql, const QVariantList& values);

}  // namespace murko::history
