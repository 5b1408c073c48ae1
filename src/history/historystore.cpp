#include "history/historystore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

#include "history/historyexport.h"
#include "history/historyreader.h"
#include "history/historyschema.h"
#include "history/historywriter.h"
#include "history/sqlcheck.h"

namespace murko::history {

HistoryStore::HistoryStore(QString folder) : folder_(std::move(folder)) {
  static std::atomic<int> made{0};
  connection_ = QStringLiteral("murko-history-%1").arg(made++);
}

HistoryStore::~HistoryStore() { close(); }

QString HistoryStore::fileName(const QString& folder) {
  return QDir(folder).filePath(QStringLiteral("history.sqlite"));
}

QSqlDatabase HistoryStore::database() const { return QSqlDatabase::database(connection_, false); }

void HistoryStore::close() {
  open_ = false;
  checkpoint_.waitForFinished();
  if (!QSqlDatabase::contains(connection_)) return;
  database().close();
  QSqlDatabase::removeDatabase(connection_);
}

bool HistoryStore::openFile() {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  db.setDatabaseName(fileName());
  // Another program holding the file: wait a moment, never long enough to hold up play.
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=200"));
  open_ = checked(db.open(), db, "opening") && readyForUse(db);
  return open_;
}

HistoryStore::Opened HistoryStore::open() {
  close();
  counts_.clear();
  if (folder_.isEmpty() || !QDir().mkpath(folder_)) return Opened::Failed;
  const bool existed = QFile::exists(fileName());
  if (openFile()) return existed ? Opened::Existing : Opened::Fresh;
  return startAfresh();
}

HistoryStore::Opened HistoryStore::startAfresh() {
  close();
  counts_.clear();
  const QString file = fileName();
  if (QFile::exists(file)) {
    setAside_ = file + QStringLiteral(".unreadable-") +
                QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    for (int n = 2; QFile::exists(setAside_); ++n) setAside_ = setAside_.section('~', 0, 0) + '~' + QString::number(n);
    if (!QFile::rename(file, setAside_)) return Opened::Failed;
    // The journal belongs to the file set aside; a new database must not pick it up.
    for (const char* suffix : {"-wal", "-shm"})
      if (QFile::exists(file + suffix)) QFile::rename(file + suffix, setAside_ + suffix);
  }
  if (!openFile()) {
    close();
    return Opened::Failed;
  }
  return Opened::SetAside;
}

bool HistoryStore::write(GameRecord& game, const BooksMark& mark) {
  if (!open_) return false;
  QSqlDatabase db = database();
  if (!writeGame(db, game, mark, counts_)) return false;
  if (++writesSinceCheckpoint_ >= kWritesPerCheckpoint) checkpointAside();
  return true;
}

std::optional<GameRecord> HistoryStore::reconcile(int slot, const BooksMark& store) {
  if (!open_) return std::nullopt;
  QSqlDatabase db = database();
  return reconcileWrites(db, slot, store, counts_);
}

bool HistoryStore::clear(int slot) { return open_ && clearGames(database(), slot, counts_); }

int HistoryStore::count(int slot) { return open_ ? keptGames(database(), slot, counts_).value_or(0) : 0; }

std::vector<GameRecord> HistoryStore::lastGames(int slot, int count) {
  return open_ ? readLastGames(database(), slot, count) : std::vector<GameRecord>{};
}

std::optional<GameRecord> HistoryStore::game(std::int64_t id) {
  return open_ ? readGame(database(), id) : std::nullopt;
}

std::vector<GameSummary> HistoryStore::summaries(int slot) {
  return open_ ? readSummaries(database(), slot) : std::vector<GameSummary>{};
}

bool HistoryStore::exportCsv(int slot, QIODevice& out) { return open_ && writeCsv(database(), slot, out); }

// Copying the journal into the database file (and syncing it to the disk) takes milliseconds:
// it runs on a worker, with a connection of its own, while the game's writes go on.
void HistoryStore::waitForCheckpoint() { checkpoint_.waitForFinished(); }

void HistoryStore::checkpointAside() {
  if (checkpoint_.isRunning()) return;
  writesSinceCheckpoint_ = 0;
  const QString file = fileName(), name = connection_ + QStringLiteral("-checkpoint");
  checkpoint_ = QtConcurrent::run([file, name] {
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
      db.setDatabaseName(file);
      if (checked(db.open(), db, "opening")) {
        QSqlQuery q(db);
        checked(q.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)")), q);
      }
      db.close();
    }
    QSqlDatabase::removeDatabase(name);
  });
}

}  // namespace murko::history
