#include "corrections.h"

#include <algorithm>

namespace murko {

void applyStartupCorrections(Machine& m) {
  if (m.machinepay < 3 || m.machinepay > 5) m.machinepay = 5;
  if (std::find(kReelSpeeds.begin(), kReelSpeeds.end(), m.reelspeed) == kReelSpeeds.end())
    m.reelspeed = nearestReelSpeed(m.reelspeed);
}

}  // namespace murko
