#pragma once
// Reading the history: the queries recall, the statistics and the reconciling read games with.
#include <QSqlDatabase>

#include <cstdint>
#include <optional>
#include <vector>

#include "history/gamerecord.h"

namespace murko::history {

// A game with its spins and bets; none when there is no such game.
std::optional<GameRecord> readGame(const QSqlDatabase& db, std::int64_t id);
// The slot's newest games, newest first, with their spins and bets.
std::vector<GameRecord> readLastGames(const QSqlDatabase& db, int slot, int count);
// Every kept game of the slot, oldest first.
std::vector<GameSummary> readSummaries(const QSqlDatabase& db, int slot);
// The same from the history's file, read on a connection of the calling thread's own: a worker
// reads them while the game's connection goes on writing.
std::vector<GameSummary> readSummaries(const QString& file, int slot);

}  // namespace murko::history
