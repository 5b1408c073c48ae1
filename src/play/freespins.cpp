#include "play/freespins.h"

#include "game/game.h"
#include "screen/murkoscreen.h"

namespace murko {

FreeSpins::FreeSpins(Game& game) : g(game) {
  MurkoScreen& s = *g.screen;
  s.Timerscatters = &g.host.createTimer("Timerscatters", 100, [this] { Timerscatters_Timer(); });
  s.Timerfreespins = &g.host.createTimer("Timerfreespins", 100, [this] { Timerfreespins_Timer(); });
}

void FreeSpins::Timerscatters_Timer() {}

void FreeSpins::Timerfreespins_Timer() {}

}  // namespace murko
