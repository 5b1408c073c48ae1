#pragma once
// One game as the history keeps it: a paid spin and everything it led to (its free spins,
// every gamble bet), with what it cost and what it paid.
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/gamble.h"
#include "core/spin.h"
#include "core/symbols.h"
#include "core/tables.h"

namespace murko::history {

struct SpinRecord {
  int freeSpin = 0;  // n of a series' N, 0 for the paid spin
  int freeSpinsTotal = 0;
  std::array<std::int16_t, kReels> stops{};
  std::array<Symbol, kCells> window{};  // by cell 1..15, at index cell - 1
  std::vector<LineWin> lineWins;
  int scatters = 0;
  std::int32_t scatterPay = 0;
  std::int16_t multiplier = 1;
  std::int32_t spinwin = 0;
  int awarded = 0;  // free spins this spin won
  friend bool operator==(const SpinRecord&, const SpinRecord&) = default;
};

struct BetRecord {
  std::int32_t stake = 0;
  CardBet choice{};
  int card = 0;  // 1..4: hearts, clubs, diamonds, spades
  bool won = false;
  std::int32_t stakeAfter = 0;
  friend bool operator==(const BetRecord& a, const BetRecord& b) {
    return a.stake == b.stake && a.choice.kind == b.choice.kind && a.choice.suit == b.choice.suit &&
           a.card == b.card && a.won == b.won && a.stakeAfter == b.stakeAfter;
  }
};

enum class GameState : int {
  InPlay = 0,          // a series or a gamble still open, or the spin's win on its way
  Complete = 1,        // everything it won is on the credit
  ClosedAtRestart = 2  // the game ended before it was over; the store credited what was owed
};

struct GameSummary;

struct GameRecord {
  std::int64_t id = 0;  // 0 until stored
  int slot = 1;
  std::string player;
  std::int64_t startedMs = 0;  // UTC, milliseconds since 1970
  std::int16_t betperline = 0;
  std::int16_t linesplayed = 0;
  std::int16_t machinepay = 0;
  std::optional<std::int32_t> creditBefore;  // unknown for a series resumed without its start
  std::int32_t stake = 0;
  std::vector<SpinRecord> spins;
  std::int32_t gambleStake = 0;  // 0 when the win was never gambled
  std::vector<BetRecord> bets;
  GameState state = GameState::InPlay;
  bool resumed = false;  // a stored series played on after a restart
  // How much of the game the database has: its spins and bets, and how many writes made it.
  std::size_t spinsWritten = 0, betsWritten = 0;
  int writes = 0;

  bool gambled() const { return gambleStake > 0; }
  bool hadSeries() const;
  // What the spins won, multipliers applied, before any gamble.
  std::int64_t spinsWon() const;
  // What the game paid: the spins' wins, or what came out of the gamble.
  std::int64_t won() const;
  std::optional<std::int64_t> creditAfter() const;
  // The game as the statistics count it (defined below).
  GameSummary summary() const;
};

// One game in the statistics: enough for every figure, without its spins.
struct GameSummary {
  std::int64_t id = 0;
  std::int16_t linesplayed = 0;
  std::int16_t machinepay = 0;
  std::int32_t stake = 0;
  std::int64_t won = 0;
  std::int64_t spinsWon = 0;
  std::optional<std::int64_t> creditAfter;
  bool series = false;
  // What the game's gamble bets added to the spread of its win: s^2 for a colour bet of s,
  // 3 s^2 for a suit bet (a fair bet's variance at the stake it was made with).
  double gambleVariance = 0;
  std::optional<std::int64_t> creditBefore;  // unknown for a series resumed without its start
};

// A spin's title in recall, its free spins numbered as the game screen counted them
// ("Freespins Remaining" is this total less this number). The machine's counters, kept as they
// are, also count the paid spin that won the series, and a spin's total already holds the
// N + 1 spins it won itself: those show beside it and join the total from the next spin on.
QString spinTitle(const SpinRecord& spin);

// The texts of a bet choice and a card as recall shows them, in the player's language.
QString choiceText(const CardBet& choice);
QString cardText(int card);
// A game's state as the export writes it: data, the same in every language.
QString stateText(GameState state);
// The state as the recall shows it, in the player's language.
QString stateShown(GameState state);

}  // namespace murko::history
