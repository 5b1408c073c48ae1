#pragma once
// A spin of the machine: the draw of the five reels, the evaluation of lines and
// scatters, the booking and the payout regulation. The game screen runs these steps
// one by one with its own screen work in between; the math tool and the tests call
// them directly or through playSpin.
#include <cstdint>
#include <vector>

#include "core/machine.h"
#include "core/random.h"

namespace murko {

// The records of the last outcome cleared: scattercell, wildcell, scattercount and
// the ten per-line code arrays.
void clearOutcome(Machine& m);

// A stop uniform over 1..22.
Stop drawStop(RandomSource& rng);

// One reel procedure's draw with its stop given: the strip offset, the per-line code
// arrays (reel 1 sets, reels 2 to 5 add their code; the wild adds to all ten arrays),
// scattercount, scattercell and wildcell.
void drawReel(Machine& m, Reel reel, Stop stop);

// One paying line of a spin, at the bet per line and before any free-spin multiplier.
struct LineWin {
  int line = 0;
  Symbol symbol = Symbol::Nine;
  int run = 0;
  std::int32_t pay = 0;
  friend bool operator==(const LineWin&, const LineWin&) = default;
};

// The evaluation: spinwin from scatters and lines 1..linesplayed, winline, linecount, countstep.
// With `wins`, every line pay it counts is listed there too (a line may pay for more than one
// symbol when Devils stand in).
void evaluate(Machine& m, std::vector<LineWin>* wins = nullptr);

// The scatter pay of the outcome drawn: the count's multiple of the stake.
std::int32_t scatterPay(const Machine& m);

// The multiplier draw of a free spin: 10, 5, 3 or 2 with chances 1, 4, 9 and 11 in 25,
// and 1 when no wild is in view (the badge picture keeps the drawn value).
void freespinbusiness(Machine& m, RandomSource& rng);

// Booking and payout regulation after the evaluation. Outside free spins the stake is
// charged and the statistics booked; in free spins the multiplier is drawn and applied.
// A win above twice the stake stands only on a 1-in-machinepay draw; otherwise the
// booking is undone and the result cleared for a replay. Returns whether it stands.
bool bookAndRegulate(Machine& m, RandomSource& rng);

// The whole spin without a screen: draws and replays until a result stands.
// Returns the number of replays.
int playSpin(Machine& m, RandomSource& rng);

// The outcome of given stops, drawn and evaluated without booking.
void setOutcome(Machine& m, const std::int16_t (&stops)[kReels]);

// Whether the payout regulation may replay the current result (a win above twice the stake).
bool mayBeReplayed(const Machine& m);

}  // namespace murko
