#pragma once
// The history's SQLite database: one per user, in the game's data folder, in WAL mode. Every
// write is one transaction, so a kill leaves a game as it was at one write or the next.
//
// Each spin and bet row carries the books mark of the save it was written for (the history
// is written just before the store is): on loading a player, rows of saves the store never
// got are undone, so the history holds nothing the store does not.
//
// The UI thread never waits on the file. Another program holding it (a backup, `sqlite3` in a
// transaction) makes a call fail at once, not after a wait; so does a full disk. Then the
// writes, reconciling and clearing wait in memory, in order, each with its own books mark,
// and go into the file as they would have gone, once retry() finds it free (or the next call
// does): the mark of every row is the mark of its save, so reconciling stays sound however
// late the rows come. Meanwhile reading merges them, so recall shows every game. A game first
// written while waiting has a stand-in id (below zero) until it is in the file; the store
// turns it into the file's own at the next write.
//
// While the file waits (another program holds it, it can only be read, or its disk is full),
// what waits is kept on a disk as well ("<name>.waiting", rewritten whole at each change, gone
// once all is in the file): beside the file, or, when that disk has no room or can only be
// read, in the spare folder (on the settings store's disk). A run killed
// meanwhile loses no game. Opening takes it in first and writes it as any waiting work, before
// the player is reconciled, so the history is still at most one save ahead of the store.
// Writes a killed run had already made are found in the file and not made twice. A list that
// cannot be read is set aside as a file is (below), and the player told once.
//
// A history further ahead of the store than that one save (a store restored from an older
// copy, or too damaged to read) is a record of play: reconciling leaves it as it is.
//
// A file that can only be read is never set aside either: its games are shown, and new ones
// wait as for a held file.
//
// Which file is set aside, one rule: a file of no length is a new history, used as it is,
// with no word. A file that is not an SQLite database, fails its check, is another program's
// (its application id or its tables) or of a later version is renamed to
// "<name>.unreadable-<date and time>", a new history is started and the player is told once,
// with that name. A file busy with another program, on a full disk, or whose disk failed a read
// or a write is never set aside: it is only waited for. A write that fails for any other reason
// sets the file aside as well.
//
// This class owns the connection and hands each job to its part: the schema and its migration
// (historyschema), writing and reconciling (historywriter), reading (historyreader) and the
// export (historyexport).
#include <QFuture>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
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
  // Waiting: the file is there but busy, or the disk is full; it is opened by retry().
  enum class Opened { Fresh, Existing, SetAside, Failed, Waiting };
  // Why the store waits, if it does: another program holds the file, the file or its disk can
  // only be read (its games are still shown), the disk is full, or it failed a read or a write
  // (a file whole at its check is not set aside for that).
  enum class Hold { None, Busy, ReadOnly, Full, Failing };

  // `spareFolder`: where what waits is kept when the history's own disk has no room for it
  // (a folder on another disk); empty keeps none there.
  explicit HistoryStore(QString folder, QString spareFolder = {});
  ~HistoryStore();
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  static QString fileName(const QString& folder);
  QString fileName() const { return fileName(folder_); }

  // Opens the database, making it when there is none and bringing an older one up to this
  // game's schema in place; sets aside a file it cannot use (the rule above).
  Opened open();
  bool isOpen() const { return open_; }
  // Where the last file set aside went.
  QString setAsideName() const { return setAside_; }
  // Closes the database and sets it aside, then starts a new one: after a write failed.
  Opened startAfresh();

  // Writes what is new in the game (a new game, its new spins and bets, its state) for the
  // save standing at `mark`, or keeps it in memory while the file is held. False when the
  // database failed.
  bool write(GameRecord& game, const BooksMark& mark);
  // Undoes writes of saves the store never got, and settles the player's last game the store
  // no longer owes anything on. Returns that game while the store still holds its series.
  // While the file is held this waits with the writes, and the game is settled then.
  std::optional<GameRecord> reconcile(int slot, const BooksMark& store);
  bool clear(int slot);

  // What waits, and why. `onHold` hears every change of why (not every retry), Hold::None
  // once all is in the file.
  Hold hold() const { return hold_; }
  bool waiting() const { return hold_ != Hold::None; }
  std::function<void(Hold)> onHold;
  // A file waited for that turned out unusable once it opened: SetAside (what waited went
  // into a new one) or Failed (no history from here on).
  std::function<void(Opened)> onReopened;
  // Tries again what waits: opening the file, then the waiting writes in order. What opening
  // found (Waiting while still held; SetAside when the file turned out unusable, the writes
  // then going into the new one); Existing when all is in the file.
  Opened retry();

  // The player's newest games, newest first, with their spins and bets.
  std::vector<GameRecord> lastGames(int slot, int count);
  std::optional<GameRecord> game(std::int64_t id);
  // Every kept game of the player, oldest first.
  std::vector<GameSummary> summaries(int slot);
  // The same, from a list the file gave (read on a worker): the games that wait for the file
  // put in, as they stand now.
  std::vector<GameSummary> withWaiting(int slot, std::vector<GameSummary> fromFile) const;
  int count(int slot);
  // The journal is copied into the database on a worker now and then; this waits for it.
  void waitForCheckpoint();
  // One row per game, oldest first, with a header row.
  bool exportCsv(int slot, QIODevice& out);

  // Where a list of waiting games that could not be read went, when opening set one aside.
  QString waitingSetAsideName() const { return waitingSetAside_; }

  // A call that waits for the file: a write (of the game as it stood before it), reconciling
  // a slot (Resume: one whose series played on in the game reconciled), or clearing one.
  struct Pending {
    enum Kind { Write, Reconcile, Clear, Resume } kind = Write;
    GameRecord game;
    BooksMark mark;
    int slot = 0;
  };

 private:
  QSqlDatabase database() const;
  bool openFile();
  // After opening failed: true when the file is only held (the store then waits for it);
  // false, the connection closed, when it is not ours to use.
  bool waitForFile();
  void close();
  void checkpointAside();
  // Why the last calls failed, with an I/O error on a full disk counted as a full disk; a
  // failure of another kind gives Hold::None.
  Hold heldBy();
  void setHold(Hold hold);
  // Runs what waits, in order; false when the file is still held.
  bool flush();
  bool perform(Pending& p);
  void keep(Pending p);
  // What waits, kept beside the file while another program holds it; no such file otherwise.
  void keepOnDisk();
  // Where what waits is kept: beside the file, then in the spare folder.
  QStringList waitingFiles() const;
  // Takes in what a run left waiting when it ended before the file was free.
  void takeInWaiting();
  // Of what a run left, drops the calls the file already has (that run was ended in the midst
  // of writing them); false when the file failed.
  bool dropWritten();
  // Whether the file has the write already.
  bool inFile(const Pending& write, bool& failed);
  // A stand-in id turned into the file's own, once the game is there.
  std::int64_t fileId(std::int64_t id) const;
  // The latest state of each game waiting to be written, by its id (a stand-in or the file's).
  std::map<std::int64_t, const GameRecord*> waitingGames(int slot) const;
  bool clearWaits(int slot) const;
  // While the file is held: the player's game that the store's series plays on, as it stood at
  // the store's save, from what waits or what the file shows.
  std::optional<GameRecord> seriesWhileHeld(int slot, const BooksMark& store);

  std::map<int, int> counts_;  // games kept per slot, once counted
  static constexpr int kWritesPerCheckpoint = 200;
  int writesSinceCheckpoint_ = 0;
  QFuture<void> checkpoint_;

  QString folder_;
  QString spareFolder_;
  QString connection_;
  QString setAside_;
  QString waitingSetAside_;
  bool open_ = false;          // ready for writing
  bool readable_ = false;      // open for reading: ready, or held by another program
  bool checkedWhole_ = false;  // the file passed its check in this run: a retry does not check it again
  Hold hold_ = Hold::None;
  std::deque<Pending> pending_;
  std::int64_t nextStandIn_ = -1;
  std::map<std::int64_t, std::int64_t> fileIds_;  // stand-in id to the file's
  std::size_t loaded_ = 0;  // calls at the front that a run left, not yet checked against the file
  bool unkept_ = false;     // what waits could not be kept on any disk
};

}  // namespace murko::history
