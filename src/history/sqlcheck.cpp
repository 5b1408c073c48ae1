#include "history/sqlcheck.h"

#include <QSqlError>

namespace murko::history {

namespace {
thread_local Failed last;

// SQLite's primary result codes (the low byte of an extended one).
constexpr int kBusy = 5, kLocked = 6, kReadOnly = 8, kIoError = 10, kFull = 13, kCantOpen = 14, kProtocol = 15;

Failure kindOf(const QSqlError& error) {
  bool number = false;
  const int code = error.nativeErrorCode().toInt(&number) & 0xff;
  if (!error.isValid() || !number) return Failure::Other;
  // A WAL lock that other connections kept moving past every try is a busy file too.
  if (code == kBusy || code == kLocked || code == kProtocol) return Failure::Busy;
  if (code == kReadOnly) return Failure::ReadOnly;
  if (code == kFull) return Failure::Full;
  // A file that would not open this time is the disk's failure, not the file's.
  if (code == kIoError || code == kCantOpen) return Failure::Io;
  return Failure::Other;
}

bool logged(bool ok, const QString& what, const QSqlError& error) {
  if (ok) return true;
  // Only next() fails with no error: the row the caller needed is not there.
  const QString text =
      QStringLiteral("%1: %2").arg(what.simplified(), error.isValid() ? error.text() : QStringLiteral("no row"));
  const Failure kind = kindOf(error);
  if (kind == Failure::Other) qWarning("murko: history: %s", qPrintable(text));
  if (kind > last.kind) last = {kind, text};
  return false;
}
}  // namespace

const Failed& lastFailure() { return last; }
void clearFailure() { last = {}; }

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
