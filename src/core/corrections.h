#pragma once
// Mending of loaded options: a first run's zeros become the defaults, and values the game
// cannot play with (a hand-edited file) become the nearest playable ones. Free of Qt.
#include "core/machine.h"
#include "core/reelspeed.h"

namespace murko {

// After loading at start-up: machinepay becomes 5 unless it is 3, 4 or 5 (below 1 is a
// first run; 1 or 2 would make free-spin series practically endless), and reelspeed
// below 1 becomes 1, any other unplayable speed the nearest playable one. A sound switch other
// than -1 (on) is off, as the game plays it; a win counter other than 1 (on) is off, as Options
// shows it: a hand-edited 7 would otherwise count up in play and read as off in Options.
void applyStartupCorrections(Machine& m);

}  // namespace murko
