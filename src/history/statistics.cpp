#include "history/statistics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/par.h"

namespace murko::history {

MachineOdds machineOdds() {
  return [](int linesplayed, int machinepay) -> std::optional<GameOdds> {
    int setting = -1;
    for (int i = 0; i < par::kSettings; ++i)
      if (kLinesPlayed[i] == linesplayed) setting = i;
    if (setting < 0) return std::nullopt;
    // Payout levels 3..5; a game played with no level set was played at the top one.
    const int level = std::clamp(machinepay, 1, 5);
    static std::array<std::array<std::optional<std::optional<GameOdds>>, 6>, par::kSettings> known{};
    auto& cached = known[setting][level];
    if (!cached) {
      const par::SettingReport r = par::reportFor(par::exactAggregates(), setting, level);
      cached = r.totalReturn && r.gameDeviation ? std::optional(GameOdds{*r.totalReturn, *r.gameDeviation})
                                                : std::nullopt;
    }
    return *cached;
  };
}

Figures figuresOf(const std::vector<GameSummary>& games, const MachineOdds& odds) {
  Figures f;
  f.games = static_cast<int>(games.size());
  // The expected win and its variance, game by game: games are independent, so a session's
  // variance is the sum of its games' (stake^2 times the variance of a game's return at its
  // setting), and a gamble bet adds its own (a fair bet of s: s^2 on a colour, 3 s^2 on a suit).
  double expected = 0, variance = 0;
  bool allKnown = true;
  int hits = 0, run = 0;
  for (const GameSummary& g : games) {
    f.staked += g.stake;
    f.won += g.won;
    if (g.series) ++f.series;
    f.biggestWin = std::max(f.biggestWin, g.won);
    if (g.won > 0) {
      ++hits;
      run = 0;
    } else {
      f.longestRunWithoutWin = std::max(f.longestRunWithoutWin, ++run);
    }
    variance += g.gambleVariance;
    if (g.stake <= 0) continue;  // a series resumed without its paid spin: nothing to expect
    const std::optional<GameOdds> game = odds ? odds(g.linesplayed, g.machinepay) : std::nullopt;
    if (!game) {
      allKnown = false;
      continue;
    }
    const double stake = g.stake;
    expected += game->mean * stake;
    variance += game->deviation * game->deviation * stake * stake;
  }
  if (f.games == 0) return f;
  f.hitFrequency = double(hits) / f.games;
  if (f.staked > 0) f.actualReturn = double(f.won) / double(f.staked);
  if (!allKnown || f.staked <= 0) return f;
  const double staked = double(f.staked);
  const double machine = expected / staked;
  const double half = par::kNormal95 * std::sqrt(variance) / staked;
  f.theoreticalReturn = machine;
  // The band is the normal curve's 95% range. While it would reach below a return of nothing,
  // the curve plainly does not describe the session (it gives real chances to returns that
  // cannot happen: a few big wins or series still decide it), so there is no band yet. The
  // half-width shrinks as 1/sqrt(games): games like these need this many times more.
  if (half < machine) {
    f.band = half;
  } else {
    const double needed = double(f.games) * (half / machine) * (half / machine);
    f.gamesForBand = static_cast<int>(std::min(std::floor(needed) + 1, 1e9));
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
  return BandEnds{*f.theoreticalReturn - *f.band, *f.theoreticalReturn + *f.band};
}

Verdict verdictOf(const Figures& f) {
  if (!f.theoreticalReturn || !f.band) return f.games == 0 ? Verdict::NoGames : Verdict::TooFewGames;
  if (f.actualReturn > *f.theoreticalReturn + *f.band) return Verdict::AboveBand;
  if (f.actualReturn < *f.theoreticalReturn - *f.band) return Verdict::BelowBand;
  return Verdict::InsideBand;
}

}  // namespace murko::history
