#pragma once
// src/shell: start-up and shutdown, credit and keyboard, the menu and the options dialog's
// handlers. A handler room.
// Start-up and shutdown of the game screen, and the menu commands that lead elsewhere.
#include <QCoreApplication>

namespace murko {

class Game;

class Shell {
  Q_DECLARE_TR_FUNCTIONS(murko::Shell)

 public:
  explicit Shell(Game& game);
  // True when the screen lays the game out at 96 pixels per logical inch.
  bool IsScreenFontSmall();
  // The start-up; false when the game refused the screen and is ending.
  bool Form_Load();
  // The shutdown sequence; it runs once, whichever way the game ends.
  void Form_QueryUnload();
  void mnuexit_Click();
  bool shutDown() const { return shutDown_; }

 private:
  void shutdownSequence();
  // What ends the game once the player is saved (or the player gave the save up).
  void endSequence();
  Game& g;
  bool shutDown_ = false;
};

}  // namespace murko
