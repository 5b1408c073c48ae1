#pragma once
// src/core: the machine, free of Qt. Tables, state, the draw, evaluation, booking, payout
// regulation, the random source, the reel-speed table and the stored-value corrections.
// The whole state of the running machine, under the game's own names and widths:
// Integer = int16_t, Long = int32_t, a Boolean is an int16_t holding -1 (true) or 0.
#include <array>
#include <cstdint>
#include <string>

#include "core/autoplaylimits.h"
#include "core/symbols.h"
#include "core/tables.h"

namespace murko {

inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

using LineArray = std::array<std::int16_t, kLines + 1>;  // index 0 carries no data
using ReelArray = std::array<std::int16_t, kReels + 1>;  // index 0 carries no data

struct Machine {
  // --- the player's credit, statistics and options (kept in the settings store) ---
  std::int32_t bank = 0;
  std::int32_t wager = 0;
  std::int32_t total = 0;
  std::int32_t games = 0;
  std::int32_t amountinvested = 0;
  std::int16_t howmanyspins = 0;
  std::int16_t machinepay = 0;
  std::int16_t soundonoff = kFalse;
  std::int16_t winroll = 0;
  std::int16_t reelspeed = 0;
  std::string currentplayer;
  std::string playerslot = "1";
  std::int32_t screendpi = 0;
  AutoplayLimits autoplaylimits;  // kept with the player under keys of their own
  // Still highlights for the flashing and a short stop for the turning reels, same timing.
  bool reducemotion = false;  // kept with the player under a key of its own
  std::int16_t loopindex = 0;  // shared loop counter; between line-flash ticks the blink phase

  // --- the game screen's state ---
  std::int16_t freespinmode = kFalse;
  std::int16_t loopcounter = 0;
  std::int16_t freespinpic = 0;
  std::int16_t freespinsplayed = 0;
  std::int16_t freespinmultiplier = 0;
  std::int32_t collectedwin = 0;
  std::int16_t countstep = 0;
  std::int32_t countedwin = 0;
  std::int32_t atrisk = 0;
  bool gambleopen = false;  // the stake in atrisk is out of the bank and still the player's
  std::int32_t spinwin = 0;
  std::int32_t freespinwin = 0;
  ReelArray wildcell{};
  std::int16_t freespinstotal = 0;
  std::int32_t reeltop1 = 0, reeltop2 = 0, reeltop3 = 0, reeltop4 = 0, reeltop5 = 0;
  ReelArray scattercell{};
  LineArray linecount{};
  std::int16_t linesplayed = 25;
  std::int16_t betperline = 1;
  std::int16_t scattercount = 0;
  LineArray linejack{}, lineking{}, linenine{}, linewolf{}, linecauldron{}, linequeen{}, lineghost{}, linecastle{},
      lineskull{}, lineblackskull{};
  LineArray winline{};

  // --- per-reel data of the reel procedures ---
  ReelArray stop{};  // the drawn stop of each reel, 1..22

  // The per-line code array of a line symbol.
  LineArray& lineCodes(Symbol s);
  const LineArray& lineCodes(Symbol s) const;
  std::int32_t& reeltop(Reel reel);
  std::int32_t reeltop(Reel reel) const;

  // The writes more than one room makes. Credit bought moves the bank and the invested total
  // together, or neither when either would pass the largest Long.
  bool buyCredit(std::int32_t credits);
  // A spin's win reaches the bank; a sum past the largest Long is skipped, as the game does.
  bool creditWin(std::int32_t win);
  void setBetPerLine(std::int16_t bet) { betperline = bet; }
  void setLinesPlayed(std::int16_t lines) { linesplayed = lines; }
  // The nearest speed the reels have an animation for: 0 or a hand-edited value plays as one.
  void setReelSpeed(std::int16_t speed);

  // The stake of one spin, a 16-bit product as the game computes it.
  std::int16_t stake() const { return static_cast<std::int16_t>(betperline * linesplayed); }
  bool inFreeSpins() const { return freespinmode == kTrue; }
  bool wildInView() const;
};

// The per-line code arrays indexed by symbol; a spin reaches them some forty times, so the
// lookup is inline.
inline constexpr std::array<LineArray Machine::*, kLineSymbolCount> kLineCodeArrays = {
    &Machine::linenine,  &Machine::linejack,  &Machine::linequeen, &Machine::lineking,       &Machine::linecauldron,
    &Machine::lineskull, &Machine::lineghost, &Machine::linewolf,  &Machine::lineblackskull, &Machine::linecastle};
inline LineArray& Machine::lineCodes(Symbol s) { return this->*kLineCodeArrays[symbolIndex(s)]; }
inline const LineArray& Machine::lineCodes(Symbol s) const { return this->*kLineCodeArrays[symbolIndex(s)]; }

// The ten per-line code arrays in the game's declaration order.
inline constexpr std::array<Symbol, kLineSymbolCount> kLineArrayOrder = {
    Symbol::Jack,  Symbol::King,  Symbol::Nine,   Symbol::Werewolf, Symbol::Cauldron,
    Symbol::Queen, Symbol::Ghost, Symbol::Castle, Symbol::Skull,    Symbol::BlackSkull};

// The name of a symbol's per-line code array: "linejack" .. "lineblackskull".
const char* lineArrayName(Symbol s);

// Adds to a Long the way the game does: a sum that would overflow is skipped.
bool checkedAdd(std::int32_t& target, std::int64_t amount);

}  // namespace murko
