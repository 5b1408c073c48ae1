#pragma once
// The history's SQLite database: one per user, in the game's data folder, in WAL mode. Every
// write is one transaction, so a kill leaves a game as it was at one write or the next.
//
// Each spin and bet row carries the books mark of the save it was written for (the history
// is written just before the store is): on loading a player, rows of saves the store never
// got are undone, so the history holds nothing the store does not.
//
// This class owns the connection and hands each job to its part: the schema and its migration
// (historyschema), writing and reconciling (historywriter), reading (historyreader) and the
// export (historyexport).
#include <QFuture>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/events.h"
#include "history/gamerecord.h"

class QIODevice;
class QSqlDatabase;

namespace murko::history {

inline constexpr int kGamesKept = 10000;

class HistoryStore {
 public:
  enum class Opened { Fresh, Existing, SetAside, Failed };

  explicit HistoryStore(QString folder);
  ~HistoryStore();
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  static QString fileName(const QString& folder);
  QString fileName() const { return fileName(folder_); }

  // Opens the database, making it when there is none and bringing an older one up to this
  // game's schema in place. One that cannot be read, written or used, or is of a later
  // version, is renamed to "<name>.unreadable-<date and time>" and a new one made (SetAside).
  Opened open();
  bool isOpen() const { return open_; }
  // Where the last file set aside went.
  QString setAsideName() const { return setAside_; }
  // Closes the database and sets it aside, then starts a new one: after a write failed.
  Opened startAfresh();

  // Writes what is new in the game (a new game, its new spins and bets, its state) for the
  // save standing at `mark`. False when the database failed.
  bool write(GameRecord& game, const BooksMark& mark);
  // Undoes writes of saves the store never got, and settles the player's last game the store
  // no longer owes anything on. Returns that game while the store still holds its series.
  std::optional<GameRecord> reconcile(int slot, const BooksMark& store);
  bool clear(int slot);

  // The player's newest games, newest first, with their spins and bets.
  std::vector<GameRecord> lastGames(int slot, int count);
  std::optional<GameRecord> game(std::int64_t id);
  // Every kept game of the player, oldest first.
  std::vector<GameSummary> summaries(int slot);
  int count(int slot);
  // The journal is copied into the database on a worker now and then; this waits for it.
  void waitForCheckpoint();
  // One row per game, oldest first, with a header row.
  bool exportCsv(int slot, QIODevice& out);

 private:
  QSqlDatabase database() const;
  bool openFile();
  void close();
  void checkpointAside();
  std::map<int, int> counts_;  // games kept per slot, once counted
  static constexpr int kWritesPerCheckpoint = 200;
  int writesSinceCheckpoint_ = 0;
  QFuture<void> checkpoint_;

  QString folder_;
  QString connection_;
  QString setAside_;
  bool open_ = false;
};

}  // namespace murko::history
