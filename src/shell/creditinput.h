#pragma once
// Buying credit with the coin and note buttons, and the space bar that spins.
#include <QCoreApplication>

#include <cstdint>

#include "game/events.h"

namespace murko {

class Game;

inline constexpr int kCoinCredits = 20;
inline constexpr int kNoteCredits = 5000;
inline constexpr int kNoteCeiling = 50000;

class CreditInput {
  Q_DECLARE_TR_FUNCTIONS(murko::CreditInput)

 public:
  explicit CreditInput(Game& game);
  void COINSIN_Click();
  void notes_Click();
  // The key handler of the game screen; it may change the key it is given.
  void Form_KeyPress(int& KeyAscii);
  // The game's own keys (see kGameKeys), before any control sees them: true when one acted.
  bool Form_KeyDown(int KeyCode, bool autoRepeat);

  // Keys pressed since the last spin: a second one before the spin is dropped.
  std::int16_t keypresscount = 0;

 private:
  Game& g;
  GameEvents::Subscription listening_;
};

}  // namespace murko
