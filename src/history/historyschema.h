#pragma once
// The history's schema and its migration. A file carries its version in SQLite's user_version
// and is brought up to this game's version in place, one step at a time.
#include <QSqlDatabase>

namespace murko::history {

// Ours (or empty), of this version or an earlier one, readable whole, writable, in WAL mode
// and brought up to our schema. False when not: for a file to set aside the reason is in the
// log; a database busy or a disk full shows in lastFailure() instead. The whole file is read
// once: `checkedWhole` says it passed, so that opening again after a wait does not read it again.
bool readyForUse(QSqlDatabase& db, bool& checkedWhole);

}  // namespace murko::history
