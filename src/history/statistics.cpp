#include "history/statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/par.h"

namespace murko::history {

ExactReturn machineReturn() {
  return [](int linesplayed, int machinepay) -> std::optional<double> {
    int setting = -1;
    for (int i = 0; i < par::kSettings; ++i)
      if (kLinesPlayed[i] == linesplayed) setting = i;
    if (setting < 0) return std::nullopt;
    // Payout levels 3..5; a game played with no level set was played at the top one.
    const int level = std::clamp(machinepay, 1, 5);
    static std::array<std::array<std::optional<std::optional<double>>, 6>, par::kSettings> known{};
    auto& cached = known[setting][level];
    if (!cached) cached = par::reportFor(par::exactAggregates(), setting, level).totalReturn;
    return *cached;
  };
}

Figures figuresOf(const std::vector<GameSummary>& games, const ExactReturn& exact) {
  Figures f;
  f.games = static_cast<int>(games.size());
  double expected = 0, sumSquaredStakes = 0;
  bool allKnown = true;
  std::vector<std::pair<double, double>> returns;  // each game's return and its exact return
  returns.reserve(games.size());
  int hits = 0, run = 0;
  for (const GameSummary& g : games) {
    f.staked += g.stake;
    f.won += g.won;
    if (g.series) ++f.series;
    f.biggestWin = std::max(f.biggestWin, g.won);
    if (g.spinsWon > 0) {
      ++hits;
      run = 0;
    } else {
      f.longestRunWithoutWin = std::max(f.longestRunWithoutWin, ++run);
    }
    const std::optional<double> rtp = exact ? exact(g.linesplayed, g.machinepay) : std::nullopt;
    if (!rtp || g.stake <= 0) {
      allKnown = allKnown && g.stake <= 0;
      continue;
    }
    expected += *rtp * g.stake;
    sumSquaredStakes += double(g.stake) * g.stake;
    returns.emplace_back(double(g.won) / g.stake, *rtp);
  }
  if (f.games == 0) return f;
  f.hitFrequency = double(hits) / f.games;
  if (f.staked > 0) f.actualReturn = double(f.won) / double(f.staked);
  if (allKnown && f.staked > 0) {
    f.theoreticalReturn = expected / double(f.staked);
    // The spread of one game's return about the machine's, as these games show it; the band is
    // the range the player's total return falls in 95 times in 100 with this many games.
    if (returns.size() >= 2) {
      double spread = 0;
      for (const auto& [r, rtp] : returns) spread += (r - rtp) * (r - rtp);
      spread /= double(returns.size() - 1);
      f.band = 1.96 * std::sqrt(spread * sumSquaredStakes) / double(f.staked);
    }
  }
  return f;
}

GainSeries gainSeries(const std::vector<GameSummary>& games) {
  GainSeries series;
  if (games.empty()) return series;
  series.gain.reserve(games.size() + 1);
  series.gain.push_back(0);
  for (std::size_t i = 0; i < games.size(); ++i) {
    const GameSummary& g = games[i];
    if (i > 0 && g.creditBefore && games[i - 1].creditAfter && *g.creditBefore > *games[i - 1].creditAfter)
      series.bought.push_back({i, *g.creditBefore - *games[i - 1].creditAfter});
    series.gain.push_back(series.gain.back() + g.won - g.stake);
  }
  return series;
}

std::optional<BandEnds> bandEnds(const Figures& f) {
  if (!f.theoreticalReturn || !f.band) return std::nullopt;
  return BandEnds{std::max(0.0, *f.theoreticalReturn - *f.band), *f.theoreticalReturn + *f.band};
}

Verdict verdictOf(const Figures& f) {
  if (!f.theoreticalReturn || !f.band) return f.games == 0 ? Verdict::NoGames : Verdict::TooFewGames;
  if (f.actualReturn > *f.theoreticalReturn + *f.band) return Verdict::AboveBand;
  if (f.actualReturn < *f.theoreticalReturn - *f.band) return Verdict::BelowBand;
  return Verdict::InsideBand;
}

}  // namespace murko::history
