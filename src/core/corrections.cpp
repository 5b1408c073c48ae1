#include "core/corrections.h"

namespace murko {

void applyStartupCorrections(Machine& m) {
  if (m.machinepay() < 3 || m.machinepay() > 5) m.setMachinePay(5);
  if (!isReelSpeed(m.reelspeed())) m.setReelSpeed(m.reelspeed());
  if (m.soundonoff() != kTrue) m.setSoundOn(false);
  if (m.winroll() != 1) m.setWinRoll(0);
}

}  // namespace murko
