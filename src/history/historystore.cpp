#include "history/historystore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <utility>

#include "history/historyexport.h"
#include "history/historyreader.h"
#include "history/historyschema.h"
#include "history/historywriter.h"
#include "history/sqlcheck.h"
#include "history/waitingfile.h"

namespace murko::history {

namespace {
// Less room than this on the disk: an I/O error there is the disk filling up (a journal's index
// that cannot grow reports one, not SQLITE_FULL).
constexpr qint64 kNearlyFull = 1024 * 1024;

// The game as the database has it after a write: what the write added is written.
void markWritten(GameRecord& game) {
  ++game.writes;
  game.spinsWritten = game.spins.size();
  game.betsWritten = game.bets.size();
}

// Newest first: games waiting under a stand-in id (the later the lower), then the file's by id.
bool newer(std::int64_t a, std::int64_t b) {
  if ((a < 0) != (b < 0)) return a < 0;
  return a < 0 ? a < b : a > b;
}

// Moves a file the game cannot use out of the way, under a dated name; empty when it could not.
QString setAsideAs(const QString& file) {
  QString name =
      file + QStringLiteral(".unreadable-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
  for (int n = 2; QFile::exists(name); ++n) name = name.section('~', 0, 0) + '~' + QString::number(n);
  return QFile::rename(file, name) ? name : QString();
}
}  // namespace

HistoryStore::HistoryStore(QString folder, QString spareFolder)
    : folder_(std::move(folder)), spareFolder_(std::move(spareFolder)) {
  static std::atomic<int> made{0};
  connection_ = QStringLiteral("murko-history-%1").arg(made++);
}

// One last try for what waits: a lock that has gone by the end of the run loses no game.
HistoryStore::~HistoryStore() {
  if (waiting()) flush();
  close();
}

QString HistoryStore::fileName(const QString& folder) {
  return QDir(folder).filePath(QStringLiteral("history.sqlite"));
}

QSqlDatabase HistoryStore::database() const { return QSqlDatabase::database(connection_, false); }

// A checkpoint under way ends on its own connection: closing this one never waits for it. The
// journal stays whole until it has been copied, so a kill meanwhile loses nothing; the process
// waits for its workers only as it ends, once the window has gone.
void HistoryStore::close() {
  open_ = readable_ = false;
  if (!QSqlDatabase::contains(connection_)) return;
  database().close();
  QSqlDatabase::removeDatabase(connection_);
}

bool HistoryStore::openFile() {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  db.setDatabaseName(fileName());
  // Another program holding the file fails a call at once: the UI thread never waits for it,
  // the call waits in memory instead.
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
  readable_ = checked(db.open(), db, "opening");
  open_ = readable_ && readyForUse(db, checkedWhole_);
  return open_;
}

// A file held by another program may still be read (a writer holds it, not a reader locking
// others out): the connection stays open for reading while the writes wait.
bool HistoryStore::waitForFile() {
  const Hold why = heldBy();
  if (why == Hold::None) {
    close();
    return false;
  }
  setHold(why);
  // Only a file with our tables in it: a new one has none yet.
  QSqlQuery q(database());
  readable_ = readable_ && q.exec(QStringLiteral("PRAGMA user_version")) && q.next() && q.value(0).toInt() > 0;
  return true;
}

HistoryStore::Opened HistoryStore::open() {
  close();
  counts_.clear();
  checkedWhole_ = false;
  if (folder_.isEmpty() || !QDir().mkpath(folder_)) return Opened::Failed;
  takeInWaiting();
  const bool existed = QFile::exists(fileName());
  clearFailure();
  Opened opened = Opened::SetAside;
  if (openFile())
    opened = existed ? Opened::Existing : Opened::Fresh;
  else if (waitForFile())
    return Opened::Waiting;
  else
    opened = startAfresh();
  // What a killed run left goes in first: the player is reconciled after it.
  if (open_ && !pending_.empty()) flush();
  return opened;
}

QStringList HistoryStore::waitingFiles() const {
  QStringList files = {waitingFileName(fileName())};
  if (!spareFolder_.isEmpty()) files << waitingFileName(fileName(spareFolder_));
  return files;
}

void HistoryStore::takeInWaiting() {
  waitingSetAside_.clear();
  if (!pending_.empty()) return;  // this run's own, which the file on the disk only repeats
  // A kill between keeping the list in one place and removing it from the other leaves both:
  // the newer is what waited last.
  QString file;
  for (const QString& candidate : waitingFiles())
    if (QFileInfo::exists(candidate) &&
        (file.isEmpty() || QFileInfo(candidate).lastModified() > QFileInfo(file).lastModified()))
      file = candidate;
  if (file.isEmpty()) return;
  QString why;
  std::optional<WaitingCalls> calls = loadWaiting(file, why);
  if (!calls) {
    qWarning("murko: history: %s is not used: %s", qPrintable(file), qPrintable(why));
    waitingSetAside_ = setAsideAs(file);
    return;
  }
  for (const QString& other : waitingFiles())
    if (other != file) QFile::remove(other);
  if (calls->empty()) {
    QFile::remove(file);
    return;
  }
  pending_ = std::move(*calls);
  loaded_ = pending_.size();
  // New stand-ins below those that came back.
  for (const Pending& p : pending_)
    if (p.kind == Pending::Write) nextStandIn_ = std::min(nextStandIn_, p.game.id - 1);
}

HistoryStore::Opened HistoryStore::startAfresh() {
  close();
  counts_.clear();
  checkedWhole_ = false;
  const QString file = fileName();
  // The checkpoint's connection must be gone before its file and journal move; it never waits
  // for a lock, and this is a failure's path, not play's.
  checkpoint_.waitForFinished();
  if (QFile::exists(file)) {
    setAside_ = setAsideAs(file);
    if (setAside_.isEmpty()) return Opened::Failed;
    // The journal belongs to the file set aside; a new database must not pick it up.
    for (const char* suffix : {"-wal", "-shm"})
      if (QFile::exists(file + suffix)) QFile::rename(file + suffix, setAside_ + suffix);
  }
  clearFailure();
  // The new file waits for room like any other.
  if (!openFile() && !waitForFile()) return Opened::Failed;
  return Opened::SetAside;
}

HistoryStore::Hold HistoryStore::heldBy() {
  const Failed& failed = lastFailure();
  switch (failed.kind) {
    case Failure::Busy:
      return Hold::Busy;
    case Failure::ReadOnly:
      return Hold::ReadOnly;
    case Failure::Full:
      return Hold::Full;
    case Failure::Io:
      if (const QStorageInfo disk(folder_); disk.isValid() && disk.bytesAvailable() < kNearlyFull)
        return Hold::Full;
      qWarning("murko: history: %s", qPrintable(failed.text));
      return Hold::Failing;
    default:
      return Hold::None;
  }
}

void HistoryStore::setHold(Hold hold) {
  if (hold == hold_) return;
  if (hold == Hold::Busy)
    qWarning("murko: history: %s is held by another program: the games wait in memory", qPrintable(fileName()));
  else if (hold == Hold::ReadOnly)
    qWarning("murko: history: %s can only be read: the games wait in memory", qPrintable(fileName()));
  else if (hold == Hold::Full)
    qWarning("murko: history: the disk of %s is full: the games wait in memory", qPrintable(fileName()));
  else if (hold == Hold::Failing)
    qWarning("murko: history: %s could not be read or written: the games wait in memory", qPrintable(fileName()));
  else
    qWarning("murko: history: %s: the games that waited are written", qPrintable(fileName()));
  hold_ = hold;
  if (onHold) onHold(hold);
}

std::int64_t HistoryStore::fileId(std::int64_t id) const {
  if (id >= 0) return id;
  const auto found = fileIds_.find(id);
  return found == fileIds_.end() ? id : found->second;
}

void HistoryStore::keep(Pending p) {
  // Clearing a slot drops what waits to be written in it.
  if (p.kind == Pending::Clear) {
    const auto inSlot = [&](const Pending& q) {
      return q.kind == Pending::Write ? q.game.slot == p.slot : q.kind != Pending::Clear && q.slot == p.slot;
    };
    loaded_ -= std::size_t(std::count_if(pending_.begin(), pending_.begin() + std::ptrdiff_t(loaded_), inSlot));
    std::erase_if(pending_, inSlot);
  }
  pending_.push_back(std::move(p));
  keepOnDisk();
}

void HistoryStore::keepOnDisk() {
  const QStringList files = waitingFiles();
  qsizetype kept = -1;
  if (hold_ != Hold::None && !pending_.empty()) {
    // A disk with no room, or one that can only be read, leaves it to the spare folder.
    for (qsizetype i = 0; i < files.size() && kept < 0; ++i)
      if (QDir().mkpath(QFileInfo(files[i]).absolutePath()) && saveWaiting(files[i], pending_)) kept = i;
    if (kept >= 0)
      unkept_ = false;
    else if (!std::exchange(unkept_, true))
      qWarning("murko: history: %s could not be written: the games wait in memory only", qPrintable(files.front()));
  }
  // What is anywhere else is older than what waits now.
  for (qsizetype i = 0; i < files.size(); ++i)
    if (i != kept && QFile::exists(files[i])) QFile::remove(files[i]);
}

bool HistoryStore::inFile(const Pending& write, bool& failed) {
  GameRecord g = write.game;
  g.id = fileId(g.id);
  std::optional<WrittenGame> found;
  if (!writtenGame(database(), g, found)) {
    failed = true;
    return false;
  }
  if (!found) return false;
  if (g.id < 0) fileIds_[g.id] = found->id;
  return found->writes > write.game.writes;
}

bool HistoryStore::dropWritten() {
  std::size_t written = 0;
  for (std::size_t i = 0; i < loaded_; ++i) {
    if (pending_[i].kind != Pending::Write) continue;
    bool failed = false;
    if (!inFile(pending_[i], failed)) {
      if (failed) return false;
      break;
    }
    // What came before a write that went in went in before it.
    written = i + 1;
  }
  pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(written));
  loaded_ = 0;
  return true;
}

bool HistoryStore::perform(Pending& p) {
  QSqlDatabase db = database();
  switch (p.kind) {
    case Pending::Write: {
      GameRecord g = p.game;
      g.id = fileId(g.id);
      // A game whose first write never reached the file (that write failed) goes in whole.
      if (g.id < 0) {
        g.id = 0;
        g.spinsWritten = g.betsWritten = 0;
        g.writes = 0;
      }
      if (!writeGame(db, g, p.mark, counts_)) return false;
      if (p.game.id < 0) fileIds_[p.game.id] = g.id;
      ++writesSinceCheckpoint_;
      return true;
    }
    case Pending::Reconcile:
      // The player's series went on in a game of its own meanwhile: the one reconciled is closed.
      return reconcileWrites(db, p.slot, p.mark, counts_, nullptr);
    case Pending::Resume: {
      // The series played on in the game reconciled, whose writes follow: it stays in play.
      std::optional<GameRecord> inPlay;
      return reconcileWrites(db, p.slot, p.mark, counts_, &inPlay);
    }
    case Pending::Clear:
      return clearGames(db, p.slot, counts_);
  }
  return false;
}

bool HistoryStore::flush() {
  // Nothing waits, or what a run left waits for a file that did not open.
  if (hold_ == Hold::None && (pending_.empty() || !open_)) return open_;
  if (!open_) {
    close();
    clearFailure();
    if (!openFile()) {
      if (waitForFile()) return false;
      // It opened at last, and cannot be used: a new file takes what waited.
      const Opened opened = startAfresh();
      if (onReopened) onReopened(opened);
      if (opened == Opened::Failed) {
        pending_.clear();
        loaded_ = 0;
        setHold(Hold::None);
        keepOnDisk();
        return false;
      }
      if (!open_) return false;
    }
  }
  // Held again: what is left waits on. The list on the disk is written again only when what
  // waits or why it waits changed, or it could not be kept: not at every retry.
  const std::size_t waited = pending_.size();
  const auto stillHeld = [this, waited] {
    const Hold why = heldBy();
    if (why == Hold::None) return false;
    const bool changed = why != hold_ || pending_.size() != waited || unkept_;
    setHold(why);
    if (changed) keepOnDisk();
    return true;
  };
  clearFailure();
  if (loaded_ > 0 && !dropWritten()) {
    if (stillHeld()) return false;
    loaded_ = 0;  // the file could not say: written as they are
  }
  while (!pending_.empty()) {
    clearFailure();
    if (!perform(pending_.front())) {
      if (stillHeld()) return false;
      qWarning("murko: history: a write that waited could not be made; it is dropped");
    }
    pending_.pop_front();
    if (loaded_ > 0) --loaded_;
  }
  if (writesSinceCheckpoint_ >= kWritesPerCheckpoint) checkpointAside();
  setHold(Hold::None);
  keepOnDisk();
  return true;
}

HistoryStore::Opened HistoryStore::retry() {
  if (!waiting()) return open_ ? Opened::Existing : Opened::Failed;
  if (flush()) return Opened::Existing;
  return waiting() ? Opened::Waiting : Opened::Failed;
}

bool HistoryStore::write(GameRecord& game, const BooksMark& mark) {
  if (!flush() && !waiting()) return false;
  if (open_ && !waiting()) {
    // A stand-in whose first write never reached the file: the game goes in whole.
    if (game.id = fileId(game.id); game.id < 0) {
      game.id = 0;
      game.spinsWritten = game.betsWritten = 0;
      game.writes = 0;
    }
    QSqlDatabase db = database();
    clearFailure();
    if (writeGame(db, game, mark, counts_)) {
      if (++writesSinceCheckpoint_ >= kWritesPerCheckpoint) checkpointAside();
      return true;
    }
    const Hold why = heldBy();
    if (why == Hold::None) return false;
    setHold(why);
  }
  if (game.id == 0) game.id = nextStandIn_--;
  keep({Pending::Write, game, mark, game.slot});
  markWritten(game);
  return true;
}

std::optional<GameRecord> HistoryStore::reconcile(int slot, const BooksMark& store) {
  if (!flush() && !waiting()) return std::nullopt;
  if (open_ && !waiting()) {
    QSqlDatabase db = database();
    clearFailure();
    std::optional<GameRecord> inFlight;
    if (reconcileWrites(db, slot, store, counts_, &inFlight)) return inFlight;
    const Hold why = heldBy();
    if (why == Hold::None) return std::nullopt;
    setHold(why);
  }
  // A series plays on in the game it began in, as it would with the file free: the reconcile
  // that waits leaves that game in play.
  std::optional<GameRecord> series = seriesWhileHeld(slot, store);
  keep({series ? Pending::Resume : Pending::Reconcile, {}, store, slot});
  return series;
}

std::optional<GameRecord> HistoryStore::seriesWhileHeld(int slot, const BooksMark& store) {
  if (store.freespinstotal <= 0 || clearWaits(slot)) return std::nullopt;
  // The newest game waiting, at its write for the store's save.
  std::optional<std::int64_t> newest;
  for (auto p = pending_.rbegin(); p != pending_.rend(); ++p) {
    if (p->kind != Pending::Write || p->game.slot != slot) continue;
    if (!newest) newest = fileId(p->game.id);
    if (fileId(p->game.id) != *newest) break;
    if (p->mark != store) continue;
    GameRecord g = p->game;
    markWritten(g);
    return g.state == GameState::InPlay && g.hadSeries() ? std::optional(g) : std::nullopt;
  }
  // Otherwise the file's newest game, or the file's part of the game waiting.
  std::optional<GameRecord> g;
  if (!readable_ || (newest && *newest < 0) || !gameAtSave(database(), slot, newest, store, g)) return std::nullopt;
  return g && g->state == GameState::InPlay && g->hadSeries() ? g : std::nullopt;
}

bool HistoryStore::clear(int slot) {
  if (!flush() && !waiting()) return false;
  if (open_ && !waiting()) {
    clearFailure();
    if (clearGames(database(), slot, counts_)) return true;
    const Hold why = heldBy();
    if (why == Hold::None) return false;
    setHold(why);
  }
  keep({Pending::Clear, {}, {}, slot});
  return true;
}

std::map<std::int64_t, const GameRecord*> HistoryStore::waitingGames(int slot) const {
  std::map<std::int64_t, const GameRecord*> games;
  for (const Pending& p : pending_)
    if (p.kind == Pending::Write && p.game.slot == slot) games[fileId(p.game.id)] = &p.game;
  return games;
}

bool HistoryStore::clearWaits(int slot) const {
  return std::any_of(pending_.begin(), pending_.end(),
                     [slot](const Pending& p) { return p.kind == Pending::Clear && p.slot == slot; });
}

int HistoryStore::count(int slot) {
  flush();
  int kept = readable_ && !clearWaits(slot) ? keptGames(database(), slot, counts_).value_or(0) : 0;
  for (const auto& [id, game] : waitingGames(slot))
    if (id < 0) ++kept;
  return std::min(kept, kGamesKept);
}

std::vector<GameRecord> HistoryStore::lastGames(int slot, int count) {
  flush();
  std::vector<GameRecord> games;
  if (readable_ && !clearWaits(slot)) games = readLastGames(database(), slot, count);
  if (pending_.empty()) return games;
  std::map<std::int64_t, const GameRecord*> waiting = waitingGames(slot);
  for (GameRecord& g : games)
    if (const auto found = waiting.find(g.id); found != waiting.end()) {
      g = *found->second;
      g.id = found->first;
      waiting.erase(found);
    }
  for (const auto& [id, game] : waiting) {
    games.push_back(*game);
    games.back().id = id;
  }
  std::sort(games.begin(), games.end(), [](const GameRecord& a, const GameRecord& b) { return newer(a.id, b.id); });
  if (games.size() > std::size_t(std::max(count, 0))) games.resize(std::size_t(std::max(count, 0)));
  return games;
}

std::optional<GameRecord> HistoryStore::game(std::int64_t id) {
  flush();
  for (auto p = pending_.rbegin(); p != pending_.rend(); ++p)
    if (p->kind == Pending::Write && fileId(p->game.id) == id) {
      GameRecord g = p->game;
      g.id = id;
      return g;
    }
  return readable_ ? readGame(database(), id) : std::nullopt;
}

std::vector<GameSummary> HistoryStore::summaries(int slot) {
  flush();
  std::vector<GameSummary> list;
  if (readable_) list = readSummaries(database(), slot);
  return withWaiting(slot, std::move(list));
}

std::vector<GameSummary> HistoryStore::withWaiting(int slot, std::vector<GameSummary> list) const {
  if (clearWaits(slot)) list.clear();
  if (pending_.empty()) return list;
  std::map<std::int64_t, const GameRecord*> waiting = waitingGames(slot);
  for (GameSummary& s : list)
    if (const auto found = waiting.find(s.id); found != waiting.end()) {
      s = found->second->summary();
      s.id = found->first;
      waiting.erase(found);
    }
  for (const auto& [id, game] : waiting) {
    list.push_back(game->summary());
    list.back().id = id;
  }
  std::sort(list.begin(), list.end(), [](const GameSummary& a, const GameSummary& b) { return newer(b.id, a.id); });
  if (list.size() > std::size_t(kGamesKept)) list.erase(list.begin(), list.end() - kGamesKept);
  return list;
}

bool HistoryStore::exportCsv(int slot, QIODevice& out) {
  flush();
  // What waits for the file is in the export, as it is in recall; a file that cannot be read
  // makes no export, never one without its games.
  const bool cleared = clearWaits(slot);
  if (!readable_ && !cleared) return false;
  const QSqlDatabase db = database();
  return writeCsv(cleared ? nullptr : &db, slot, waitingGames(slot), out);
}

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
      // A file held by another program is copied at the next checkpoint: closing the store
      // waits for this one, so it never waits itself.
      db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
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
