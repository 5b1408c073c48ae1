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
  std::vector<std::int64_t> credit;  // the credit after each game whose start is known
};

// The exact return of a lines setting at a payout level, as a fraction of the stake.
using ExactReturn = std::function<std::optional<double>(int linesplayed, int machinepay)>;
Figures figuresOf(const std::vector<GameSummary>& games, const ExactReturn& exact);
// The core's exact enumeration, counted once.
ExactReturn machineReturn();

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
