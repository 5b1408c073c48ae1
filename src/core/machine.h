#pragma once
// src/core: the machine, free of Qt. Tables, state, the draw, evaluation, booking, payout
// regulation, the random source, the reel-speed table and the stored-value corrections.
// The whole state of the running machine, under the game's own names and widths:
// Integer = int16_t, Long = int32_t, a Boolean is an int16_t holding -1 (true) or 0.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "core/autoplaylimits.h"
#include "core/symbols.h"
#include "core/tables.h"

namespace murko {

inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

using LineArray = std::array<std::int16_t, kLines + 1>;  // index 0 carries no data
using ReelArray = std::array<std::int16_t, kReels + 1>;  // index 0 carries no data

// What is kept with the player: the credit and statistics, the options, and a series still
// owed (its counters, its win, and the bet and lines it plays at). The store reads and writes
// it whole; the machine takes and gives it whole.
struct PlayerRecord {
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
  AutoplayLimits autoplaylimits;
  // Still highlights for the flashing and a short stop for the turning reels, same timing.
  bool reducemotion = false;
  std::int16_t freespinstotal = 0;
  std::int16_t freespinsplayed = 0;
  std::int32_t freespinwin = 0;
  std::int16_t linesplayed = 25;
  std::int16_t betperline = 1;
  friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

// A win on its way through the game that no save keeps: the last spin's, a just taken series
// total, and the gamble's stake. Only a test or a benchmark builds one, to start from a moment of play.
struct WinsInPlay {
  std::int32_t spinwin = 0;
  std::int32_t collectedwin = 0;
  std::int32_t atrisk = 0;
  bool gambleopen = false;
  bool freespinmode = false;
};

// The machine's books and options behind the acts that change them. At every moment
// bank + what is owed (a win booked but not yet credited, freespinwin, an open gamble's
// atrisk) = amountinvested + total - wager; each act below keeps that.
class Machine {
 public:
  Machine() = default;
  explicit Machine(const PlayerRecord& record, const WinsInPlay& wins = {});

  // --- the player's credit, statistics and options (kept in the settings store) ---
  std::int32_t bank() const { return r_.bank; }
  std::int32_t wager() const { return r_.wager; }
  std::int32_t total() const { return r_.total; }
  std::int32_t games() const { return r_.games; }
  std::int32_t amountinvested() const { return r_.amountinvested; }
  std::int16_t howmanyspins() const { return r_.howmanyspins; }
  std::int16_t machinepay() const { return r_.machinepay; }
  std::int16_t soundonoff() const { return r_.soundonoff; }
  std::int16_t winroll() const { return r_.winroll; }
  std::int16_t reelspeed() const { return r_.reelspeed; }
  const std::string& currentplayer() const { return r_.currentplayer; }
  const std::string& playerslot() const { return r_.playerslot; }
  const AutoplayLimits& autoplaylimits() const { return r_.autoplaylimits; }
  bool reducemotion() const { return r_.reducemotion; }
  std::int32_t screendpi() const { return screendpi_; }

  // --- the game in play ---
  std::int16_t freespinmode() const { return freespinmode_; }
  std::int16_t freespinsplayed() const { return r_.freespinsplayed; }
  std::int16_t freespinstotal() const { return r_.freespinstotal; }
  std::int32_t freespinwin() const { return r_.freespinwin; }
  std::int32_t collectedwin() const { return collectedwin_; }
  std::int32_t atrisk() const { return atrisk_; }
  // The stake in atrisk is out of the bank and still the player's.
  bool gambleopen() const { return gambleopen_; }
  std::int32_t spinwin() const { return spinwin_; }
  std::int16_t linesplayed() const { return r_.linesplayed; }
  std::int16_t betperline() const { return r_.betperline; }
  // The drawn stop of each reel, 1..22, and the strip offset it shows.
  std::int16_t stop(Reel reel) const { return stop_[reel]; }
  std::int32_t reeltop(Reel reel) const { return reeltop_[reel.index()]; }

  // The stake of one spin, a 16-bit product as the game computes it.
  std::int16_t stake() const { return static_cast<std::int16_t>(r_.betperline * r_.linesplayed); }
  bool inFreeSpins() const { return freespinmode_ == kTrue; }

  // --- what the store keeps, taken and given whole ---
  const PlayerRecord& record() const { return r_; }
  void restore(const PlayerRecord& record) { r_ = record; }

