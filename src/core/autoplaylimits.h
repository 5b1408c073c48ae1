#pragma once
// The limits a player may set on autoplay, kept with the player, and the rule that ends a run.
#include <array>
#include <cstdint>

namespace murko {

// The spin counts a run may be limited to; 0 is no limit.
inline constexpr std::array<std::int16_t, 6> kAutoplaySpinCounts = {10, 25, 50, 100, 250, 500};

constexpr bool isAutoplaySpinCount(int spins) {
  if (spins == 0) return true;
  for (std::int16_t count : kAutoplaySpinCounts)
    if (count == spins) return true;
  return false;
}

struct AutoplayLimits {
  std::int16_t spins = 0;        // paid spins, one of kAutoplaySpinCounts; 0: no limit
  std::int32_t lossLimit = 0;    // stop once the credit has fallen this much since the start; 0: none
  std::int32_t winLimit = 0;     // stop after a single win of at least this; 0: none
  bool stopOnFreeSpins = false;  // stop when a spin wins free spins
  constexpr bool any() const { return spins != 0 || lossLimit != 0 || winLimit != 0 || stopOnFreeSpins; }
  friend constexpr bool operator==(const AutoplayLimits&, const AutoplayLimits&) = default;
};

enum class AutoplayStop { None, SpinsPlayed, LossLimit, WinLimit, FreeSpinsWon };

// Whether a run ends once a paid spin, and the series it may have led to, is over: a single
// win at the limit first, then the loss, then the count.
constexpr AutoplayStop autoplayStopAfter(const AutoplayLimits& limits, int spinsPlayed, std::int64_t creditAtStart,
                                         std::int64_t creditNow, std::int64_t win) {
  if (limits.winLimit > 0 && win >= limits.winLimit) return AutoplayStop::WinLimit;
  if (limits.lossLimit > 0 && creditAtStart - creditNow >= limits.lossLimit) return AutoplayStop::LossLimit;
  if (limits.spins > 0 && spinsPlayed >= limits.spins) return AutoplayStop::SpinsPlayed;
  return AutoplayStop::None;
}

}  // namespace murko
