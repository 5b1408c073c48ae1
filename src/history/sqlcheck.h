#pragma once
// Every Qt SQL call of the history is checked through these: a failure reaches the log with
// the statement and the database's own words, and the caller gets false to act on.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

namespace murko::history {

// exec, prepare, and next where a row must be there.
bool checked(bool ok, const QSqlQuery& query);
// open, transaction, commit and rollback, named by `what`.
bool checked(bool ok, const QSqlDatabase& db, const char* what);
// After stepping through the rows with next(): false when the steps stopped on an error.
bool stepped(const QSqlQuery& query);
// Prepares `sql`, binds `values` to its placeholders in order and runs it, checked.
bool run(QSqlQuery& query, const QString& sql, const QVariantList& values);

}  // namespace murko::history
