/*
 * Wraps SQLite's unix VFS in one registered as the default, so that a failure can be injected at
 * any operation the wrapper counts. Every counted call goes through made_. It appends the
 * operation and its file name to a list under one mutex, then uses the armed index, mode and
 * flavour to decide between forwarding to the real VFS and returning the code a real failure
 * gives. Each open file keeps the real VFS's file object in the memory right after its own, and
 * szOsFile sizes that memory for both. holdSyncs can stop syncs on a condition variable, and the
 * FaultyVfs readers report the list afterwards.
 */
#include "faultyvfs.h"

#include <sqlite3.h>

#include <QFileInfo>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace murko::testing {

namespace {

// One counted operation: its kind and the file's name without its directory, as operation() prints
// it.
struct Made {
  FileOp op;
  QString file;
};

// Guards every variable below, and also the wait of held syncs, since calls may come from several
// threads at once.
std::mutex lock;
std::condition_variable released;
// While this is true, each sync that gets past its count waits; syncsWaiting counts how many are
// waiting.
bool syncsHold = false;
int syncsWaiting = 0;
std::vector<Made> made;
// The 1-based index of the operation to fail; 0 fails nothing.
int failAt = 0;
int failures = 0;
Failing failing = Failing::Glitch;
Flavour flavour = Flavour::IoError;
// SQLite's own unix VFS. It stays null until install(), which also uses it to register only once.
sqlite3_vfs* real = nullptr;

// base must stay first: SQLite hands the methods a pointer to it, and realOf and nameOf cast that
// pointer back to File.
struct File {
  sqlite3_file base;
  sqlite3_file* real;
  QString name;
};

sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
const QString& nameOf(sqlite3_file* f) { return reinterpret_cast<File*>(f)->name; }

// What a real failure of the operation reports.
int failureOf(FileOp op) {
  // Lock and ShmLock report SQLITE_BUSY, as if another connection held the lock, rather than an
  // I/O error. A Write in the disk-full flavour reports SQLITE_FULL.
  switch (op) {
    case FileOp::Open:
      return SQLITE_CANTOPEN;
    case FileOp::Delete:
      return SQLITE_IOERR_DELETE;
    case FileOp::Access:
      return SQLITE_IOERR_ACCESS;
    case FileOp::Read:
      return SQLITE_IOERR_READ;
    case FileOp::Write:
      return flavour == Flavour::DiskFull ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    case FileOp::Truncate:
      return SQLITE_IOERR_TRUNCATE;
    case FileOp::Sync:
      return SQLITE_IOERR_FSYNC;
    case FileOp::FileSize:
      return SQLITE_IOERR_FSTAT;
    case FileOp::Unlock:
      return SQLITE_IOERR_UNLOCK;
    case FileOp::CheckLock:
      return SQLITE_IOERR_CHECKRESERVEDLOCK;
    case FileOp::ShmMap:
      return SQLITE_IOERR_SHMMAP;
    case FileOp::Lock:
    case FileOp::ShmLock:
      return SQLITE_BUSY;
  }
  // Reached only for a value outside the cases above.
  return SQLITE_IOERR;
}

// Counts the operation; SQLITE_OK when it is to be made, else the failure it reports.
int made_(FileOp op, const QString& file) {
  const std::lock_guard<std::mutex> hold(lock);
  made.push_back({op, QFileInfo(file).fileName()});
  const int n = int(made.size());
  // With failAt 3, operations 1 and 2 go through and 3 fails. Under Glitch, 4 onward go through
  // again; under any other Failing they keep failing, subject to the disk-full rule below.
  if (failAt == 0 || n < failAt || (n > failAt && failing == Failing::Glitch)) return SQLITE_OK;
  // A full disk fails the writes that follow, not the reads.
  if (n > failAt && flavour == Flavour::DiskFull && op != FileOp::Write) return SQLITE_OK;
  // failures counts every failure returned, so a lasting failure raises it once for each later
  // operation.
  ++failures;
  return failureOf(op);
}

int xClose(sqlite3_file* f) {
  const int rc = realOf(f)->pMethods->xClose(realOf(f));
  // The name was made by placement new in xOpen, and SQLite frees this memory without running
  // destructors, so the name is destroyed here by hand.
  reinterpret_cast<File*>(f)->name.~QString();
  return rc;
}

int xRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  // A nonzero code from made_ is returned in place of the real read, so the caller sees the
  // failure and no bytes are read.
  if (const int rc = made_(FileOp::Read, nameOf(f))) return rc;
  return realOf(f)->pMethods->xRead(realOf(f), out, amount, offset);
}

