#pragma once
// How a game's fields are kept in the history's columns: a spin's stops, window and line wins
// as short texts, a game's state as a number.
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "history/gamerecord.h"

namespace murko::history {

// The columns a game is read back from, in the order recordOf takes them.
inline constexpr const char* kGameColumns =
    "id, slot, player, started, betperline, linesplayed, machinepay, credit_before, stake, gamble_stake, state,"
    " resumed, writes";

// SQL keeps an empty text apart from none (NULL); ours are never none.
QString text(const QString& value);

// A window as fifteen letters, a from the first symbol; stops and line wins as numbers.
QString windowText(const std::array<Symbol, kCells>& window);
std::array<Symbol, kCells> windowOf(const QString& text);
QString stopsText(const std::array<std::int16_t, kReels>& stops);
std::array<std::int16_t, kReels> stopsOf(const QString& text);
QString lineWinsText(const std::vector<LineWin>& wins);
std::vector<LineWin> lineWinsOf(const QString& text);

// A stored state; anything unknown is a game still in play.
GameState gameStateOf(int stored);

}  // namespace murko::history
