#pragma once
// The history as CSV: one row per game, oldest first, with a header row.
#include <QSqlDatabase>

#include <cstdint>
#include <map>

#include "history/gamerecord.h"

class QIODevice;

namespace murko::history {

// `waiting`: games not yet in the file (a stand-in id below zero) or newer there, by id; they
// take their place in the file's rows, and those not in it come last. With no `db` (the file
// unreadable, or its games being cleared) only they are written.
bool writeCsv(const QSqlDatabase* db, int slot, const std::map<std::int64_t, const GameRecord*>& waiting,
              QIODevice& out);

}  // namespace murko::history