int xWrite(sqlite3_file* f, const void* in, int amount, sqlite3_int64 offset) {
  if (const int rc = made_(FileOp::Write, nameOf(f))) return rc;
  return realOf(f)->pMethods->xWrite(realOf(f), in, amount, offset);
}

int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
  if (const int rc = made_(FileOp::Truncate, nameOf(f))) return rc;
  return realOf(f)->pMethods->xTruncate(realOf(f), size);
}

int xSync(sqlite3_file* f, int flags) {
  if (const int rc = made_(FileOp::Sync, nameOf(f))) return rc;
  {
    std::unique_lock<std::mutex> held(lock);
    ++syncsWaiting;
    // The sync is counted first, so a failing sync returns at once and never waits. A held one
    // waits with the mutex released until holdSyncs(false), then syncs for real.
    released.wait(held, [] { return !syncsHold; });
    --syncsWaiting;
  }
  return realOf(f)->pMethods->xSync(realOf(f), flags);
}

int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
  if (const int rc = made_(FileOp::FileSize, nameOf(f))) return rc;
  return realOf(f)->pMethods->xFileSize(realOf(f), size);
}

int xLock(sqlite3_file* f, int level) {
  if (const int rc = made_(FileOp::Lock, nameOf(f))) return rc;
  return realOf(f)->pMethods->xLock(realOf(f), level);
}

int xUnlock(sqlite3_file* f, int level) {
  if (const int rc = made_(FileOp::Unlock, nameOf(f))) return rc;
  return realOf(f)->pMethods->xUnlock(realOf(f), level);
}

int xCheckReservedLock(sqlite3_file* f, int* out) {
  if (const int rc = made_(FileOp::CheckLock, nameOf(f))) return rc;
  return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}

// These pass straight to the real file and take no number in the count.
int xFileControl(sqlite3_file* f, int op, void* arg) { return realOf(f)->pMethods->xFileControl(realOf(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); }

int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  if (const int rc = made_(FileOp::ShmMap, nameOf(f))) return rc;
  return realOf(f)->pMethods->xShmMap(realOf(f), region, size, extend, out);
}

int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
  // Releasing a lock cannot fail in SQLite's own VFS: only taking one is counted.
  if (!(flags & SQLITE_SHM_UNLOCK))
    if (const int rc = made_(FileOp::ShmLock, nameOf(f))) return rc;
  return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}

void xShmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int xShmUnmap(sqlite3_file* f, int deleteFlag) { return realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag); }

int xFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return realOf(f)->pMethods->xFetch(realOf(f), offset, amount, out);
}

int xUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
  return realOf(f)->pMethods->xUnfetch(realOf(f), offset, p);
}

// Version 3 of the methods table includes the shared-memory and fetch entries, all of which are
// filled below.
const sqlite3_io_methods kMethods = {3,
                                     xClose,
                                     xRead,
                                     xWrite,
                                     xTruncate,
                                     xSync,
                                     xFileSize,
                                     xLock,
                                     xUnlock,
                                     xCheckReservedLock,
                                     xFileControl,
                                     xSectorSize,
                                     xDeviceCharacteristics,
                                     xShmMap,
                                     xShmLock,
                                     xShmBarrier,
                                     xShmUnmap,
                                     xFetch,
                                     xUnfetch};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<File*>(f);
  // Clearing pMethods first means an open that fails here leaves SQLite nothing to close, since no
  // real file and no name were made.
  file->base.pMethods = nullptr;
  // A null name is a temporary file, recorded as (temporary).
  const QString fileName = name ? QString::fromUtf8(name) : QStringLiteral("(temporary)");
  if (const int rc = made_(FileOp::Open, fileName)) return rc;
  // The real file lives in the memory that follows this File, which szOsFile set aside.
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  const int rc = real->xOpen(real, name, file->real, flags, outFlags);
  // SQLite closes a file whose open failed only when it has methods.
  if (file->real->pMethods) {
    // The name is constructed only when the methods are set, which matches xClose, where it is
    // destroyed.
    new (&file->name) QString(fileName);
    file->base.pMethods = &kMethods;
  }
  return rc;
}

int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
  if (const int rc = made_(FileOp::Delete, QString::fromUtf8(name))) return rc;
  return real->xDelete(real, name, syncDir);
}

int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
  if (const int rc = made_(FileOp::Access, QString::fromUtf8(name))) return rc;
  return real->xAccess(real, name, flags, out);
}

