#pragma once
// The statistics page's figures, from every kept game of a player: plain arithmetic that the
// page only shows.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "history/gamerecord.h"

namespace murko::history {

struct Figures {
  int games = 0;
  std::int64_t staked = 0;
  std::int64_t won = 0;
  double actualReturn = 0;
  std::optional<double> theoreticalReturn;
  std::optional<double> band;  // half the width of the 95% band around the theoretical return
  double hitFrequency = 0;
  int series = 0;
  std::int64_t biggestWin = 0;
  int longestRunWithoutWin = 0;
};

// The exact return of a lines setting at a payout level, as a fraction of the stake.
using ExactReturn = std::function<std::optional<double>(int linesplayed, int machinepay)>;
Figures figuresOf(const std::vector<GameSummary>& games, const ExactReturn& exact);
// The core's exact enumeration, counted once.
ExactReturn machineReturn();

// The chart's line: what the player had gained or lost (won less staked) since the first kept
// game began, 0 then once after each game; and where credit was bought between two games,
// at the point between them, so that buying never shows as a win.
struct BoughtMark {
  std::size_t at = 0;
  std::int64_t amount = 0;
};
struct GainSeries {
  std::vector<std::int64_t> gain;
  std::vector<BoughtMark> bought;
};
GainSeries gainSeries(const std::vector<GameSummary>& games);

// The band's ends as the page shows them: a return is never below nothing.
struct BandEnds {
  double low = 0;
  double high = 0;
};
std::optional<BandEnds> bandEnds(const Figures& f);

// Where the player's return stands against the band around the machine's.
enum class Verdict { NoGames, TooFewGames, AboveBand, BelowBand, InsideBand };
Verdict verdictOf(const Figures& f);

}  // namespace murko::history
