#include "play/autoplay.h"

#include "game/game.h"
#include "screen/murkoscreen.h"

namespace murko {

Autoplay::Autoplay(Game& game) : g(game) {
  g.screen->tmrautospin = &g.host.createTimer("tmrautospin", 400, [this] { tmrautospin_Timer(); });
}

void Autoplay::tmrautospin_Timer() {}

}  // namespace murko
