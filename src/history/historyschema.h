#pragma once
// The history's schema and its migration. A file carries its version in SQLite's user_version
// and is brought up to this game's version in place, one step at a time.
#include <QSqlDatabase>

namespace murko::history {

// Readable whole, writable, in WAL mode and brought up to our schema: false for a file to set
// aside (the reason is in the log).
bool readyForUse(QSqlDatabase& db);

}  // namespace murko::history
