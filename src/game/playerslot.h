#pragma once
// The slot 1..6 a player is stored in, checked as the machine's numbers are. The machine keeps
// it as the text of its `playerslot`, which the store's section names are made from.
#include <optional>
#include <string_view>

#include "core/units.h"

namespace murko {

struct PlayerSlotKind {
  static constexpr const char* kName = "player slot";
};
using PlayerSlot = Numbered<PlayerSlotKind, 6>;

// The slot of a playerslot "1" .. "6"; none for any other text, whose player is kept in the
// bare "player" section.
constexpr std::optional<PlayerSlot> playerSlotOf(std::string_view playerslot) {
  if (playerslot.size() != 1 || !PlayerSlot::valid(playerslot[0] - '0')) return std::nullopt;
  return PlayerSlot(playerslot[0] - '0');
}

}  // namespace murko
