#include "core/machine.h"

#include "core/reelspeed.h"

#include <limits>

namespace murko {

namespace {
constexpr std::array<const char*, kLineSymbolCount> kLineNames = {
    "linenine",  "linejack",  "linequeen", "lineking",       "linecauldron",
    "lineskull", "lineghost", "linewolf",  "lineblackskull", "linecastle"};
}  // namespace

std::int32_t& Machine::reeltop(Reel reel) {
  std::int32_t* tops[] = {&reeltop1, &reeltop2, &reeltop3, &reeltop4, &reeltop5};
  return *tops[reel.index()];
}
std::int32_t Machine::reeltop(Reel reel) const { return const_cast<Machine*>(this)->reeltop(reel); }

bool Machine::wildInView() const {
  for (Reel r : every<Reel>)
    if (wildcell[r] != 0) return true;
  return false;
}

const char* lineArrayName(Symbol s) { return kLineNames[symbolIndex(s)]; }

bool checkedAdd(std::int32_t& target, std::int64_t amount) {
  const std::int64_t sum = static_cast<std::int64_t>(target) + amount;
  if (sum > std::numeric_limits<std::int32_t>::max() || sum < std::numeric_limits<std::int32_t>::min()) return false;
  target = static_cast<std::int32_t>(sum);
  return true;
}

bool Machine::buyCredit(std::int32_t credits) {
  std::int32_t newBank = bank, newInvested = amountinvested;
  if (!checkedAdd(newBank, credits) || !checkedAdd(newInvested, credits)) return false;
  bank = newBank;
  amountinvested = newInvested;
  return true;
}

bool Machine::creditWin(std::int32_t win) { return checkedAdd(bank, win); }

void Machine::setReelSpeed(std::int16_t speed) { reelspeed = nearestReelSpeed(speed); }

}  // namespace murko
