#pragma once
// The payline viewer: the PayLines menu command turns the game screen into a display of the
// 25 paylines, drawn one at a time as the mouse moves over their markers lin(1..26), until
// Btnreturn2game brings the game back.
#include <memory>

class QObject;

namespace murko {

class Game;
class Highlights;
class WinLines;

class PaylineViewer {
 public:
  PaylineViewer(Game& game, WinLines& winlines);
  ~PaylineViewer();

  void Mnupaylines_Click();
  // The mouse moved over marker Index (1..26).
  void lin_MouseMove(int Index);
  void Btnreturn2game_Click();

  bool isOpen() const { return open_; }

 private:
  void setOpen(bool open);
  Game& g;
  WinLines& winlines_;
  Highlights& highlights_;
  std::unique_ptr<QObject> hover_;
  bool open_ = false;
};

}  // namespace murko
