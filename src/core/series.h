#pragma once
// A free-spin series as the machine keeps it: the award, the end of each spin in a series
// with its completion, and the take. The game screen and the math tool both run a series
// through these; neither keeps its own copy of the rules.
#include "core/machine.h"

namespace murko {

// Books a kept spin into the series, as soon as its result stands, so that a save at any
// later moment finds the series whole. An award (three or more scatters) adds the spin's win
// to the series total, counts in howmanyspins and grows freespinstotal by N + 1; a spin of a
// running series without an award adds its win; the spin is counted in freespinsplayed when
// it awards or a series runs. freespinmode is left alone: the screen starts the series after
// its announcement. Returns N (10, 20 or 30), or 0.
int bookSeriesSpin(Machine& m);

// The end of a spin in free-spin mode: a spin without an award that has brought
// freespinsplayed to freespinstotal completes the series (freespinmode false). True then.
bool completeSeries(Machine& m);

// The count shown as remaining: freespinstotal - 1 - freespinsplayed.
int freeSpinsRemaining(const Machine& m);

// A series is owed to the player: running, or complete and not yet taken.
bool seriesOwed(const Machine& m);

// The take: the series total goes to bank and to collectedwin, the counters start over.
// False, and nothing changed, when the credit could not hold it.
bool takeSeries(Machine& m);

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

// Ends a running series before its next spin, as its last spin would have: complete, and
// waiting for the take.
void endSeriesNow(Machine& m);

}  // namespace murko
