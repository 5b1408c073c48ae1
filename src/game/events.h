#pragma once
// What happens in the game, announced as it happens. Rooms that must react to another room's
// moment and features that only watch the game (statistics, history, the soak's books) listen
// here. A plain observer list rather than Qt signals: the events are typed structs delivered
// at once and in subscription order on the one UI thread, listeners need no QObject and no
// registered meta types, and a listener that goes away takes its subscription with it.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/gamble.h"
#include "core/spin.h"
#include "core/symbols.h"
#include "core/tables.h"
#include "core/units.h"
#include "game/playerslot.h"

namespace murko {

// A paid spin has been staked: the credit it was staked from and what it cost.
struct GameStarted {
  std::optional<PlayerSlot> playerslot;  // none for a player of the bare "player" section
  std::string player;
  BetPerLine betperline = 1;
  LinesPlayed linesplayed = 25;
  Credits creditBefore;
  Credits stake;
  std::int16_t machinepay = 0;  // the payout level it was played at
};

// The result of a spin once it stands: enough to draw the reels and every win again.
struct OutcomeSettled {
  std::array<std::int16_t, kReels> stops{};
  std::array<Symbol, kCells> window{};  // by cell 1..15, at index cell - 1
  std::vector<LineWin> lineWins;
  int scatters = 0;                   // Moons and Devils in view
  std::int32_t scatterPay = 0;
  std::int16_t multiplier = 1;        // a free spin's drawn multiplier, 1 outside a series
  std::int32_t spinwin = 0;           // the spin's whole win, multiplier applied
  int freeSpin = 0;                   // n of a series' N, 0 for a paid spin
  int freeSpinsTotal = 0;
};

// The reels have come to rest on the outcome settled before them: what it won shows from here.
struct ReelsStopped {};

// Three or more scatters: spins added to the series (the triggering spin counts as one).
struct SeriesAwarded {
  int awarded = 0;
  int total = 0;
  bool retrigger = false;
};

// The last spin of a series has been played; its total waits for TAKE WIN.
struct SeriesCompleted {
  Credits win;
  int spins = 0;
};

// A win goes into the gamble: its stake leaves the credit.
struct GambleEntered {
  Credits stake;
  Credits creditAfter;
};

// One card: the stake it was played for, the choice, the card drawn and what stands after it.
struct GambleBet {
  Credits stake;
  CardBet choice{};
  int card = 0;
  bool won = false;
  Credits stakeAfter;  // 0 after a loss
};

// Credit the game hands over: a spin's win at its end, a series' total, a gamble collected.
struct WinCredited {
  enum Kind { EndOfSpin, TakeWin, Collect };
  Kind kind = EndOfSpin;
  Credits amount;
  Credits creditAfter;
};

// Credit bought with COIN or NOTE.
struct CreditBought {
  Credits amount;
  Credits creditAfter;
};

// Where a player's stored books stand: the meters that only play moves, and the series.
// Two saves of different moments of play never share one mark, except for moments the store
// cannot tell apart (a gamble entered, or collected, is stored as if collected).
struct BooksMark {
  std::int32_t wager = 0;
  std::int32_t total = 0;
  std::int16_t freespinsplayed = 0;
  std::int16_t freespinstotal = 0;
  friend bool operator==(const BooksMark&, const BooksMark&) = default;
};

// Another player's books are on the machine: loaded at start-up, chosen or deleted in Options.
struct PlayerChanged {
  std::optional<PlayerSlot> playerslot;
  std::string player;
  Credits credit;
  BooksMark books;
  // A series the store holds plays on at this bet and these lines.
  BetPerLine betperline = 1;
  LinesPlayed linesplayed = 25;
  std::int16_t machinepay = 0;
  bool detailsDeleted = false;  // the player's details were deleted in Options
};

// The player's books are about to be written to the store, standing at `books`.
struct PlayerSaving {
  std::optional<PlayerSlot> playerslot;
  BooksMark books;
};

using GameEvent = std::variant<GameStarted, OutcomeSettled, ReelsStopped, SeriesAwarded, SeriesCompleted, GambleEntered, GambleBet,
                               WinCredited, CreditBought, PlayerChanged, PlayerSaving>;

// How far an event moves the credit: the sum of these between two moments is the bank's movement.
Credits creditMovement(const GameEvent& event);

class GameEvents {
 public:
  using Listener = std::function<void(const GameEvent&)>;
  // Keep the subscription while listening; dropping it ends the subscription.
  using Subscription = std::shared_ptr<void>;

  [[nodiscard]] Subscription subscribe(Listener listener);
  void announce(const GameEvent& event);

 private:
  struct Entry {
    std::weak_ptr<void> alive;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  int depth_ = 0;
};

}  // namespace murko
