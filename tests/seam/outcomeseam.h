#pragma once
// The outcome seam of the test build `murko-test`: the real game, but its draws come first
// from a file of numbers, so end-to-end tests can force a spin, a series or a card. The
// installed `murko` is built without this file and has no way to choose its outcomes.
#include "core/machine.h"
#include "core/random.h"

namespace murko::seam {

// MURKO_TEST_OUTCOMES names a file of whitespace-separated draws (stops, regulation draws,
// multipliers, cards, in the order the game asks for them), replayed before the fallback.
// MURKO_TEST_SEED, when set, makes the fallback reproducible; MURKO_TEST_MOONS=p makes it
// show a Moon on a reel p times in a hundred outside free spins.
RandomSource& outcomes();
// The Moon bias of MURKO_TEST_MOONS leaves the free spins of this machine unbiased.
void watchFreeSpins(const Machine& machine);

}  // namespace murko::seam
