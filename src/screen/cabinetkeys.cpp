#include "screen/cabinetkeys.h"

#include <QKeyEvent>
#include <QWindow>

#include "screen/cabinetview.h"
#include "screen/keyboardfocus.h"
#include "screen/murkoscreen.h"
#include "screen/windowplacement.h"

namespace murko {

CabinetKeys::CabinetKeys(MurkoScreen& screen, KeyboardFocus& focus, WindowPlacement& place)
    : screen_(screen), focus_(focus), place_(place) {}

bool CabinetKeys::eventFilter(QObject* watched, QEvent* event) {
  // A window manager frames the window before it shows it: the frame is known from here.
  if (event->type() == QEvent::Expose && watched == screen_.windowHandle()) place_.fitOnceFramed();
  QWidget* surface = screen_.surface();
  auto* widget = qobject_cast<QWidget*>(watched);
  if (event->type() == QEvent::FocusIn && widget && widget->window() == surface && widget != surface)
    focus_.arrived(widget, static_cast<QFocusEvent*>(event)->reason());
  if (event->type() == QEvent::MouseButtonPress) focus_.mousePressed();
  // A window opened from its key: the keyboard is in use.
  if (event->type() == QEvent::ShortcutOverride)
    if (const int k = static_cast<QKeyEvent*>(event)->key(); k >= Qt::Key_F1 && k <= Qt::Key_F4) focus_.keyboardInUse();
  if (event->type() == QEvent::KeyPress && screen_.isActiveWindow()) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool ours = widget && (widget->window() == &screen_ || widget->window() == surface);
    // The view and the cabinet's controls, not the menu bar.
    const bool cabinet = widget && (widget == screen_.cabinetView() || widget->window() == surface);
    // F11 and, in full screen, Escape belong to the window, whatever the game is doing.
    if (ours && (key->key() == Qt::Key_F11 || (key->key() == Qt::Key_Escape && place_.fullScreen()))) {
      if (!key->isAutoRepeat()) place_.setFullScreen(!place_.fullScreen());
      return true;
    }
    // The game's own keys act before any control sees them.
    if (cabinet && key->modifiers() == Qt::NoModifier && screen_.onKeyDown &&
        screen_.onKeyDown(key->key(), key->isAutoRepeat()))
      return true;
    switch (key->key()) {
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        if (!cabinet) break;
        focus_.keyboardInUse();
        focus_.tab(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return false;  // the control with the focus presses itself
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Up:
      case Qt::Key_Down:
        if (!cabinet) break;
        focus_.keyboardInUse();
        focus_.move(key->key());
        return true;
      default:
        break;
    }
    if (ours && !key->text().isEmpty()) {
      if (screen_.KeyPreview && screen_.onKeyPress) {
        int ascii = key->text().at(0).unicode();
        screen_.onKeyPress(ascii);
      }
      return true;
    }
  }
  return false;
}

}  // namespace murko
