#include "core/gamble.h"

#include <limits>

#include "core/random.h"

namespace murko {

namespace {
constexpr std::int64_t kLongMax = std::numeric_limits<std::int32_t>::max();
}  // namespace

int drawCard(RandomSource& rng) { return rng.draw(kCardValues); }

std::int32_t stakeAfterWin(const Machine& m, int multiple) {
  const std::int32_t atrisk = m.atrisk();
  const std::int64_t stake = static_cast<std::int64_t>(atrisk) * multiple;
  const std::int64_t gain = stake - atrisk;
  if (atrisk <= 0 || stake > kLongMax || m.bank() + stake > kLongMax || m.total() + gain > kLongMax) return atrisk;
  return static_cast<std::int32_t>(stake);
}

void Machine::enterGamble() {
  atrisk_ = collectedwin_ > 0 ? collectedwin_ : spinwin_;
  collectedwin_ = 0;
  // A bank that cannot give the stake up stakes nothing.
  if (!checkedAdd(r_.bank, -static_cast<std::int64_t>(atrisk_))) atrisk_ = 0;
  gambleopen_ = true;
}

void Machine::winGambleBet(int multiple) {
  const std::int32_t stake = stakeAfterWin(*this, multiple);
  r_.total += stake - atrisk_;  // stakeAfterWin keeps the sum in range
  atrisk_ = stake;
}

void Machine::loseGambleBet() {
  checkedAdd(r_.total, -static_cast<std::int64_t>(atrisk_));
  gambleopen_ = false;
}

void Machine::leaveGamble() {
  if (!gambleopen_) return;
  checkedAdd(r_.bank, atrisk_);
  gambleopen_ = false;
}

std::int32_t bankWithOpenStake(const Machine& m) {
  if (!m.gambleopen()) return m.bank();
  std::int32_t bank = m.bank();
  checkedAdd(bank, m.atrisk());
  return bank;
}

}  // namespace murko
