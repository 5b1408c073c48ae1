#pragma once
// The game window's place on the screen: normal, maximized, full screen, or filling the screen
// of a smaller display mode, kept by the window itself where no window manager keeps it; and a
// normal window fitted inside a small screen.
#include <QMetaObject>
#include <QObject>
#include <QRect>
#include <QTimer>

#include <functional>

class QMainWindow;

namespace murko {

class WindowPlacement : public QObject {
 public:
  // `keepsState`: whether a window manager keeps the window's state; `changed`: runs once the
  // window's size, position or full-screen state changed and held a moment.
  WindowPlacement(QMainWindow& window, std::function<bool()> keepsState, std::function<void()> changed);

  void setFullScreen(bool on);
  bool fullScreen() const { return fullScreen_; }
  bool maximizedHere() const { return maximized_; }
  QRect normalPlace() const;
  void fillScreen(bool on);
  bool fillsScreen() const { return geometryBeforeFill_.isValid(); }
  void maximize();
  void fitInside(const QRect& area);

  // The window's own events: its state changed (by itself or the window manager), it moved
  // or was resized, it was shown framed.
  void stateChanged();
  void moved();
  void fitOnceFramed();

 private:
  bool keepsState() const { return keepsState_ && keepsState_(); }
  void takeGeometry(std::function<QRect()> wanted);

  QMainWindow& window_;
  std::function<bool()> keepsState_;
  QTimer settle_;
  bool maximizedBeforeFullScreen_ = false;
  QRect normalBeforeFullScreen_;
  bool fullScreen_ = false;
  bool maximized_ = false;
  QRect normalBeforeMaximized_;
  QRect geometryBeforeFill_;
  QRect fitArea_;  // the area to fit again once a window manager has framed the window
  QMetaObject::Connection fillFollows_;
};

}  // namespace murko
