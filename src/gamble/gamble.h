#pragma once
// src/gamble: the card gamble. A handler room: it reaches the others through the Game context.
// After a win the player risks it on a fresh ace: its colour doubles the stake, its suit
// quadruples it, until a loss or COLLECT. The books follow every bet at once and every
// outcome is stored before its card shows, so no way of ending the game undoes a bet.
#include <QCoreApplication>

#include <cstdint>

#include "core/gamble.h"
#include "game/rooms.h"
#include "game/sequence.h"

namespace murko {

class Game;
class GamblePanel;

class Gamble final : public GambleRoom {
  Q_DECLARE_TR_FUNCTIONS(murko::Gamble)

 public:
  explicit Gamble(Game& game);

  void doublebutton_Click();
  void betred_Click();
  void betblack_Click();
  void suitbet_Click(int Index);
  void cancelbet_Click();

  // The shutdown takes an open stake home quietly, as COLLECT would.
  void collectBeforeShutdown() override;

  // Bets seen by the history row: 1..10, then 6..10 again; kept while the program runs.
  std::int16_t historycount = 0;

 private:
  void bet(CardBet bet);
  void showWin(CardBet bet);
  Step showLoss();
  void advanceHistory(int picture);
  void showStake();
  // The open stake goes back to the credit.
  void collect();

  Game& g;
  GamblePanel& panel_;
  bool betting_ = false;  // a bet is between its card and its banner, or a lost card's pause; a second one waits
  Sequence lossPause_;
};

}  // namespace murko
