#pragma once
// What the game tells the player about their store: a save that failed (once, and again at
// the end with the chance to retry), a store that could not be read whole (and the copy kept
// of it), a series settled instead of played on, a credit too full to take another win.
#include <QString>

#include <functional>

#include "game/players.h"

namespace murko {

class Host;
class Game;

class SaveWatch {
 public:
  // After every save: the first failure of a run of them is told, from the event loop, so the
  // handler that saved goes on; a save that works again after one was told is told too.
  void afterSave(Host& host, bool saved);
  bool lastFailed() const { return failing_; }
  // The player cannot be changed while the game is not saved.
  void tellUnsaved(Host& host);
  // The save at the end: while it fails, the player may free space and try again, as often
  // as they like, or end without it; `done` runs once it is saved or given up. `save` is the
  // save to try; it reports back here. Notices of earlier saves no longer show.
  void saveAtEnd(Host& host, std::function<bool()> save, std::function<void()> done);

 private:
  bool failing_ = false;
  bool told_ = false;
  bool ending_ = false;
};

// Tells the player what the load found; a store that did not read cleanly is copied first.
void tellLoadNotes(Game& game, const LoadNotes& notes);
// A store grown far beyond what the game keeps in it (keys of other programs, hand-edits)
// would make every save rewrite all of it: a copy is kept and the store is cut down to the
// game's own sections and keys, so a save stays a few kilobytes.
void trimForeignKeys(Game& game);
// A stake refused, or a series ended, because the credit could not take its largest win.
void tellCreditFull(Game& game, bool series);
// Before the game opens, when no lock on the store can be had: the player chooses whether
// to play anyway; `answered` gets true to play.
void askPlayWithoutLock(std::function<void(bool play)> answered);

}  // namespace murko
