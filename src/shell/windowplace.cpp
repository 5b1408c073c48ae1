/*
 * Reads and writes the game window's place and the display mode in the host's settings store,
 * under a window section and a display section of kNoticeApp. storeWindowPlace writes six values,
 * and only while the screen is shown and not filling the display. showAtStoredPlace sets the
 * stored geometry before the window is shown, and maximizes or goes full screen only after it is
 * shown. undoLeftoverMode runs at start-up: it switches back to a stored original mode, and clears
 * the stored mode only when the display already has that size or the switch back works.
 */
#include "shell/windowplace.h"

#include "game/game.h"
#include "game/players.h"
#include "host/host.h"
#include "host/settings/store.h"
#include "screen/fittedwindow.h"
#include "screen/murkoscreen.h"

namespace murko {
namespace {

const QString kWindowSection = QStringLiteral("window");
const QString kDisplaySection = QStringLiteral("display");
const QString kOriginalModeKey = QStringLiteral("originalmode");

}  // namespace

// Passes the screen's minimum size hint, so a stored place smaller than the window can be counts
// as no place.
std::optional<WindowPlace> storedWindowPlace(Game& g, const QRect& area) {
  return storedWindowPlace(g.host.settings(), area, g.screen->minimumSizeHint());
}

void storeWindowPlace(Game& g) {
  const MurkoScreen& s = *g.screen;
  // A window filling a smaller display mode is not the player's own choice of place.
  if (s.fillsScreen() || !s.isVisible()) return;
  const QRect frame = s.normalPlace();
  const auto number = [](int n) { return QString::number(n); };
  const KeyValues place = {{QStringLiteral("left"), number(frame.left())},
                           {QStringLiteral("top"), number(frame.top())},
                           {QStringLiteral("width"), number(frame.width())},
                           {QStringLiteral("height"), number(frame.height())},
                           {QStringLiteral("maximized"), number(s.maximizedHere() ? 1 : 0)},
                           {QStringLiteral("fullscreen"), number(s.fullScreen() ? 1 : 0)}};
  // Each value is compared as decimal text with what is stored: a width of 800 matches a stored
  // "800". Once one value differs, `&&` skips the remaining reads.
  bool same = true;
  for (const auto& [key, value] : place)
    same = same && g.host.settings().read(QLatin1String(kNoticeApp), kWindowSection, key) == value;
  // When all six values already match, nothing is written.
  if (same) return;
  g.host.settings().writeSection(QLatin1String(kNoticeApp), kWindowSection, place);
}

bool showAtStoredPlace(Game& g) {
  MurkoScreen& s = *g.screen;
  const QRect area = g.host.availableScreenArea();
  const std::optional<WindowPlace> place = storedWindowPlace(g, area);
  // With no usable stored place, the window is moved to the top left of the usable area before it
  // shows, and fitted into the area after it shows.
  if (!place) {
    s.move(area.topLeft());
    s.show();
    s.fitInside(area);
    return false;
  }
  s.setGeometry(place->geometry);
  // A window that was both maximized and full screen is maximized first, then made full screen.
  if (place->fullScreen) {
    s.show();
    if (place->maximized) s.maximize();
    s.setFullScreen(true);
  } else if (place->maximized) {
    s.show();
    s.maximize();
  } else {
    s.show();
    s.fitInside(area);
  }
  return true;
}

std::optional<QSize> storedOriginalMode(Game& g) { return storedOriginalMode(g.host.settings()); }

void storeOriginalMode(Game& g, std::optional<QSize> mode) {
  // A mode of 1280 by 720 is written as "1280x720". No mode writes empty text.
  const QString text = mode ? QStringLiteral("%1x%2").arg(mode->width()).arg(mode->height()) : QString();
  g.host.settings().write(QLatin1String(kNoticeApp), kDisplaySection, kOriginalModeKey, text);
}

void undoLeftoverMode(Game& g) {
  const std::optional<QSize> original = storedOriginalMode(g);
  if (!original) return;
  // Kept while the display cannot switch now: the mode is undone at a start where it can.
  if (g.host.screenSize() == *original || g.host.returnToScreenSize(*original)) storeOriginalMode(g, std::nullopt);
}

}  // namespace murko
