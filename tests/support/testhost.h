#pragma once
// The test host: virtual time, scripted message boxes, recorded sounds and pauses.
// advance(ms) moves the clock and, in order, fires every due timer, runs posted work and ends
// every pause that comes due, as the real event loop would.
#include <QString>
#include <QTemporaryDir>
#include <QStringList>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "host/host.h"

namespace murko {

class TestHost final : public Host {
 public:
  struct Sound {
    int number;
    bool loop;
    std::int64_t at;
  };
  struct Message {
    QString text, title;
    MessageIcon icon;
    MessageButtons buttons;
    MessageSubject subject = MessageSubject::None;
  };

  explicit TestHost(SettingsStore& store);
  ~TestHost() override;

  void paintWhenShown(QWidget&) override {
    if (onWait) onWait();  // the window system's events run while the window comes up
  }
  std::int64_t now() override { return now_; }
  void post(std::function<void()> fn) override { posted_.push_back(std::move(fn)); }
  // Due with the timers of its moment, after them.
  void after(int ms, std::function<void()> fn) override;
  // Pauses of the game's sequences still to come.
  std::size_t pendingPauses() const { return later_.size(); }
  GameTimer& createTimer(const QString& name, int intervalMs, std::function<void()> handler) override;
  // The box is up until its answer comes from the event loop: the next scripted answer, else
  // (with `answerBoxes`) Ok or the default; without, it stays up until answerBox().
  void messageBox(const QString& text, const QString& title, MessageIcon icon, MessageButtons buttons,
                  MessageAnswer defaultAnswer, MessageAnswered answered, MessageSubject subject) override;
  void takeDownMessage(MessageSubject subject) override;
  // The player answers the newest box up, as between two events.
  void answerBox(MessageAnswer answer);
  // The boxes up, oldest first.
  std::vector<Message> openBoxes() const;
  // An answer the event loop has yet to deliver.
  bool answerPending() const { return !answering_.empty(); }
  // Delivers those answers now, and nothing else: a player who answers at once.
  void deliverAnswers();
  void loadSounds() override { ++soundLoads; }
  void prepareSounds() override { ++soundPreparations; }
  void playSound(int number, bool loop) override {
    sounds.push_back({number, loop, now_});
    if (onSound) onSound(number);
  }
  SettingsStore& settings() override { return settingsOverride ? *settingsOverride : store_; }
  // A store of the test's own (files on a disk) in place of the one given at construction.
  SettingsStore* settingsOverride = nullptr;
  // A fresh folder of this host's own, unless a test names another.
  QString dataFolder() override;
  QString dataFolderOverride;
  QString spareFolder() override { return spareFolderOverride; }
  QString spareFolderOverride;
  int screenDpi() override { return dpi; }
  bool changeScreenSize(int width, int height) override;
  void restoreScreenSize() override;
  bool canChangeScreenSize() override { return displayCanSwitch; }
  bool returnToScreenSize(QSize size) override;
  QSize screenSize() override { return screen; }
  QRect availableScreenArea() override { return QRect(QPoint(0, 0), screen); }
  bool windowManagerKeepsState() override { return windowManager; }
  void restoreOverrideCursor() override { ++cursorRestores; }
  void quit() override { ++quitRequests; }

  // Runs the event loop on virtual time for ms milliseconds.
  void advance(std::int64_t ms);
  // Runs the one thing the event loop would run next: posted work, else the timers or the
  // pause that come due first (the clock moves to that moment).
  void runOneEvent();
  // Runs the event loop until no posted work is left (timers due meanwhile fire too).
  void runPosted();
  GameTimer* timer(const QString& name) const;
  // Drops every timer and box, as a program that ends does; a new game then makes its own.
  void forgetTimers();
  // The game's own timers that run (not those that make windows ahead).
  QStringList enabledTimers() const;
  std::vector<int> soundNumbers() const;

  // What the handlers did.
  std::vector<Sound> sounds;
  std::vector<int> pauses;  // each pause a sequence took, in ms
  std::vector<Message> messages;
  std::deque<MessageAnswer> answers;              // scripted replies; Ok / the default when empty
  bool answerBoxes = true;                        // false: unscripted boxes wait for answerBox()
  std::function<void(const Message&)> onMessage;  // runs as the box opens
  std::function<void(int)> onSound;
  std::function<void()> onWait;  // runs at the first paint of the game screen, before it
  std::function<void(int)> onPause;  // runs as a pause begins (the reels pause at every frame)
  int soundLoads = 0;
  int soundPreparations = 0;
  int quitRequests = 0;
  // How deep the event loop's work (timer handlers, posted work, the end of a pause) has nested
  // inside one another: 1 while none waits inside another.
  int nesting = 0;
  int maxNesting = 0;
  // Every piece of work the event loop has run: timer handlers, posted work, pauses, answers.
  std::int64_t eventsRun = 0;
  int cursorRestores = 0;
  int dpi = 96;
  QSize screen{1024, 768};
  QSize userMode{1024, 768};
  bool displayCanSwitch = true;
  bool windowManager = false;  // as on the bare Xvfb of the tests

 private:
  void dropShownControlsPaint();
  std::unique_ptr<QTemporaryDir> dataDir_;
  class Timer;
  void fireDue();
  SettingsStore& store_;
  std::int64_t now_ = 1'000'000'000;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::deque<std::function<void()>> posted_;
  struct Later {
    std::int64_t due;
    std::uint64_t order;
    std::function<void()> fn;
    std::int64_t left = 0;  // while the game is held
  };
  struct Box {
    std::uint64_t id;
    Message message;
    MessageAnswered answered;
  };
  std::vector<Box> boxes_;
  std::deque<std::pair<std::uint64_t, MessageAnswer>> answering_;  // answers the event loop delivers
  std::uint64_t nextBox_ = 0;
  bool holding_ = false;
  void holdGame(bool hold);
  void answer(std::uint64_t id, MessageAnswer answer);
  void boxGone(std::uint64_t id);
  // Runs the next answer, else (unless the game is held) the next posted work; false: none.
  bool runNextPosted();
  std::vector<Later> later_;
  std::uint64_t nextLater_ = 0;
  bool runLaterDue();
  // When the next enabled timer and the next pause come due (kNone: none), never before now.
  static constexpr std::int64_t kNone = INT64_MAX;
  std::pair<std::int64_t, std::int64_t> nextDue() const;
  void runNested(const std::function<void()>& work) {
    ++eventsRun;
    maxNesting = std::max(maxNesting, ++nesting);
    work();
    --nesting;
  }
};

}  // namespace murko
