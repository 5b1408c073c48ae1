#pragma once
// One running game per settings store. Two games on one store would each save their own view
// of the player over the other's, so the first start holds a lock file beside the store for
// as long as it runs, and a second start hands over to it instead of opening a game.
#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

namespace murko {

class StoreLock {
 public:
  // `storeFile` is the store's file (~/.config/zelto.ini); the lock and the address on
  // which the running game listens are derived from it.
  explicit StoreLock(const QString& storeFile);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  // True when this game now holds the store. A lock left by a game that died (kill -9, a
  // crash) is taken over at once; one that cannot be made at all (no writable folder) does
  // not stop the game. False only while another game runs on the same store.
  bool acquire();
  // For a second start: asks the running game to bring its window to the front. False
  // when it did not answer within `waitMs` (it may still be starting).
  bool askRunningGameToFront(int waitMs = 2000);
  // For the running game: `toFront` runs, from the event loop, whenever a second start asks.
  void answerSecondStarts(std::function<void()> toFront);

  QString lockFileName() const { return lockName_; }
  QString serverName() const { return serverName_; }

 private:
  QString lockName_;
  QString serverName_;
  QLockFile lock_;
  std::unique_ptr<QLocalServer> server_;
};

}  // namespace murko
