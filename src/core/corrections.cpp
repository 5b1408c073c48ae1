#include "core/corrections.h"

namespace murko {

void applyStartupCorrections(Machine& m) {
  if (m.machinepay < 3 || m.machinepay > 5) m.machinepay = 5;
  if (!isReelSpeed(m.reelspeed)) m.reelspeed = nearestReelSpeed(m.reelspeed);
  if (m.soundonoff != kTrue) m.soundonoff = kFalse;
  if (m.winroll != 1) m.winroll = 0;
}

}  // namespace murko
