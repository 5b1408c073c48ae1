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
void takeSeries(Machine& m);

}  // namespace murko