  // --- options ---
  void setBetPerLine(std::int16_t bet) { r_.betperline = bet; }
  void setLinesPlayed(std::int16_t lines) { r_.linesplayed = lines; }
  // The nearest speed the reels have an animation for: 0 or a hand-edited value plays as one.
  void setReelSpeed(std::int16_t speed);
  void setSoundOn(bool on) { r_.soundonoff = on ? kTrue : kFalse; }
  void setMachinePay(std::int16_t machinepay) { r_.machinepay = machinepay; }
  void setWinRoll(std::int16_t winroll) { r_.winroll = winroll; }
  void setReduceMotion(bool on) { r_.reducemotion = on; }
  void setAutoplayLimits(const AutoplayLimits& limits) { r_.autoplaylimits = limits; }
  void setCurrentPlayer(std::string name) { r_.currentplayer = std::move(name); }
  void setPlayerSlot(std::string slot) { r_.playerslot = std::move(slot); }
  void setScreenDpi(std::int32_t dpi) { screendpi_ = dpi; }

  // --- the reels ---
  // A reel drawn to its stop: the strip offset the reel animation runs up to.
  void setReelStop(Reel reel, Stop stop);

  // --- the books ---
  // Credit bought moves the bank and the invested total together, or neither when either
  // would pass the largest Long.
  bool buyCredit(std::int32_t credits);
  // A spin's win reaches the bank; a sum past the largest Long is skipped, as the game does.
  bool creditWin(std::int32_t win);
  // A spin's result booked: its win in `total`, and outside free spins its stake charged
  // (wager, games, bank). True when the win was booked in `total`.
  bool bookSpin(std::int32_t win);
  // The payout regulation takes the booked spin back, the win with it.
  void takeBackSpin(bool winBooked);
  // Nothing of an earlier spin's win, series total or stake is left over for a new paid spin.
  void clearLastWins();
  // A win no longer on show: nothing of it is offered for a gamble.
  void forgetSpinWin() { spinwin_ = 0; }
  // A kept spin joins the series as soon as its result stands, so that a save at any later
  // moment finds the series whole: an award (three or more scatters) grows freespinstotal by
  // N + 1 and counts in howmanyspins; a spin that awards or plays in a series adds its win to
  // freespinwin and is counted in freespinsplayed. freespinmode is left alone: the screen
  // starts the series after its announcement. Returns N (10, 20 or 30), or 0.
  int bookSeriesSpin(int scattercount);
  // The series plays from here on (after its announcement, or on its resumption).
  void startSeries() { freespinmode_ = kTrue; }
  // The series has no spins left and waits for the take.
  void stopSeries() { freespinmode_ = kFalse; }
  // The end of a spin in free-spin mode: a spin without an award that has brought
  // freespinsplayed to freespinstotal completes the series. True then.
  bool completeSeries(int scattercount);
  // Ends a running series before its next spin, as its last spin would have.
  void endSeriesNow();
  // The take: the series total goes to bank and to collectedwin, the counters start over.
  // False, and nothing changed, when the credit could not hold it.
  bool takeSeries();
  // The stake: a just collected series total, else the last spin's win. It leaves the bank
  // and is owed to the player until a loss or leaving. collectedwin is 0 afterwards.
  void enterGamble();
  // A won bet at `multiple` (see stakeAfterWin): the stake grows and `total` books the gain.
  void winGambleBet(int multiple);
  // A lost bet: `total` gives back the stake; atrisk keeps the lost amount for the screen.
  void loseGambleBet();
  // Leaving: the stake as it stands goes back to the bank; the books are already right.
  void leaveGamble();
  // The money and statistics start over (not the name or the options), a series with them.
  void clearMoneyAndStatistics();

 private:
  PlayerRecord r_;
  std::int32_t screendpi_ = 0;
  std::int16_t freespinmode_ = kFalse;
  std::int32_t collectedwin_ = 0;
  std::int32_t atrisk_ = 0;
  bool gambleopen_ = false;
  std::int32_t spinwin_ = 0;
  ReelArray stop_{};
  std::array<std::int32_t, kReels> reeltop_{};
};

// The ten per-line code arrays in the game's declaration order.
inline constexpr std::array<Symbol, kLineSymbolCount> kLineArrayOrder = {
    Symbol::Jack,  Symbol::King,  Symbol::Nine,   Symbol::Werewolf, Symbol::Cauldron,
    Symbol::Queen, Symbol::Ghost, Symbol::Castle, Symbol::Skull,    Symbol::BlackSkull};

// The name of a symbol's per-line code array: "linejack" .. "lineblackskull".
const char* lineArrayName(Symbol s);

// Adds to a Long the way the game does: a sum that would overflow is skipped.
bool checkedAdd(std::int32_t& target, std::int64_t amount);

}  // namespace murko
