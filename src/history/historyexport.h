#pragma once
// The history as CSV: one row per game, oldest first, with a header row.
#include <QSqlDatabase>

class QIODevice;

namespace murko::history {

bool writeCsv(const QSqlDatabase& db, int slot, QIODevice& out);

}  // namespace murko::history
