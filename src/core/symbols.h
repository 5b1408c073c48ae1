#pragma once
// The twelve reel symbols. Ten line symbols pay on paylines; the Devil is the wild
// (reels 2 to 4, also counted as a scatter) and the Moon the scatter.
#include <array>
#include <cstdint>
#include <string_view>

namespace murko {

enum class Symbol : std::uint8_t {
  Nine,
  Jack,
  Queen,
  King,
  Cauldron,
  Skull,
  Ghost,
  Werewolf,
  BlackSkull,
  Castle,
  Devil,
  Moon
};

inline constexpr int kSymbolCount = 12;
inline constexpr int kLineSymbolCount = 10;

inline constexpr std::array<std::string_view, kSymbolCount> kSymbolNames = {
    "Nine",  "Jack",     "Queen",       "King",   "Cauldron", "Skull",
    "Ghost", "Werewolf", "Black skull", "Castle", "Devil",    "Moon"};

constexpr std::string_view symbolName(Symbol s) { return kSymbolNames[static_cast<int>(s)]; }
constexpr bool isLineSymbol(Symbol s) { return s != Symbol::Devil && s != Symbol::Moon; }
constexpr int symbolIndex(Symbol s) { return static_cast<int>(s); }

}  // namespace murko
