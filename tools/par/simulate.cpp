#include "simulate.h"

#include <cmath>
#include <limits>

#include "core/series.h"
#include "core/spin.h"

namespace murko::par {

namespace {
// Welford's running mean and variance: no cancellation over billions of samples.
struct Moments {
  std::int64_t n = 0;
  long double mean = 0;
  long double m2 = 0;
  void add(long double x) {
    ++n;
    const long double delta = x - mean;
    mean += delta / n;
    m2 += delta * (x - mean);
  }
  Estimate estimate() const {
    if (n < 2) return {static_cast<double>(mean), 0};
    return {static_cast<double>(mean), static_cast<double>(1.959963984540054L * std::sqrt(m2 / (n - 1) / n))};
  }
};
// The largest freespinstotal from which a further award still fits in 16 bits.
constexpr int kCounterRoom = std::numeric_limits<std::int16_t>::max() - (freeSpinsAwarded(5) + 1);
}  // namespace

double Simulation::hitFrequency() const { return spins ? static_cast<double>(hits) / static_cast<double>(spins) : 0; }
double Simulation::triggerFrequency() const {
  return spins ? static_cast<double>(series) / static_cast<double>(spins) : 0;
}
double Simulation::freespinsPerAward() const {
  return series ? static_cast<double>(freeSpins) / static_cast<double>(series) : 0;
}

int endOfSpin(Machine& m) {
  const int awarded = bookSeriesSpin(m);
  if (awarded > 0) m.freespinmode = kTrue;
  completeSeries(m);
  return awarded;
}

Simulation simulate(std::int64_t spins, int lines, int machinepay, RandomSource& rng) {
  Machine m;
  m.linesplayed = static_cast<std::int16_t>(lines);
  m.betperline = 1;
  m.machinepay = static_cast<std::int16_t>(machinepay);
  const long double stake = m.stake();

  Simulation out;
  out.lines = lines;
  out.machinepay = machinepay;
  Moments base, free, total, perFreeSpin;
  for (std::int64_t spin = 0; spin < spins; ++spin) {
    playSpin(m, rng);
    const std::int32_t baseWin = m.spinwin;
    out.hits += baseWin > 0;
    std::int64_t seriesWin = 0;
    if (endOfSpin(m) > 0) ++out.series;
    while (m.inFreeSpins()) {
      if (m.freespinstotal > kCounterRoom) {
        ++out.cutSeries;
        m.freespinmode = kFalse;
        break;
      }
      playSpin(m, rng);
      seriesWin += m.spinwin;
      perFreeSpin.add(m.spinwin / stake);
      ++out.freeSpins;
      endOfSpin(m);
    }
    takeSeries(m);
    base.add(baseWin / stake);
    free.add(seriesWin / stake);
    total.add((baseWin + seriesWin) / stake);
  }
  out.spins = spins;
  out.baseReturn = base.estimate();
  out.freespinReturn = free.estimate();
  out.totalReturn = total.estimate();
  out.freeSpinWin = perFreeSpin.estimate();
  return out;
}

}  // namespace murko::par