// Path, library, randomness and time calls are not counted.
int xFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return real->xFullPathname(real, name, size, out);
}
void* xDlOpen(sqlite3_vfs*, const char* name) { return real->xDlOpen(real, name); }
void xDlError(sqlite3_vfs*, int size, char* out) { real->xDlError(real, size, out); }
void (*xDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return real->xDlSym(real, handle, symbol); }
void xDlClose(sqlite3_vfs*, void* handle) { real->xDlClose(real, handle); }
int xRandomness(sqlite3_vfs*, int size, char* out) { return real->xRandomness(real, size, out); }
// SQLite waits between tries of a WAL lock that fails; the tests run on virtual time.
int xSleep(sqlite3_vfs*, int us) { return us; }
int xCurrentTime(sqlite3_vfs*, double* out) { return real->xCurrentTime(real, out); }
int xGetLastError(sqlite3_vfs*, int size, char* out) { return real->xGetLastError(real, size, out); }
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return real->xCurrentTimeInt64(real, out); }

// Filled in by install(); SQLite keeps a pointer to it once it is registered, so it has static
// lifetime.
sqlite3_vfs faulty;

}  // namespace

const char* nameOf(FileOp op) {
  // Indexed by the FileOp value, so the names must stay in the enum's order, with a new FileOp
  // added at the same position.
  static constexpr const char* kNames[] = {"open",      "delete", "access", "read",       "write",   "truncate", "sync",
                                           "file size", "lock",   "unlock", "check lock", "shm map", "shm lock"};
  return kNames[static_cast<int>(op)];
}

void FaultyVfs::install() {
  // A second call does nothing, so the VFS is registered once.
  if (real) return;
  real = sqlite3_vfs_find("unix");
  faulty = sqlite3_vfs{};
  // Version 2 covers the entries set below, up to xCurrentTimeInt64.
  faulty.iVersion = 2;
  // Each file gets room for a File plus the real file object placed right after it.
  faulty.szOsFile = int(sizeof(File)) + real->szOsFile;
  faulty.mxPathname = real->mxPathname;
  faulty.zName = "murko-faulty";
  faulty.xOpen = xOpen;
  faulty.xDelete = xDelete;
  faulty.xAccess = xAccess;
  faulty.xFullPathname = xFullPathname;
  faulty.xDlOpen = xDlOpen;
  faulty.xDlError = xDlError;
  faulty.xDlSym = xDlSym;
  faulty.xDlClose = xDlClose;
  faulty.xRandomness = xRandomness;
  faulty.xSleep = xSleep;
  faulty.xCurrentTime = xCurrentTime;
  faulty.xGetLastError = xGetLastError;
  faulty.xCurrentTimeInt64 = xCurrentTimeInt64;
  // Registered as the default, so a connection opened without naming a VFS uses it.
  sqlite3_vfs_register(&faulty, 1);
}

// Clears the list and the failure count, so the next operation is number 1; with n set to 0 it
// only counts.
void FaultyVfs::arm(int n, Failing how, Flavour what) {
  const std::lock_guard<std::mutex> hold(lock);
  made.clear();
  failures = 0;
  failAt = n;
  failing = how;
  flavour = what;
}

void FaultyVfs::disarm() {
  const std::lock_guard<std::mutex> hold(lock);
  // Keeps the list, so count(), operation() and kindOf() can still read the run just made.
  failAt = 0;
}

int FaultyVfs::count() {
  const std::lock_guard<std::mutex> hold(lock);
  return int(made.size());
}

int FaultyVfs::failed() {
  const std::lock_guard<std::mutex> hold(lock);
  return failures;
}

QString FaultyVfs::operation(int n) {
  const std::lock_guard<std::mutex> hold(lock);
  // n is 1-based, like failAt. An n out of range gives "none"; otherwise the result is the
  // operation's name followed by its file name.
  if (n < 1 || n > int(made.size())) return QStringLiteral("none");
  return QStringLiteral("%1 %2").arg(QLatin1String(murko::testing::nameOf(made[n - 1].op)), made[n - 1].file);
}

FileOp FaultyVfs::kindOf(int n) {
  const std::lock_guard<std::mutex> hold(lock);
  // made.at throws std::out_of_range for an n outside 1..count().
  return made.at(std::size_t(n - 1)).op;
}

void FaultyVfs::holdSyncs(bool held) {
  {
    const std::lock_guard<std::mutex> hold(lock);
    // The flag is set under the lock and notified after the lock is released. On false, every
    // waiting sync wakes and goes on to the real sync.
    syncsHold = held;
  }
  released.notify_all();
}

int FaultyVfs::syncsHeld() {
  const std::lock_guard<std::mutex> hold(lock);
  // Each waiting sync is counted under the lock before it waits, so this reads the number blocked
  // at this moment.
  return syncsWaiting;
}

}  // namespace murko::testing
