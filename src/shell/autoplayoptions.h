#pragma once
// The "Autoplay settings" window's handlers: reached by right-clicking AUTOPLAY ON and from the
// Options dialog; OK keeps the limits with the player.
#include <functional>
#include <memory>

class QWidget;

namespace murko {

class Game;
class AutoplaySettings;
template <class Window>
class WindowAhead;

class AutoplayOptions {
 public:
  explicit AutoplayOptions(Game& game);
  ~AutoplayOptions();

  void autoplayon_ContextMenu();
  // From the Options dialog: the window opens over it.
  void cmdautoplay_Click(QWidget& options);
  void cmdok_Click();
  void cmdcancel_Click();

  // The open window, or nullptr.
  AutoplaySettings* dialog() const { return dialog_; }

 private:
  // The window over `over`: the game screen, or the Options dialog it was opened from.
  void open(QWidget& over);
  Game& g;
  AutoplaySettings* dialog_ = nullptr;
  std::unique_ptr<WindowAhead<AutoplaySettings>> ahead_;
};

}  // namespace murko
