#include "play/wilds.h"

#include "game/game.h"
#include "screen/murkoscreen.h"

namespace murko {

Wilds::Wilds(Game& game) : g(game) {
  MurkoScreen& s = *g.screen;
  s.Timer4 = &g.host.createTimer("Timer4", 100, [this] { Timer4_Timer(); });
  s.timerwild = &g.host.createTimer("timerwild", 100, [this] { timerwild_Timer(); });
  s.Timerrespin = &g.host.createTimer("Timerrespin", 200, [this] { Timerrespin_Timer(); });
}

void Wilds::Timer4_Timer() {}

void Wilds::timerwild_Timer() {}

void Wilds::Timerrespin_Timer() {}

}  // namespace murko
