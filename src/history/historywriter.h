#pragma once
// Writing the history: what a save adds to it, and what loading a player undoes when the
// history is a save ahead of the players' store. Each is one transaction.
#include <QSqlDatabase>

#include <map>
#include <optional>

#include "game/events.h"
#include "history/gamerecord.h"

namespace murko::history {

// Games kept per slot: counted once, then kept up by the writes that add and prune them.
using KeptCounts = std::map<int, int>;
std::optional<int> keptGames(const QSqlDatabase& db, int slot, KeptCounts& kept);

// Writes what is new in the game for the save standing at `mark`, pruning the oldest games
// past kGamesKept. False when the database failed; the game is then as it was.
bool writeGame(QSqlDatabase& db, GameRecord& game, const BooksMark& mark, KeptCounts& kept);
// Undoes the slot's writes of saves the store never got and settles its last game. While the
// store still holds its series, that game is left in play for `inFlight` to resume; with no
// `inFlight` (the series went on in a game of its own meanwhile) it is closed. False when the
// database failed.
bool reconcileWrites(QSqlDatabase& db, int slot, const BooksMark& store, KeptCounts& kept,
                     std::optional<GameRecord>* inFlight);
bool clearGames(const QSqlDatabase& db, int slot, KeptCounts& kept);
// The slot's game `id` (its newest game when none) as it stood at its write for the save at
// `store`; `game` is none when it has no write of that save. Reads only: another program may
// hold the file. False when the database failed.
bool gameAtSave(const QSqlDatabase& db, int slot, std::optional<std::int64_t> id, const BooksMark& store,
                std::optional<GameRecord>& game);

// How far the file has a game: its id there and how many writes made it.
struct WrittenGame {
  std::int64_t id = 0;
  int writes = 0;
};
// The game by its id, or, for one with none in the file yet, by its slot, start and stake;
// `found` is none when it is not there. False when the database failed.
bool writtenGame(const QSqlDatabase& db, const GameRecord& game, std::optional<WrittenGame>& found);

}  // namespace murko::history
