#pragma once
// The exact mathematics of the machine: every one of the 22^5 stop combinations counted
// once, with the payout regulation and the free-spin series worked out from the counts.
#include <array>
#include <cstdint>
#include <optional>

#include "core/tables.h"

namespace murko::par {

inline constexpr std::int64_t kCombinations = std::int64_t{kStops} * kStops * kStops * kStops * kStops;
// Outcomes of reels 1 to 3, the outer loops of the enumeration: prefix = ((s1-1)*22 + s2-1)*22 + s3-1.
inline constexpr int kPrefixes = kStops * kStops * kStops;
inline constexpr int kSettings = static_cast<int>(kLinesPlayed.size());
inline constexpr int kScatterCounts = 6;
// The normal curve's two-sided 95% point: every 95% figure of the game and the tools.
inline constexpr double kNormal95 = 1.959963984540054;

// The multipliers a win can carry, ascending: 1 (no wild in view) and the four of the draw.
inline constexpr std::array<int, 5> kMultipliers = {1, kMultiplierDraw[3].multiplier, kMultiplierDraw[2].multiplier,
                                                    kMultiplierDraw[1].multiplier, kMultiplierDraw[0].multiplier};
static_assert(kMultipliers[0] < kMultipliers[1] && kMultipliers[1] < kMultipliers[2] &&
              kMultipliers[2] < kMultipliers[3] && kMultipliers[3] < kMultipliers[4]);
// How many of kMultipliers make a win of w more than twice the stake: 0..5.
inline constexpr int kBins = static_cast<int>(kMultipliers.size()) + 1;

// Outcomes that share lines setting, wild in view, scattercount and bin: how many, how many
// of them win anything, and the sums of their wins, squared wins and cubed wins, at 1 credit
// per line. The powers give a game's spread and skew exactly; the largest sum of cubes, at
// 25 lines, is far inside 63 bits (checked by the count).
struct Cell {
  std::int64_t count = 0;
  std::int64_t winning = 0;
  std::int64_t wins = 0;
  std::int64_t squares = 0;
  std::int64_t cubes = 0;
  bool operator==(const Cell&) const = default;
};

struct Aggregates {
  // [lines setting, as kLinesPlayed][wild in view][scattercount][bin]
  std::array<std::array<std::array<std::array<Cell, kBins>, kScatterCounts>, 2>, kSettings> cells{};

  // `weight` outcomes alike: their win (lines and scatters) at 1 credit per line.
  void add(int setting, std::int64_t win, int scattercount, bool wild, std::int64_t weight);
  std::int64_t combinations(int setting) const;
  Aggregates& operator+=(const Aggregates& other);
  bool operator==(const Aggregates&) const = default;
};

// The bin of a win (line and scatter pays) at a stake.
int binOf(std::int64_t win, std::int64_t stake);

// The fast enumeration over the prefixes [first, end), all lines settings at once.
Aggregates enumerate(int firstPrefix, int endPrefix);
// All combinations, the prefixes shared out among `threads` threads.
Aggregates enumerateAll(int threads = 2);
// All combinations, counted when the game was built (defined by the generated library
// murko_exact_counts, which a program that asks for them links).
const Aggregates& exactAggregates();
// The same counts taken from the machine's own draw and evaluation, outcome by outcome.
Aggregates enumerateWithCore(int firstPrefix, int endPrefix);

// How many of the 22^5 combinations show each scattercount, as a product over the reels.
std::array<std::int64_t, kScatterCounts> drawnScatterCounts();

// The figures of one lines setting at one payout level. Returns are fractions of the stake.
struct SettingReport {
  int lines = 0;
  int machinepay = 0;
  double baseReturn = 0;
  double hitFrequency = 0;                                  // kept spins that win anything
  double triggerFrequency = 0;                              // kept spins with 3 or more scatters
  std::array<double, kScatterCounts> scatterProbability{};  // kept spins
  double meanInitialAward = 0;                              // free spins awarded by a base spin that triggers
  double freeSpinWin = 0;                                   // mean kept free-spin win, over the stake
  double retriggerAward = 0;                                // a: mean of (N+1) over kept free spins awarding N
  // Empty when the series has no finite expectation (retriggerAward >= 1).
  std::optional<double> freespinsPerAward;
  std::optional<double> freespinReturn;
  std::optional<double> totalReturn;
  // One game (a paid spin and the whole series it awards, retriggers included) as a return on
  // its stake: its standard deviation and skewness, worked out exactly from the counts (empty
  // with the expectation). The volatility index is the 95% half-width of one game, 1.96 SD.
  std::optional<double> gameDeviation;
  std::optional<double> gameSkewness;
  std::optional<double> volatilityIndex() const;
  bool unbounded() const { return !freespinsPerAward.has_value(); }
};

SettingReport reportFor(const Aggregates& aggregates, int setting, int machinepay);

// The name of a payout level on the options screen, or nullptr for other levels.
const char* levelName(int machinepay);

}  // namespace murko::par
