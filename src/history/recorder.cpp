/*
 * Builds a record of the game in play from game events alone and writes it to the history store
 * whenever a player's books are saved. `hear` sends the four lifecycle events to their handlers
 * and applies gamble, award and credit events to `game_` itself. `started` opens a record, and
 * `settled` adds a spin to it. `playerChanged` replaces the record with the store's reconciled
 * one. `changed_` marks unwritten changes, so `saving` writes only when there is something new.
 */
#include "history/recorder.h"

#include "history/historystore.h"

namespace murko::history {

namespace {
// Every amount announced was a Long of the machine's, as the history keeps it.
std::int32_t asLong(Credits amount) { return static_cast<std::int32_t>(amount.count()); }
}  // namespace

// With no slot, the player counts as slot 1.
int slotNumber(std::optional<PlayerSlot> slot) { return slot ? slot->number() : 1; }

Recorder::Recorder(GameEvents& events, HistoryStore& store, std::function<std::int64_t()> now)
    : store_(store), now_(std::move(now)) {
  subscription_ = events.subscribe([this](const GameEvent& event) { hear(event); });
}

void Recorder::hear(const GameEvent& event) {
  if (const auto* e = std::get_if<GameStarted>(&event)) return started(*e);
  if (const auto* e = std::get_if<OutcomeSettled>(&event)) return settled(*e);
  if (const auto* e = std::get_if<PlayerChanged>(&event)) return playerChanged(*e);
  if (const auto* e = std::get_if<PlayerSaving>(&event)) return saving(*e);
  // All remaining events change an open game, so with none in play they are dropped.
  if (!game_) return;
  GameRecord& g = *game_;
  if (const auto* award = std::get_if<SeriesAwarded>(&event)) {
    if (!g.spins.empty()) g.spins.back().awarded = award->awarded;
    g.state = GameState::InPlay;
  } else if (const auto* entered = std::get_if<GambleEntered>(&event)) {
    g.gambleStake = asLong(entered->stake);
    g.state = GameState::InPlay;
  } else if (const auto* bet = std::get_if<GambleBet>(&event)) {
    g.bets.push_back({asLong(bet->stake), bet->choice, bet->card, bet->won, asLong(bet->stakeAfter)});
    if (!bet->won) g.state = GameState::Complete;  // a lost card ends the gamble
  } else if (std::holds_alternative<WinCredited>(event)) {
    g.state = GameState::Complete;
  } else {
    // Events of any other kind leave `changed_` alone, so they trigger no write.
    return;
  }
  changed_ = true;
}

void Recorder::started(const GameStarted& e) {
  GameRecord g;
  g.slot = slotNumber(e.playerslot);
  g.player = e.player;
  g.startedMs = now_();
  g.betperline = e.betperline;
  g.linesplayed = e.linesplayed;
  g.machinepay = e.machinepay;
  g.creditBefore = asLong(e.creditBefore);
  g.stake = asLong(e.stake);
  game_ = std::move(g);
  changed_ = true;
}

// A free spin of a series whose start the history does not have: a record of its own.
GameRecord& Recorder::gameForSeries() {
  // An in-play game is continued. Otherwise a new resumed record is opened with the settings from
  // the last `PlayerChanged` and a stake of zero.
  if (!game_ || game_->state != GameState::InPlay) {
    GameRecord g;
    g.slot = slot_;
    g.player = player_;
    g.startedMs = now_();
    g.betperline = betperline_;
    g.linesplayed = linesplayed_;
    g.machinepay = machinepay_;
    g.resumed = true;
    game_ = std::move(g);
  }
  return *game_;
}

void Recorder::settled(const OutcomeSettled& e) {
  // A paid spin (`freeSpin` 0) relies on an earlier `GameStarted` having set `game_`.
  GameRecord& g = e.freeSpin > 0 ? gameForSeries() : *game_;
  SpinRecord s;
  s.freeSpin = e.freeSpin;
  s.freeSpinsTotal = e.freeSpinsTotal;
  s.stops = e.stops;
  s.window = e.window;
  s.lineWins = e.lineWins;
  s.scatters = e.scatters;
  s.scatterPay = e.scatterPay;
  s.multiplier = e.multiplier;
  s.spinwin = e.spinwin;
  g.spins.push_back(std::move(s));
  // A spin that wins nothing and awards nothing is over at once; any other waits for its credit.
  g.state = e.freeSpin == 0 && e.spinwin == 0 && e.scatters < 3 ? GameState::Complete : GameState::InPlay;
  changed_ = true;
}

void Recorder::playerChanged(const PlayerChanged& e) {
  slot_ = slotNumber(e.playerslot);
  player_ = e.player;
  betperline_ = e.betperline;
  linesplayed_ = e.linesplayed;
  machinepay_ = e.machinepay;
  game_.reset();
  // The record taken from the store already matches it, so nothing is pending.
  changed_ = false;
  if (e.detailsDeleted) {
    store_.clear(slot_);
    return;
  }
  game_ = store_.reconcile(slot_, e.books);
  if (game_) game_->resumed = true;
}

void Recorder::saving(const PlayerSaving& e) {
  if (!game_ || !changed_) return;
  // Only a save of this game's own slot writes it.
  if (game_->slot != slotNumber(e.playerslot)) return;
  if (store_.write(*game_, e.books)) {
    changed_ = false;
    return;
  }
  // A new file: the game goes into it whole.
  if (!onWriteFailed || !onWriteFailed()) return;
  // Zeroing the id and written counts makes the retry write every spin and bet again.
  game_->id = 0;
  game_->spinsWritten = game_->betsWritten = 0;
  game_->writes = 0;
  if (store_.write(*game_, e.books)) changed_ = false;
}

}  // namespace murko::history
