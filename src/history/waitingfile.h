#pragma once
// What waits for a history file another program holds, kept beside it ("<history>.waiting") so
// that a kill or a power cut loses none of it: written whole and atomically each time it
// changes, read back by the next run. A version number and a checksum tell a file this game
// can read from one it cannot.
#include <QString>

#include <deque>
#include <optional>

#include "history/historystore.h"

namespace murko::history {

using WaitingCalls = std::deque<HistoryStore::Pending>;

QString waitingFileName(const QString& historyFile);

// False when it could not be written; the file is then as it was.
bool saveWaiting(const QString& file, const WaitingCalls& calls);

// What a run left: nothing when there is no file; none, with `why` for the log, when the file
// is damaged or of a later version.
std::optional<WaitingCalls> loadWaiting(const QString& file, QString& why);

}  // namespace murko::history
