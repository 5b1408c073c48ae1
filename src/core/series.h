#pragma once
// A free-spin series as the machine keeps it: the award, the end of each spin in a series
// with its completion, and the take. The game screen and the math tool both run a series
// through these; neither keeps its own copy of the rules.
#include "core/machine.h"

namespace murko {

// The count shown as remaining: freespinstotal - 1 - freespinsplayed.
int freeSpinsRemaining(const Machine& m);

// A series is owed to the player: running, or complete and not yet taken.
bool seriesOwed(const Machine& m);

// The longest series play reaches, in freespinstotal. A free spin awards more spins about
// once in fifty, some twelve spins on average, so each round of awards adds about a quarter
// of the one before: a series passes a hundred spins about once in a million, and a
// thousand far less often than once in 10^20. A stored series beyond this did not come from
// play, and is settled rather than played for hours.
inline constexpr std::int16_t kLongestSeries = 1000;

// A series as stored (total, played, win, bet per line, lines) that the game can play on:
// counters within what play reaches, a bet and lines the game offers, a win of 0 or more.
bool seriesResumable(std::int32_t total, std::int32_t played, std::int32_t win, std::int32_t bet,
                     std::int32_t lines);

// The most one spin can win at this bet and lines: every played line at the top line pay,
// with the top scatter pay, times the multiplier.
std::int64_t largestSpinWin(std::int32_t betperline, std::int32_t lines, int multiplier);

// Whether the credit and the statistics can take the largest win the next spin could bring
// (in free spins with the largest multiplier, beside the series total so far). A spin that
// fails this is not played: a win that could not be credited would vanish.
bool roomForNextWin(const Machine& m);

}  // namespace murko
