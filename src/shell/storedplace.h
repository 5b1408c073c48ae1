#pragma once
// What the game's own settings (~/.config/zizuzazir.ini) say of the window's place and of the
// display mode to go back to, read from the store alone: whatever the file holds, a place
// given back fits the screen area it was asked for.
#include <QRect>
#include <QSize>

#include <optional>

namespace murko {

class SettingsStore;

struct WindowPlace {
  QRect geometry;  // the normal (not maximized, not full-screen) frame, in screen pixels
  bool maximized = false;
  bool fullScreen = false;
};

// The place stored, fitted into `area`; nothing when none is, or when the stored frame is
// smaller than `least` or passes the largest int.
std::optional<WindowPlace> storedWindowPlace(SettingsStore& store, const QRect& area, const QSize& least);
// A kept place on the screen it meets now (another size, a monitor gone): no larger than `area`
// nor smaller than `least`, moved as little as needed to lie inside it.
QRect fittedPlace(const QRect& kept, const QRect& area, QSize least);

// The mode the desktop had before the game first switched it ("1024x768"), when one is stored.
std::optional<QSize> storedOriginalMode(SettingsStore& store);

}  // namespace murko
