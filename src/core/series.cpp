#include "core/series.h"

#include <algorithm>
#include <limits>

#include "core/tables.h"

namespace murko {

namespace {
// A 16-bit counter that would overflow keeps its value, as the game skips a failing statement.
bool checkedAdd16(std::int16_t& target, int amount) {
  const int sum = target + amount;
  if (sum > std::numeric_limits<std::int16_t>::max() || sum < std::numeric_limits<std::int16_t>::min()) return false;
  target = static_cast<std::int16_t>(sum);
  return true;
}
}  // namespace

int Machine::bookSeriesSpin(int scattercount) {
  const int awarded = freeSpinsAwarded(scattercount);
  if (awarded == 0 && !inFreeSpins()) return 0;
  checkedAdd(r_.freespinwin, spinwin_);
  if (awarded > 0) {
    checkedAdd16(r_.howmanyspins, 1);
    checkedAdd16(r_.freespinstotal, awarded + 1);
  }
  checkedAdd16(r_.freespinsplayed, 1);
  return awarded;
}

bool Machine::completeSeries(int scattercount) {
  if (!inFreeSpins() || scattercount >= 3 || r_.freespinsplayed != r_.freespinstotal) return false;
  freespinmode_ = kFalse;
  return true;
}

int freeSpinsRemaining(const Machine& m) { return m.freespinstotal() - 1 - m.freespinsplayed(); }

bool seriesOwed(const Machine& m) { return m.freespinstotal() > 0; }

bool Machine::takeSeries() {
  if (!checkedAdd(r_.bank, r_.freespinwin)) return false;
  r_.freespinsplayed = 0;
  r_.freespinstotal = 0;
  freespinmode_ = kFalse;
  collectedwin_ = r_.freespinwin;
  r_.freespinwin = 0;
  return true;
}

bool seriesResumable(std::int32_t total, std::int32_t played, std::int32_t win, std::int32_t bet,
                     std::int32_t lines) {
  return total > 0 && total <= kLongestSeries && played >= 0 && played <= total && win >= 0 &&
         playButtonOfBet(bet) != 0 && std::find(kLinesPlayed.begin(), kLinesPlayed.end(), lines) != kLinesPlayed.end();
}

std::int64_t largestSpinWin(std::int32_t betperline, std::int32_t lines, int multiplier) {
  // The top pays, found once from the tables.
  static constexpr std::int64_t topLinePay = [] {
    std::int64_t top = 0;
    for (const auto& pays : kPayTable)
      for (std::int16_t pay : pays) top = std::max<std::int64_t>(top, pay);
    return top;
  }();
  static constexpr std::int64_t topScatter = *std::max_element(kScatterMultiples.begin(), kScatterMultiples.end());
  const std::int64_t bet = std::max(betperline, 0), played = std::clamp(lines, 0, kLines);
  return (topLinePay * bet * played + topScatter * bet * played) * multiplier;
}

bool roomForNextWin(const Machine& m) {
  constexpr std::int64_t kLong = std::numeric_limits<std::int32_t>::max();
  constexpr int kTopMultiplier = kMultiplierDraw[0].multiplier;
  const bool free = m.freespinsplayed() < m.freespinstotal();
  const std::int64_t most = largestSpinWin(m.betperline(), m.linesplayed(), free ? kTopMultiplier : 1);
  const std::int64_t credit = free ? std::int64_t{m.bank()} + m.freespinwin() : std::int64_t{m.bank()} - m.stake();
  const std::int64_t staked = free ? 0 : m.stake();
  return credit + most <= kLong && std::int64_t{m.total()} + most <= kLong && std::int64_t{m.wager()} + staked <= kLong;
}

void Machine::endSeriesNow() {
  r_.freespinsplayed = r_.freespinstotal;
  freespinmode_ = kFalse;
}

}  // namespace murko
