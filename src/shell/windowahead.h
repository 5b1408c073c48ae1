#pragma once
// A window made before it is asked for, so that opening it only fills it in and shows it. On a
// loaded machine making and styling the controls of the pay table or the Options dialog was
// most of their opening. The next one is made a moment after the last has gone, and only in the
// player's own turn with no window open: never while the reels turn or a window is up, where
// its milliseconds on the UI thread could be seen. Every opening still gets a window never
// shown before. Its timers are the host's, so the test host's virtual time drives them too.
#include <QObject>
#include <QWidget>

#include <functional>

#include "game/game.h"

namespace murko {

template <class Window>
class WindowAhead {
 public:
  // How long after the start, and after a window has gone, the next is made; when the game is
  // busy then, it is tried again every kAfterMs until it is idle.
  static constexpr int kAfterMs = 1000;
  static constexpr int kAfterCloseMs = 250;

  // `make` makes a window; `look` (may be empty) tells what the window's looks depend on that
  // may change meanwhile (the pictures' scale): a window made for another is made again.
  WindowAhead(Game& game, std::function<Window*()> make, std::function<qreal()> look = {})
      : g(game),
        make_(std::move(make)),
        look_(std::move(look)),
        retry_(g.host.createTimer(QString::fromLatin1(kAheadTimerName), kAfterMs, [this] { makeIfIdle(); })),
        afterClose_(g.host.createTimer(QString::fromLatin1(kAheadTimerName), kAfterCloseMs, [this] {
          afterClose_.setEnabled(false);
          retry_.setEnabled(true);
          makeIfIdle();
        })) {
    retry_.setEnabled(true);
  }
  // The host keeps its timers: they stay off once this has gone.
  ~WindowAhead() {
    retry_.setEnabled(false);
    afterClose_.setEnabled(false);
    delete spare_;
  }
  WindowAhead(const WindowAhead&) = delete;
  WindowAhead& operator=(const WindowAhead&) = delete;

  // The window made ahead, or one made now. The next is made once this one has gone.
  Window* take() {
    Window* window = spare_ && (!look_ || look_() == madeFor_) ? spare_ : nullptr;
    if (window != spare_) delete spare_;
    spare_ = nullptr;
    if (!window) window = make_();
    QObject::connect(window, &QObject::destroyed, &alive_, [this] {
      retry_.setEnabled(false);
      afterClose_.setEnabled(false);  // counted again from this close
      afterClose_.setEnabled(true);
    });
    return window;
  }

 private:
  // Tried at each tick of the retry timer until a window is made.
  void makeIfIdle() {
    if (!spare_) {
      if (!g.mode.mayOpen(Door::Options)) return;
      madeFor_ = look_ ? look_() : 0;
      spare_ = make_();
      // The style sheet's work for every control, and the layout, done now rather than at show.
      spare_->ensurePolished();
      spare_->adjustSize();
    }
    retry_.setEnabled(false);
  }

  Game& g;
  std::function<Window*()> make_;
  std::function<qreal()> look_;
  Window* spare_ = nullptr;
  qreal madeFor_ = 0;
  GameTimer& retry_;
  GameTimer& afterClose_;
  QObject alive_;  // the windows' farewells reach this only while it lives
};

}  // namespace murko
