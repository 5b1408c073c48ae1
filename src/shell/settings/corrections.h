#pragma once
// Mending of loaded options: a first run's zeros become the defaults, and values the game
// cannot play with (a hand-edited file) become the nearest playable ones. Free of Qt.
#include <array>
#include <cstdint>

#include "core/machine.h"

namespace murko {

// The reel speed steps the reel animation has a row for, fastest first.
inline constexpr std::array<std::int16_t, 5> kReelSpeeds = {1, 2, 4, 8, 10};

// The playable speed nearest to a stored one; a tie goes to the faster (smaller) step.
constexpr std::int16_t nearestReelSpeed(int speed) {
  if (speed <= kReelSpeeds.front()) return kReelSpeeds.front();
  if (speed >= kReelSpeeds.back()) return kReelSpeeds.back();
  const auto distance = [speed](int step) { return speed > step ? speed - step : step - speed; };
  std::int16_t best = kReelSpeeds.front();
  for (std::int16_t step : kReelSpeeds)
    if (distance(step) < distance(best)) best = step;
  return best;
}

// After loading at start-up: machinepay becomes 5 unless it is 3, 4 or 5 (below 1 is a
// first run; 1 or 2 would make free-spin series practically endless), and reelspeed
// below 1 becomes 1, any other unplayable speed the nearest playable one.
void applyStartupCorrections(Machine& m);

}  // namespace murko
