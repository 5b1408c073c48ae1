#pragma once
// The twelve reel symbols. Ten line symbols pay on paylines; the Devil is the wild
// (reels 2 to 4, also counted as a scatter) and the Moon the scatter.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/texts.h"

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
    MURKO_TEXT("murko::Symbols", "Nine"),        MURKO_TEXT("murko::Symbols", "Jack"),
    MURKO_TEXT("murko::Symbols", "Queen"),       MURKO_TEXT("murko::Symbols", "King"),
    MURKO_TEXT("murko::Symbols", "Cauldron"),    MURKO_TEXT("murko::Symbols", "Skull"),
    MURKO_TEXT("murko::Symbols", "Ghost"),       MURKO_TEXT("murko::Symbols", "Werewolf"),
    MURKO_TEXT("murko::Symbols", "Black skull"), MURKO_TEXT("murko::Symbols", "Castle"),
    MURKO_TEXT("murko::Symbols", "Devil"),       MURKO_TEXT("murko::Symbols", "Moon")};

constexpr std::string_view symbolName(Symbol s) { return kSymbolNames[static_cast<int>(s)]; }
constexpr bool isLineSymbol(Symbol s) { return s != Symbol::Devil && s != Symbol::Moon; }
constexpr int symbolIndex(Symbol s) { return static_cast<int>(s); }

}  // namespace murko
