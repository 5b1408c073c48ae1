#pragma once
// Monte Carlo play through the machine itself: base spins and whole free-spin series,
// booked and counted as the game books and counts them.
#include <cstdint>
#include <functional>

#include "core/machine.h"
#include "core/spin.h"
#include "core/random.h"

namespace murko::par {

// A sample mean and the half-width of its 95% confidence interval.
struct Estimate {
  double mean = 0;
  double halfWidth = 0;
  double low() const { return mean - halfWidth; }
  double high() const { return mean + halfWidth; }
};

struct Simulation {
  int lines = 0;
  int machinepay = 0;
  std::int64_t spins = 0;      // kept base spins
  std::int64_t hits = 0;       // base spins that won anything
  std::int64_t series = 0;     // series awarded by a base spin
  std::int64_t freeSpins = 0;  // kept free spins, over all series
  // Series cut short because their count would no longer fit the game's 16-bit counter:
  // only where a free spin awards a spin or more on average, and the series may never end.
  std::int64_t cutSeries = 0;
  // Per base spin, over the stake; a series counts with the base spin that awarded it.
  Estimate baseReturn, freespinReturn, totalReturn;
  Estimate freeSpinWin;  // per kept free spin, over the stake
  // The standard deviation of one game's return (a base spin and its series), with the 95%
  // interval of that estimate from the sample's fourth moment.
  Estimate gameDeviation;
  double hitFrequency() const;
  double triggerFrequency() const;
  double freespinsPerAward() const;
};

// One game: a paid spin and the whole series it awards. Returns what the spins won; the
// base spin's own win goes to `baseWin`, and the free spins played are added to `freeSpins`.
// A series whose count would outgrow the game's 16-bit counter is cut there (`cut` set).
struct Game {
  std::int64_t win = 0;
  std::int64_t baseWin = 0;
  std::int64_t freeSpins = 0;
  bool awarded = false;
  bool cut = false;
};
// `eachFreeSpin`, when given, hears each free spin's win.
Game playGame(Machine& m, RandomSource& rng, const std::function<void(std::int32_t)>& eachFreeSpin = {});

// `spins` base spins at `lines` lines, 1 credit per line.
Simulation simulate(std::int64_t spins, int lines, int machinepay, RandomSource& rng);

// The end of a kept spin: 3 or more scatters award N = 10, 20 or 30 free spins
// (freespinstotal grows by N + 1 and free-spin mode starts); in free-spin mode the spin is
// counted in freespinsplayed, and a spin without an award that brings it to freespinstotal
// completes the series. Returns N, or 0.
int endOfSpin(Machine& m, const SpinOutcome& o);

}  // namespace murko::par
