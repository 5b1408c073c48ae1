#pragma once
// A temporary switch of the screen's mode (like `xrandr -s 800x600`) and back.
// Works on X11 with the RandR extension; elsewhere (Wayland, Xwayland, the offscreen platform,
// an X server without RandR or without the asked-for size) nothing happens.
#include <QSize>

#include <optional>

typedef struct _XDisplay Display;

namespace murko {

class DisplayMode {
 public:
  // Uses the application's X connection on the xcb platform, or, in a program without a
  // QGuiApplication, one of its own to $DISPLAY; any other platform has no display modes.
  DisplayMode();
  ~DisplayMode();
  DisplayMode(const DisplayMode&) = delete;
  DisplayMode& operator=(const DisplayMode&) = delete;

  // Switches to width x height (not stored by the system). The user's mode is remembered
  // before the first switch. False when the switch cannot be made.
  bool ChangeScreenSize(int width, int height);
  // Puts the remembered mode back. False, and nothing changes, without an earlier switch.
  bool RestoreScreenSize();
  // Switches to `size` and forgets any remembered mode: the mode an earlier run left behind is
  // not the user's. False when the switch cannot be made.
  bool ReturnToScreenSize(QSize size);
  // Whether the server offers more than one size to switch between. Never under Xwayland: its
  // other sizes are emulated for one client at a time, and the screen itself keeps its size.
  bool canChange() const;
  // The screen's size in pixels as it is now; empty when nothing knows it.
  QSize currentScreenSize() const;

 private:
  struct Mode {
    QSize size;
    unsigned short rotation = 0;
    short rate = 0;
  };
  std::optional<Mode> currentMode() const;
  bool setMode(const Mode& mode);

  Display* display_ = nullptr;
  bool ownsDisplay_ = false;
  bool randr_ = false;
  // Asked at the first question about sizes, not at every start: most games never switch.
  bool onXwayland() const;
  mutable std::optional<bool> xwayland_;
  std::optional<Mode> userMode_;
};

}  // namespace murko
