#pragma once
// The game window's place and the display mode, kept in the game's own settings
// (~/.config/zizuzazir.ini), not with the players: the window opens where it was left, at
// its size, maximized or full screen; a display mode the game switched is undone even
// after a run that ended without undoing it.
#include <QRect>
#include <QSize>

#include <optional>

#include "shell/storedplace.h"

namespace murko {

class Game;

// The place stored, fitted into `area`; nothing when none is, or when it is smaller than the
// window can be.
std::optional<WindowPlace> storedWindowPlace(Game& g, const QRect& area);
void storeWindowPlace(Game& g);
// Shows the game screen where it was left and returns true; without a stored place it puts
// it at the top left of the screen's usable area and returns false.
bool showAtStoredPlace(Game& g);

// The mode the desktop had before the game first switched it, stored before the switch.
std::optional<QSize> storedOriginalMode(Game& g);
void storeOriginalMode(Game& g, std::optional<QSize> mode);
// At start-up: a mode an earlier run left switched goes back to the stored original.
void undoLeftoverMode(Game& g);

}  // namespace murko
