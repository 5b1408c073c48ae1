#include "core/gamble.h"

#include <limits>

#include "core/random.h"

namespace murko {

namespace {
constexpr std::int64_t kLongMax = std::numeric_limits<std::int32_t>::max();
}  // namespace

int drawCard(RandomSource& rng) { return rng.draw(kCardValues); }

std::int32_t stakeAfterWin(const Machine& m, int multiple) {
  const std::int64_t stake = static_cast<std::int64_t>(m.atrisk) * multiple;
  const std::int64_t gain = stake - m.atrisk;
  if (m.atrisk <= 0 || stake > kLongMax || m.bank + stake > kLongMax || m.total + gain > kLongMax) return m.atrisk;
  return static_cast<std::int32_t>(stake);
}

void enterGamble(Machine& m) {
  m.atrisk = m.collectedwin > 0 ? m.collectedwin : m.spinwin;
  m.collectedwin = 0;
  // A bank that cannot give the stake up stakes nothing.
  if (!checkedAdd(m.bank, -static_cast<std::int64_t>(m.atrisk))) m.atrisk = 0;
  m.gambleopen = true;
}

void winGambleBet(Machine& m, int multiple) {
  const std::int32_t stake = stakeAfterWin(m, multiple);
  m.total += stake - m.atrisk;  // stakeAfterWin keeps the sum in range
  m.atrisk = stake;
}

void loseGambleBet(Machine& m) {
  checkedAdd(m.total, -static_cast<std::int64_t>(m.atrisk));
  m.gambleopen = false;
}

void leaveGamble(Machine& m) {
  if (!m.gambleopen) return;
  checkedAdd(m.bank, m.atrisk);
  m.gambleopen = false;
}

std::int32_t bankWithOpenStake(const Machine& m) {
  if (!m.gambleopen) return m.bank;
  std::int32_t bank = m.bank;
  checkedAdd(bank, m.atrisk);
  return bank;
}

}  // namespace murko
