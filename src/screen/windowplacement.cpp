#include "screen/windowplacement.h"

#include <QMainWindow>
#include <QScreen>

#include "screen/fittedwindow.h"

namespace murko {

WindowPlacement::WindowPlacement(QMainWindow& window, std::function<bool()> keepsState, std::function<void()> changed)
    : QObject(&window), window_(window), keepsState_(std::move(keepsState)) {
  settle_.setSingleShot(true);
  settle_.setInterval(300);
  connect(&settle_, &QTimer::timeout, this, [this, changed = std::move(changed)] {
    // A window manager's maximize button gives no word beforehand: the place it comes back
    // to is the last one the window held, normal, for a moment.
    if (!maximized_ && !fullScreen_ && (window_.windowState() & ~Qt::WindowActive) == Qt::WindowNoState)
      normalBeforeMaximized_ = window_.geometry();
    changed();
  });
}

// Without a window manager (a bare X server) nobody answers a request for full screen or
// maximized: the window then takes the asked-for place itself, a moment later. Where one keeps
// the state its answer is the place, and a Wayland compositor ends the connection of a window
// that sets another beside it.
void WindowPlacement::takeGeometry(std::function<QRect()> wanted) {
  if (keepsState()) return;
  QTimer::singleShot(200, this, [this, wanted = std::move(wanted)] {
    const QRect place = wanted();
    if (place.isValid() && window_.geometry() != place && window_.frameGeometry() != place) window_.setGeometry(place);
  });
}

QRect WindowPlacement::normalPlace() const {
  if (fullScreen_ && !maximizedBeforeFullScreen_ && normalBeforeFullScreen_.isValid()) return normalBeforeFullScreen_;
  if (maximized_ && normalBeforeMaximized_.isValid()) return normalBeforeMaximized_;
  return maximized_ || fullScreen_ ? window_.normalGeometry() : window_.geometry();
}

void WindowPlacement::maximize() {
  if (!maximized_ && !fullScreen_) normalBeforeMaximized_ = window_.geometry();
  maximized_ = true;
  window_.showMaximized();
  // Asked when the moment comes: a display mode just switched may not have reached Qt yet.
  takeGeometry([this] { return window_.screen() ? window_.screen()->availableGeometry() : QRect(); });
}

void WindowPlacement::fitInside(const QRect& area) {
  if (maximized_ || fullScreen_ || !area.isValid()) return;
  const QMargins frame = frameMargins(window_);
  const qreal scale = fittingScale(window_.size(), area, frame);
  const QSize fitted =
      scale < 1 ? (QSizeF(window_.size()) * scale).toSize().expandedTo(window_.minimumSize()) : window_.size();
  const QRect outer = keptInside(QRect(window_.frameGeometry().topLeft(), fitted.grownBy(frame)), area);
  const QRect place = outer.marginsRemoved(frame);
  if (place != window_.geometry()) window_.setGeometry(place);
  // Framed later by a window manager: fitted again once the frame is known.
  fitArea_ = frame.isNull() ? area : QRect();
}

void WindowPlacement::fitOnceFramed() {
  if (!fitArea_.isValid() || frameMargins(window_).isNull()) return;
  const QRect area = fitArea_;
  fitArea_ = QRect();
  fitInside(area);
}

void WindowPlacement::setFullScreen(bool on) {
  if (on == fullScreen_) return;
  fullScreen_ = on;
  if (on) {
    maximizedBeforeFullScreen_ = maximized_ || window_.isMaximized();
    if (!maximizedBeforeFullScreen_) normalBeforeFullScreen_ = window_.geometry();
    window_.showFullScreen();
    takeGeometry([this] { return window_.screen() ? window_.screen()->geometry() : QRect(); });
  } else if (maximizedBeforeFullScreen_) {
    maximize();
  } else {
    maximized_ = false;
    window_.showNormal();
    takeGeometry([place = normalBeforeFullScreen_] { return place; });
  }
}

void WindowPlacement::fillScreen(bool on) {
  if (fullScreen_) setFullScreen(false);
  if (on) {
    if (!maximized_) geometryBeforeFill_ = window_.geometry();
    maximize();
    // The new mode reaches Qt a moment after the switch: the window follows the screen's size.
    if (window_.screen())
      fillFollows_ = connect(window_.screen(), &QScreen::availableGeometryChanged, this, [this](const QRect& area) {
        if (fillsScreen()) window_.setGeometry(area);
      });
  } else if (geometryBeforeFill_.isValid()) {
    disconnect(fillFollows_);
    maximized_ = false;
    window_.showNormal();
    window_.setGeometry(geometryBeforeFill_);
    geometryBeforeFill_ = QRect();
  }
}

void WindowPlacement::stateChanged() {
  // Maximized or restored by the window manager's own buttons. A bare X server forgets the
  // maximized state at once: there only what the window asked for itself ends it. Under
  // full screen the state reported is full screen's, not the one to come back to.
  if (window_.isMaximized()) {
    maximized_ = true;
  } else if (maximized_ && !fullScreen_ && !window_.isFullScreen() && !window_.isMinimized() && keepsState()) {
    maximized_ = false;
  }
  settle_.start();
}

void WindowPlacement::moved() {
  fitOnceFramed();
  settle_.start();
}

}  // namespace murko
