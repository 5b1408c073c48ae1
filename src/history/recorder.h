#pragma once
// Fills the history from the event stream alone: it follows the game in play as the events
// tell it and writes it each time the player's books are about to be saved, so the history
// is never behind the store and at most one save ahead of it.
#include <functional>
#include <optional>

#include "game/events.h"
#include "history/gamerecord.h"

namespace murko::history {

class HistoryStore;

class Recorder {
 public:
  // `now` gives the wall-clock time of a game's start, in milliseconds since 1970 (UTC).
  Recorder(GameEvents& events, HistoryStore& store, std::function<std::int64_t()> now);

  // Called when a write fails: the store may be started afresh; true to try the write again.
  std::function<bool()> onWriteFailed;

  const std::optional<GameRecord>& gameInPlay() const { return game_; }
  int slot() const { return slot_; }

 private:
  void hear(const GameEvent& event);
  void started(const GameStarted& e);
  void settled(const OutcomeSettled& e);
  void playerChanged(const PlayerChanged& e);
  void saving(const PlayerSaving& e);
  GameRecord& gameForSeries();

  HistoryStore& store_;
  std::function<std::int64_t()> now_;
  GameEvents::Subscription subscription_;
  std::optional<GameRecord> game_;
  bool changed_ = false;
  int slot_ = 1;
  std::string player_;
  std::int16_t betperline_ = 0, linesplayed_ = 0, machinepay_ = 0;
};

// The history's slot of a player: its slot 1..6, and 1 for the player of the bare "player" section.
int slotNumber(std::optional<PlayerSlot> slot);

}  // namespace murko::history
