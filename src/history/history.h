#pragma once
// src/history: the game history, a room that only watches. It keeps every game of every player
// in its own database from the event stream, and opens the History window from the menu.
#include <QCoreApplication>
#include <QString>

class QWidget;

#include <functional>
#include <memory>

#include "history/historystore.h"
#include "history/recorder.h"
#include "host/host.h"

namespace murko {

class Game;

namespace history {
class RecallWindow;
}

class History {
  Q_DECLARE_TR_FUNCTIONS(murko::History)

 public:
  explicit History(Game& game);
  ~History();
  History(const History&) = delete;
  History& operator=(const History&) = delete;

  void mnuhistory_Click();
  // Save as CSV...: asks where (through `chooseCsvFile`), then writes the player's history there.
  void cmdsave_Click();

  history::HistoryStore& store() { return store_; }
  history::RecallWindow* window() const { return window_; }
  // Asks where, over `over`, and calls `chosen` with the file if one is chosen (never when the
  // player cancels). The file dialog by default; tests name the file.
  std::function<void(QWidget& over, const QString& suggested, std::function<void(const QString&)> chosen)>
      chooseCsvFile;

 private:
  void open();
  void countFigures(int slot);
  void tellOnce(const QString& text, MessageSubject subject = MessageSubject::HistoryKept);
  // Writes the player's history to `file`, chosen in the dialog.
  void saveCsv(const QString& file);
  bool afterWriteFailed();
  // The store waits for its file: tries again now and then, and tells of a full or failing disk.
  void held(history::HistoryStore::Hold hold);
  void tellHeld(const QString& text);
  void retryLater();
  QString setAsideText() const;
  QString cannotKeepText() const;

  Game& g;
  history::HistoryStore store_;
  std::unique_ptr<history::Recorder> recorder_;
  GameEvents::Subscription startup_;
  history::RecallWindow* window_ = nullptr;
  QString pendingNotice_;
  bool told_ = false;
  bool toldFull_ = false;
  bool toldReadOnly_ = false;
  bool opened_ = false;
  bool retrying_ = false;
  // Whether this is still there when a retry comes due.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace murko
