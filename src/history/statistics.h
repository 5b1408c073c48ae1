#pragma once
// The statistics page's figures, from every kept game of a player: plain arithmetic that the
// page only shows. A game is a paid spin with its free spins and its gamble; the page says
// what each figure counts, in the same words as the comments here.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "history/gamerecord.h"

namespace murko::history {

struct Figures {
  int games = 0;
  std::int64_t staked = 0;
  std::int64_t won = 0;  // what the games paid, gambles settled
  double actualReturn = 0;
  std::optional<double> theoreticalReturn;
  // Half the width of the 95% band around the theoretical return: empty while the session is
  // too short for one (see gamesForBand).
  std::optional<double> band;
  // While there is no band: about how many games like these the band needs.
  std::optional<int> gamesForBand;
  double hitFrequency = 0;       // games that paid anything
  int series = 0;                // games with a free-spin series
  std::int64_t biggestWin = 0;   // the most one game paid
  int longestRunWithoutWin = 0;  // the most games in a row that paid nothing
};

// One game of the machine (a paid spin and its whole series) as a return on its stake.
struct GameOdds {
  double mean = 0;
  double deviation = 0;
};
// The odds of a game at a lines setting and payout level.
using MachineOdds = std::function<std::optional<GameOdds>(int linesplayed, int machinepay)>;
Figures figuresOf(const std::vector<GameSummary>& games, const MachineOdds& odds);
// The core's exact enumeration, counted once.
MachineOdds machineOdds();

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

// The band's ends as the page shows them.
struct BandEnds {
  double low = 0;
  double high = 0;
};
std::optional<BandEnds> bandEnds(const Figures& f);

// Where the player's return stands against the band around the machine's.
enum class Verdict { NoGames, TooFewGames, AboveBand, BelowBand, InsideBand };
Verdict verdictOf(const Figures& f);

}  // namespace murko::history
