#pragma once
// An SQLite VFS of the tests' own, put in as the default over the real one ("unix"): it counts
// every file operation SQLite makes and fails the Nth the way a real failure does. Any database
// the process opens after install() goes through it, the history's connections included.
#include <QString>
#include <QStringList>

namespace murko::testing {

enum class FileOp {
  Open,
  Delete,
  Access,
  Read,
  Write,
  Truncate,
  Sync,
  FileSize,
  Lock,
  Unlock,
  CheckLock,
  ShmMap,
  ShmLock
};

enum class Failing {
  Glitch,   // only the Nth operation fails
  DiskGone  // the Nth and every one after it
};

enum class Flavour {
  IoError,  // every failing operation reports its I/O error (a lock: SQLITE_BUSY)
  DiskFull  // the Nth operation fails as IoError, a write with SQLITE_FULL; after it, writes alone
};

class FaultyVfs {
 public:
  // Registers the VFS as SQLite's default; once per process, before any database opens.
  static void install();
  // Counts from zero again; the `n`th operation from now fails (none when n is 0).
  static void arm(int n, Failing failing = Failing::Glitch, Flavour flavour = Flavour::IoError);
  // Stops failing; the count goes on.
  static void disarm();
  // Operations since the last arm().
  static int count();
  // How many operations failed since the last arm().
  static int failed();
  // The operation made at `n` since the last arm() (1-based), as "write history.sqlite-wal".
  static QString operation(int n);
  static FileOp kindOf(int n);
  // While held, every sync waits (a disk that takes its time), on whichever thread made it.
  static void holdSyncs(bool held);
  // How many syncs wait now.
  static int syncsHeld();
};

const char* nameOf(FileOp op);

}  // namespace murko::testing
