#pragma once
// The form's key preview: every key of the application passes here first. F11 (and Escape in
// full screen) belong to the window; the game's own keys act before any control sees them;
// Tab and the arrows move the keyboard's focus round the cabinet; the space bar never presses
// a focused button.
#include <QObject>

namespace murko {

class MurkoScreen;
class KeyboardFocus;
class WindowPlacement;

class CabinetKeys : public QObject {
 public:
  CabinetKeys(MurkoScreen& screen, KeyboardFocus& focus, WindowPlacement& place);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MurkoScreen& screen_;
  KeyboardFocus& focus_;
  WindowPlacement& place_;
};

}  // namespace murko
