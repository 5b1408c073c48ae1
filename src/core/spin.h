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

// One paying line of a spin, at the bet per line and before any free-spin multiplier.
struct LineWin {
  int line = 0;
  Symbol symbol = Symbol::Nine;
  int run = 0;
  std::int32_t pay = 0;
  friend bool operator==(const LineWin&, const LineWin&) = default;
};

// A spin's outcome: what the reels drew and what the evaluation paid for it. The spin hands it
// to the rooms that show it.
struct SpinOutcome {
  // The draw: the ten per-line code arrays by symbolIndex (reel 1 sets, reels 2 to 5 add their
  // code; the wild adds to all ten), and the window cells of the Moons and Devils in view.
  std::array<LineArray, kLineSymbolCount> linecodes{};
  ReelArray scattercell{};
  ReelArray wildcell{};
  std::int16_t scattercount = 0;
  // The evaluation: each paying line's number in winline and its run in linecount (0 for a
  // line that pays nothing), every line pay it counted (a line may pay for more than one
  // symbol when Devils stand in), the scatter pay.
  LineArray winline{};
  LineArray linecount{};
  std::vector<LineWin> lineWins;
  std::int32_t scatterWin = 0;
  // A free spin's multiplier and the badge picture drawn with it; 1 and 0 outside free spins.
  std::int16_t multiplier = 1;
  std::int16_t badge = 0;
  // The spin's whole win, the multiplier applied.
  std::int32_t win = 0;

  LineArray& lineCodes(Symbol s) { return linecodes[symbolIndex(s)]; }
  const LineArray& lineCodes(Symbol s) const { return linecodes[symbolIndex(s)]; }
  bool wildInView() const;
};

// The outcome cleared for the next draw.
void clearOutcome(SpinOutcome& o);

// A stop uniform over 1..22.
Stop drawStop(RandomSource& rng);

// One reel procedure's draw with its stop given: the reel's stop and strip offset, and the
// reel's part of the outcome (line codes, scatters, wilds).
void drawReel(Machine& m, SpinOutcome& o, Reel reel, Stop stop);

// The evaluation at the machine's bet and lines: the scatter pay and lines 1..linesplayed
// into winline, linecount, lineWins and win.
void evaluate(const Machine& m, SpinOutcome& o);

// The scatter pay of the outcome drawn: the count's multiple of the stake.
std::int32_t scatterPay(const Machine& m, const SpinOutcome& o);

// The multiplier draw of a free spin: 10, 5, 3 or 2 with chances 1, 4, 9 and 11 in 25,
// and 1 when no wild is in view (the badge picture keeps the drawn value).
void freespinbusiness(SpinOutcome& o, RandomSource& rng);

// Booking and payout regulation after the evaluation. Outside free spins the stake is
// charged and the statistics booked; in free spins the multiplier is drawn and applied.
// A win above twice the stake stands only on a 1-in-machinepay draw; otherwise the
// booking is undone for a replay. Returns whether it stands.
bool bookAndRegulate(Machine& m, SpinOutcome& o, RandomSource& rng);

// The whole spin without a screen: draws and replays until a result stands, left in `o`.
// Returns the number of replays.
int playSpin(Machine& m, SpinOutcome& o, RandomSource& rng);

// The outcome of given stops, drawn and evaluated without booking: into `o`, whose storage a
// caller going through many outcomes keeps, or as a value.
void setOutcome(Machine& m, SpinOutcome& o, const std::int16_t (&stops)[kReels]);
SpinOutcome setOutcome(Machine& m, const std::int16_t (&stops)[kReels]);

// Whether the payout regulation may replay the outcome (a win above twice the stake).
bool mayBeReplayed(const Machine& m, const SpinOutcome& o);

}  // namespace murko
