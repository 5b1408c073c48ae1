#pragma once
// One running game per settings store. Two games on one store would each save their own view
// of the player over the other's, so the first start holds a lock for as long as it runs, and
// a second start hands over to it instead of opening a game.
#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace murko {

class StoreLock {
 public:
  // `storeFile` is the store's file (~/.config/zelto.ini); the lock and the address on
  // which the running game listens are derived from it.
  explicit StoreLock(const QString& storeFile);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  enum class Outcome { Held, HeldElsewhere, Unavailable };
  // The lock is the kernel's (flock) on the folder that holds the store: it goes with the
  // process that holds it, so a game that died (kill -9, a crash, a power cut) never locks
  // the player out, and as the folder holds the store it cannot vanish while a game runs.
  // It needs no file to be written, so it works on a full disk or a read-only folder too.
  // Held: this game now holds the store. HeldElsewhere: another game runs on it.
  // Unavailable: no lock can be had (the folder cannot be made or opened).
  Outcome acquire();
  // For a second start: asks the running game to bring its window to the front. False
  // when it did not answer within `waitMs` (it may still be starting).
  bool askRunningGameToFront(int waitMs = 2000);
  // For the running game: `toFront` runs, from the event loop, whenever a second start asks.
  void answerSecondStarts(std::function<void()> toFront);

  QString lockedFolder() const { return folder_; }
  // The running game's address: a Unix socket in the user's runtime folder (in the temporary
  // folder where there is none).
  QString serverName() const { return serverName_; }

 private:
  QString folder_;
  QString serverName_;
  int fd_ = -1;
  int listening_ = -1;
  std::unique_ptr<QSocketNotifier> requests_;
};

}  // namespace murko
