#pragma once
// A window made before it is asked for, so that opening it only fills it in and shows it. On a
// loaded machine making and styling the controls of the pay table or the Options dialog was
// most of their opening. The next one is made a moment after the last has gone, and only in the
// player's own turn with no window open: never while the reels turn or a window is up, where
// its milliseconds on the UI thread could be seen. Every opening still gets a window never
// shown before.
#include <QTimer>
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
      : g(game), make_(std::move(make)), look_(std::move(look)) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { makeIfIdle(); });
    timer_.start(kAfterMs);
  }
  ~WindowAhead() { delete spare_; }
  WindowAhead(const WindowAhead&) = delete;
  WindowAhead& operator=(const WindowAhead&) = delete;

  // The window made ahead, or one made now. The next is made once this one has gone.
  Window* take() {
    Window* window = spare_ && (!look_ || look_() == madeFor_) ? spare_ : nullptr;
    if (window != spare_) delete spare_;
    spare_ = nullptr;
    if (!window) window = make_();
    QObject::connect(window, &QObject::destroyed, &timer_, [this] { timer_.start(kAfterCloseMs); });
    return window;
  }

 private:
  void makeIfIdle() {
    if (spare_) return;
    if (!g.mode.mayOpen(Door::Options)) return timer_.start(kAfterMs);
    madeFor_ = look_ ? look_() : 0;
    spare_ = make_();
    // The style sheet's work for every control, and the layout, done now rather than at show.
    spare_->ensurePolished();
    spare_->adjustSize();
  }

  Game& g;
  std::function<Window*()> make_;
  std::function<qreal()> look_;
  Window* spare_ = nullptr;
  qreal madeFor_ = 0;
  QTimer timer_;
};

}  // namespace murko
