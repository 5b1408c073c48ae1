#include "core/machine.h"

#include "core/reelspeed.h"

#include <limits>

namespace murko {

namespace {
constexpr std::array<const char*, kLineSymbolCount> kLineNames = {
    "linenine",  "linejack",  "linequeen", "lineking",       "linecauldron",
    "lineskull", "lineghost", "linewolf",  "lineblackskull", "linecastle"};
}  // namespace

Machine::Machine(const PlayerRecord& record, const WinsInPlay& wins)
    : r_(record),
      freespinmode_(wins.freespinmode ? kTrue : kFalse),
      collectedwin_(wins.collectedwin),
      atrisk_(wins.atrisk),
      gambleopen_(wins.gambleopen),
      spinwin_(wins.spinwin) {}

const char* lineArrayName(Symbol s) { return kLineNames[symbolIndex(s)]; }

bool checkedAdd(std::int32_t& target, std::int64_t amount) {
  const std::int64_t sum = static_cast<std::int64_t>(target) + amount;
  if (sum > std::numeric_limits<std::int32_t>::max() || sum < std::numeric_limits<std::int32_t>::min()) return false;
  target = static_cast<std::int32_t>(sum);
  return true;
}

void Machine::setReelStop(Reel reel, Stop stop) {
  stop_[reel] = static_cast<std::int16_t>(stop.number());
  reeltop_[reel.index()] = -kSymbolTwips * stop.index() - kSymbolTwips;
}

bool Machine::buyCredit(std::int32_t credits) {
  std::int32_t newBank = r_.bank, newInvested = r_.amountinvested;
  if (!checkedAdd(newBank, credits) || !checkedAdd(newInvested, credits)) return false;
  r_.bank = newBank;
  r_.amountinvested = newInvested;
  return true;
}

bool Machine::creditWin(std::int32_t win) { return checkedAdd(r_.bank, win); }

bool Machine::bookSpin(std::int32_t win) {
  spinwin_ = win;
  atrisk_ = 0;
  if (inFreeSpins()) return checkedAdd(r_.total, spinwin_);
  const std::int16_t staked = stake();
  const bool booked = checkedAdd(r_.total, spinwin_);
  checkedAdd(r_.wager, staked);
  checkedAdd(r_.games, 1);
  checkedAdd(r_.bank, -staked);
  return booked;
}

void Machine::takeBackSpin(bool winBooked) {
  if (!inFreeSpins()) {
    const std::int16_t staked = stake();
    checkedAdd(r_.wager, -staked);
    if (winBooked) checkedAdd(r_.total, -static_cast<std::int64_t>(spinwin_));
    checkedAdd(r_.bank, staked);
    checkedAdd(r_.games, -1);
  } else if (winBooked) {
    checkedAdd(r_.total, -static_cast<std::int64_t>(spinwin_));
  }
  spinwin_ = 0;
}

void Machine::clearLastWins() { collectedwin_ = atrisk_ = r_.freespinwin = 0; }

void Machine::clearMoneyAndStatistics() {
  r_.amountinvested = r_.games = r_.wager = r_.total = r_.bank = 0;
  r_.freespinstotal = r_.freespinsplayed = 0;
  r_.freespinwin = 0;
  freespinmode_ = kFalse;
}

void Machine::setReelSpeed(std::int16_t speed) { r_.reelspeed = nearestReelSpeed(speed); }

}  // namespace murko
