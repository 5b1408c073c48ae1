#pragma once
// The keyboard's way round the cabinet: rows of controls in reading order (the gamble's panel
// over the reels, the payline markers, then the two rows of buttons). Tab follows it whole;
// the arrows go along a row and from row to row. The focus ring shows where the keyboard is,
// and only while the keyboard, not the mouse, moved the focus last.
#include <qnamespace.h>
#include <QPointer>

#include <vector>

class QWidget;

namespace murko {

class CabinetControls;
class FocusRing;

class KeyboardFocus {
 public:
  // Sets the cabinet's tab order and puts the ring on it.
  KeyboardFocus(QWidget& cabinet, CabinetControls& controls);

  std::vector<std::vector<QWidget*>> rows() const;
  // Moves the focus for an arrow key; false when no control of the cabinet could take it.
  bool move(int arrowKey);
  // Tab and Shift+Tab: the next or previous lit control in reading order, round from the last to the first.
  void tab(bool forward);
  // The controls changed what may be pressed: a control the keyboard had, dark for a moment
  // (a spin), takes the focus again once it is lit and nothing else has it.
  void keep();
  // A control of the cabinet took the focus.
  void arrived(QWidget* control, Qt::FocusReason reason);
  // The keyboard is in use (an arrow, Tab, a window's key), or the mouse is back.
  void keyboardInUse() { keyboardFocus_ = true; }
  void mousePressed();
  const FocusRing* ring() const { return ring_; }

 private:
  QWidget& cabinet_;
  CabinetControls& controls_;
  FocusRing* ring_;
  bool keyboardFocus_ = false;   // the keyboard moved the focus last, not the mouse
  QPointer<QWidget> lastFocus_;  // the cabinet's control the keyboard had last
};

}  // namespace murko
