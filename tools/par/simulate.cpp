/*
 * Runs Monte Carlo play on a single Machine. simulate sets lines, bet and machinepay, then calls
 * playGame once per base spin. playGame plays the paid spin and each free spin of its series,
 * booking every spin through endOfSpin, and closes with takeSeries. Each game's base, series and
 * total wins, divided by the stake, feed running-moment accumulators, and a callback feeds each
 * free spin's win to a fourth.
 */
#include "simulate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/par.h"
#include "core/series.h"
#include "core/spin.h"

namespace murko::par {

namespace {
// Running central moments (Welford's, carried to the fourth): no cancellation over billions
// of samples.
struct Moments {
  std::int64_t n = 0;
  long double mean = 0;
  long double m2 = 0, m3 = 0, m4 = 0;
  void add(long double x) {
    // Here n is bumped first, so before is the old count. For samples x then x+d: the first leaves
    // m2 at 0, and the second gives step d/2 and term d²/2, so the variance m2/(n-1) is d²/2.
    const long double before = static_cast<long double>(n++);
    const long double count = static_cast<long double>(n);
    const long double delta = x - mean, step = delta / count, step2 = step * step;
    const long double term = delta * step * before;
    mean += step;
    m4 += term * step2 * (count * count - 3 * count + 3) + 6 * step2 * m2 - 4 * step * m3;
    m3 += term * step * (count - 2) - 3 * step * m2;
    m2 += term;
  }
  Estimate estimate() const {
    if (n < 2) return {static_cast<double>(mean), 0};
    return {static_cast<double>(mean), static_cast<double>(kNormal95 * std::sqrt(m2 / (n - 1) / n))};
  }
  // The sample standard deviation; its interval from the variance's own standard error,
  // sqrt((m4 - s^4) / n), carried to the deviation by s' = s^2' / 2s.
  Estimate deviation() const {
    if (n < 2) return {};
    const long double variance = m2 / (n - 1), s = std::sqrt(variance);
    // With few samples m4/n can fall below variance², so the difference is clamped at zero to keep
    // the root real.
    const long double spreadOfVariance = std::sqrt(std::max(0.0L, m4 / n - variance * variance) / n);
    // A zero deviation would divide by zero, so its interval is 0.
    return {static_cast<double>(s), static_cast<double>(s > 0 ? kNormal95 * spreadOfVariance / (2 * s) : 0)};
  }
};
// The largest freespinstotal from which a further award still fits in 16 bits.
constexpr int kCounterRoom = std::numeric_limits<std::int16_t>::max() - (freeSpinsAwarded(5) + 1);
}  // namespace

// With no spins or no series these ratios return 0 instead of dividing by zero.
double Simulation::hitFrequency() const { return spins ? static_cast<double>(hits) / static_cast<double>(spins) : 0; }
double Simulation::triggerFrequency() const {
  return spins ? static_cast<double>(series) / static_cast<double>(spins) : 0;
}
double Simulation::freespinsPerAward() const {
  return series ? static_cast<double>(freeSpins) / static_cast<double>(series) : 0;
}

int endOfSpin(Machine& m, const SpinOutcome& o) {
  // The spin is booked first; only when that booking yields an award does the series start, and
  // completion is checked after both.
  const int awarded = m.bookSeriesSpin(o.scattercount);
  if (awarded > 0) m.startSeries();
  m.completeSeries(o.scattercount);
  return awarded;
}

Game playGame(Machine& m, RandomSource& rng, const std::function<void(std::int32_t)>& eachFreeSpin) {
  Game game;
  SpinOutcome o;
  playSpin(m, o, rng);
  game.baseWin = m.spinwin();
  game.win = m.spinwin();
  // Only the base spin's award counts as a trigger; awards inside the series just lengthen it.
  game.awarded = endOfSpin(m, o) > 0;
  while (m.inFreeSpins()) {
    // Checked before each free spin, so even a largest award plus one still fits the 16-bit total.
    if (m.freespinstotal() > kCounterRoom) {
      game.cut = true;
      m.stopSeries();
      break;
    }
    playSpin(m, o, rng);
    game.win += m.spinwin();
    ++game.freeSpins;
    if (eachFreeSpin) eachFreeSpin(m.spinwin());
    endOfSpin(m, o);
  }
  m.takeSeries();
  return game;
}

Simulation simulate(std::int64_t spins, int lines, int machinepay, RandomSource& rng) {
  Machine m;
  m.setLinesPlayed(static_cast<std::int16_t>(lines));
  m.setBetPerLine(1);
  m.setMachinePay(static_cast<std::int16_t>(machinepay));
  const long double stake = m.stake();

  Simulation out;
  out.lines = lines;
  out.machinepay = machinepay;
  Moments base, free, total, perFreeSpin;
  for (std::int64_t spin = 0; spin < spins; ++spin) {
    // The callback captures perFreeSpin and stake by reference, so each free spin's win lands in
    // that accumulator during the game.
    const Game game = playGame(m, rng, [&](std::int32_t win) { perFreeSpin.add(win / stake); });
    out.hits += game.baseWin > 0;
    out.series += game.awarded;
    out.cutSeries += game.cut;
    out.freeSpins += game.freeSpins;
    const std::int64_t seriesWin = game.win - game.baseWin;
    base.add(game.baseWin / stake);
    free.add(seriesWin / stake);
    total.add(game.win / stake);
  }
  out.spins = spins;
  out.baseReturn = base.estimate();
  out.freespinReturn = free.estimate();
  out.totalReturn = total.estimate();
  out.freeSpinWin = perFreeSpin.estimate();
  out.gameDeviation = total.deviation();
  return out;
}

}  // namespace murko::par
