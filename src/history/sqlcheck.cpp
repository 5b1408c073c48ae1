#include "history/sqlcheck.h"

#include <QSqlError>

namespace murko::history {

namespace {
bool logged(bool ok, const QString& what, const QSqlError& error) {
  // Only next() fails with no error: the row the caller needed is not there.
  if (!ok)
    qWarning("murko: history: %s: %s", qPrintable(what.simplified()),
             error.isValid() ? qPrintable(error.text()) : "no row");
  return ok;
}
}  // namespace

bool checked(bool ok, const QSqlQuery& query) { return logged(ok, query.lastQuery(), query.lastError()); }

bool checked(bool ok, const QSqlDatabase& db, const char* what) {
  return logged(ok, QStringLiteral("%1 %2").arg(QLatin1String(what), db.databaseName()), db.lastError());
}

bool stepped(const QSqlQuery& query) {
  return logged(!query.lastError().isValid(), query.lastQuery(), query.lastError());
}

bool run(QSqlQuery& query, const QString& sql, const QVariantList& values) {
  if (!checked(query.prepare(sql), query)) return false;
  for (const QVariant& value : values) query.addBindValue(value);
  return checked(query.exec(), query);
}

}  // namespace murko::history
