#pragma once
// The fixed tables of the machine: reel strips, reel codes, paylines, row lists,
// cell numbering, pay table, scatter pays, bets and lines, the free-spin multiplier draw.
#include <array>
#include <cstdint>

#include "core/symbols.h"
#include "core/units.h"

namespace murko {

inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kCells = 15;
inline constexpr int kLines = 25;
inline constexpr int kStripLength = 24;
inline constexpr int kStops = 22;  // a stop s shows positions s, s+1, s+2
inline constexpr int kRowListSlots = 11;
inline constexpr std::int32_t kSymbolTwips = 1875;
static_assert(Reel::kLast == kReels && Cell::kLast == kCells && Line::kLast == kLines && Stop::kLast == kStops);

enum Row : std::uint8_t { Top = 1, Middle = 2, Bottom = 3 };

// Reel strips, position 1 first; index [reel-1][position-1].
namespace strip_detail {
using S = Symbol;
inline constexpr S N = S::Nine, J = S::Jack, Q = S::Queen, K = S::King, C = S::Cauldron, Sk = S::Skull, G = S::Ghost,
                   W = S::Werewolf, B = S::BlackSkull, Ca = S::Castle, D = S::Devil, M = S::Moon;
}  // namespace strip_detail

inline constexpr std::array<std::array<Symbol, kStripLength>, kReels> kStrips = [] {
  using namespace strip_detail;
  return std::array<std::array<Symbol, kStripLength>, kReels>{{
      {M, J, K, N, G, J, C, N, Q, Sk, N, M, J, Sk, Q, B, J, W, K, G, K, Ca, M, N},
      {N, D, K, Q, N, J, Q, Sk, M, C, W, Q, J, B, K, N, G, B, Q, J, Ca, Sk, N, C},
      {K, N, Q, G, W, J, C, G, Sk, W, D, N, G, M, Q, C, Ca, B, N, C, J, K, W, N},
      {C, W, Sk, K, N, Sk, M, C, W, Q, D, J, N, K, G, N, J, Ca, B, N, C, Q, G, W},
      {N, G, K, Q, W, C, J, Ca, M, C, N, Sk, Q, W, J, G, C, B, Ca, Sk, K, J, N, G},
  }};
}();

// The strip a reel shows loops: slot 0 shows position 24, slots 1..24 positions 1..24, then
// positions 1, 2, ... again, so a window of three symbols never runs off its end.
constexpr int stripSlotPosition(int slot) {
  if (slot <= 0) return kStripLength;
  return (slot - 1) % kStripLength + 1;
}

// Reel codes 8, 7, 6, 10, 20: every subset of reels has its own sum.
inline constexpr std::array<std::int16_t, kReels> kReelCodes = {8, 7, 6, 10, 20};

// Row of each reel for each payline; index [line-1][reel-1].
inline constexpr std::array<std::array<Row, kReels>, kLines> kPaylines = [] {
  constexpr Row T = Top, M = Middle, B = Bottom;
  return std::array<std::array<Row, kReels>, kLines>{{
      {M, M, M, M, M}, {T, T, T, T, T}, {B, B, B, B, B}, {T, M, B, M, T}, {B, M, T, M, B},
      {T, T, M, T, T}, {B, B, M, B, B}, {M, T, T, T, M}, {M, B, B, B, M}, {M, M, T, M, M},
      {M, M, B, M, M}, {T, M, M, M, T}, {B, M, M, M, B}, {T, M, T, M, T}, {M, T, M, T, M},
      {B, M, B, M, B}, {M, B, M, B, M}, {T, B, T, B, T}, {B, T, B, T, B}, {M, T, B, T, M},
      {M, B, T, B, M}, {M, T, M, B, M}, {M, B, M, T, M}, {T, T, T, M, B}, {B, B, B, M, T},
  }};
}();

// The row (1..3) of a reel that a payline runs through.
constexpr Row paylineRow(Line line, Reel reel) { return kPaylines[line.index()][reel.index()]; }

// The lines through each row of each reel, ascending, empty slots 0; index [reel-1][row-1].
using RowList = std::array<std::int16_t, kRowListSlots>;
inline constexpr std::array<std::array<RowList, kRows>, kReels> kRowLists = {{
    {{{2, 4, 6, 12, 14, 18, 24}, {1, 8, 9, 10, 11, 15, 17, 20, 21, 22, 23}, {3, 5, 7, 13, 16, 19, 25}}},
    {{{2, 6, 8, 15, 19, 20, 22, 24}, {1, 4, 5, 10, 11, 12, 13, 14, 16}, {3, 7, 9, 17, 18, 21, 23, 25}}},
    {{{2, 5, 8, 10, 14, 18, 21, 24}, {1, 6, 7, 12, 13, 15, 17, 22, 23}, {3, 4, 9, 11, 16, 19, 20, 25}}},
    {{{2, 6, 8, 15, 19, 20, 23}, {1, 4, 5, 10, 11, 12, 13, 14, 16, 24, 25}, {3, 7, 9, 17, 18, 21, 22}}},
    {{{2, 4, 6, 12, 14, 18, 25}, {1, 8, 9, 10, 11, 15, 17, 20, 21, 22, 23}, {3, 5, 7, 13, 16, 19, 24}}},
}};

// The row lists are the payline table read the other way round.
consteval bool rowListsMatchPaylines() {
  for (Reel reel : every<Reel>)
    for (int row = 1; row <= kRows; ++row) {
      const RowList& lines = kRowLists[reel.index()][row - 1];
      int slot = 0;
      for (Line line : every<Line>)
        if (paylineRow(line, reel) == row && lines[slot++] != line) return false;
      for (; slot < kRowListSlots; ++slot)
        if (lines[slot] != 0) return false;
    }
  return true;
}
static_assert(rowListsMatchPaylines());

// Cells run in a serpentine: down reel 1, up reel 2, down reel 3, up reel 4, down reel 5.
constexpr Cell cellOf(Reel reel, int row) {
  return reel % 2 == 1 ? 3 * reel.index() + row : 3 * reel.number() + 1 - row;
}
constexpr Reel reelOfCell(Cell cell) { return cell.index() / kRows + 1; }
constexpr int rowOfCell(Cell cell) {
  const int down = cell.index() % kRows + 1;
  return reelOfCell(cell) % 2 == 1 ? down : kRows + 1 - down;
}
// Whether a recorded cell (0 for none, as in scattercell and wildcell) is one of a reel's three.
constexpr bool cellOnReel(int cell, Reel reel) { return Cell::valid(cell) && reelOfCell(cell) == reel; }

// Symbol shown on a reel at a stop in a row (1..3).
constexpr Symbol windowSymbol(Reel reel, Stop stop, int row) { return kStrips[reel.index()][stop.index() + row - 1]; }

// Line pays per credit of `betperline`, for runs of 2 to 5; index by symbol.
inline constexpr std::array<std::array<std::int16_t, 4>, kLineSymbolCount> kPayTable = {{
    /* Nine        */ {2, 10, 20, 100},
    /* Jack        */ {0, 5, 20, 100},
    /* Queen       */ {0, 10, 20, 100},
    /* King        */ {0, 15, 50, 175},
    /* Cauldron    */ {0, 20, 40, 125},
    /* Skull       */ {0, 20, 50, 150},
    /* Ghost       */ {0, 50, 75, 150},
    /* Werewolf    */ {0, 100, 250, 800},
    /* Black skull */ {0, 100, 250, 800},
    /* Castle      */ {0, 300, 600, 1500},
}};

constexpr std::int16_t linePay(Symbol s, int run) {
  return run >= 2 && run <= 5 ? kPayTable[symbolIndex(s)][run - 2] : 0;
}

// Scatter pays, as a multiple of the total stake, by scattercount 0..5.
inline constexpr std::array<std::int16_t, 6> kScatterMultiples = {0, 0, 1, 5, 10, 20};

// Run length from the left encoded by a reel-code sum; 0 when the sum does not pay.
constexpr int runOfCode(std::int16_t code) {
  switch (code) {
    case 15:
    case 25:
    case 35:
    case 45:
      return 2;
    case 21:
    case 41:
      return 3;
    case 31:
      return 4;
    case 51:
      return 5;
    default:
      return 0;
  }
}

// Bets of the play buttons play(1)..play(6) and line counts of payline(1)..payline(5).
inline constexpr std::array<std::int16_t, 6> kBetPerLine = {1, 2, 3, 5, 10, 20};
inline constexpr std::array<std::int16_t, 5> kLinesPlayed = {1, 5, 10, 15, 25};
inline constexpr std::array<std::int16_t, 3> kPayoutLevels = {5, 4, 3};

// A bet per line and a number of lines played as values of their own, each only ever one of its table's.
struct BetPerLineKind {
  static constexpr const char* kName = "bet per line";
  static constexpr const auto& kValues = kBetPerLine;
};
struct LinesPlayedKind {
  static constexpr const char* kName = "lines played";
  static constexpr const auto& kValues = kLinesPlayed;
};
using BetPerLine = TableValue<BetPerLineKind>;
using LinesPlayed = TableValue<LinesPlayedKind>;

// Index (1..6) of the play button for a bet; 0 when the bet is not one of the six.
constexpr int playButtonOfBet(int bet) {
  for (int i = 0; i < 6; ++i)
    if (kBetPerLine[i] == bet) return i + 1;
  return 0;
}

// Free-spin awards by scattercount: spins awarded and what freespinstotal grows by.
constexpr int freeSpinsAwarded(int scattercount) {
  return scattercount == 3 ? 10 : scattercount == 4 ? 20 : scattercount >= 5 ? 30 : 0;
}

// The multiplier draw of a free spin: r in 1..25 picks the multiplier and its badge picture.
struct MultiplierRow {
  std::int16_t lastDraw, multiplier, badge;
};
inline constexpr std::array<MultiplierRow, 4> kMultiplierDraw = {{{1, 10, 33}, {5, 5, 29}, {14, 3, 25}, {25, 2, 21}}};
inline constexpr std::int16_t kMultiplierDrawRange = 25;

}  // namespace murko
