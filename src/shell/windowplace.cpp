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

QString read(Game& g, const QString& section, const char* key) {
  return g.host.settings().read(QLatin1String(kNoticeApp), section, QLatin1String(key));
}

// "1024x768" and back.
std::optional<QSize> sizeOf(const QString& text) {
  const QStringList parts = text.split('x');
  bool w = false, h = false;
  if (parts.size() != 2) return std::nullopt;
  const QSize size(parts[0].toInt(&w), parts[1].toInt(&h));
  if (!w || !h || size.width() < 320 || size.height() < 200 || size.width() > 32768 || size.height() > 32768)
    return std::nullopt;
  return size;
}

}  // namespace

std::optional<WindowPlace> storedWindowPlace(Game& g, const QRect& area) {
  bool ok[4] = {};
  const QRect frame(read(g, kWindowSection, "left").toInt(&ok[0]), read(g, kWindowSection, "top").toInt(&ok[1]),
                    read(g, kWindowSection, "width").toInt(&ok[2]), read(g, kWindowSection, "height").toInt(&ok[3]));
  for (bool b : ok)
    if (!b) return std::nullopt;
  const QSize least = g.screen->minimumSizeHint();
  if (frame.width() < least.width() || frame.height() < least.height()) return std::nullopt;
  // Also the place a maximized window comes back to.
  return WindowPlace{fittedPlace(frame, area, least), read(g, kWindowSection, "maximized") == QLatin1String("1"),
                     read(g, kWindowSection, "fullscreen") == QLatin1String("1")};
}

QRect fittedPlace(const QRect& kept, const QRect& area, QSize least) {
  if (!area.isValid()) return kept;
  return keptInside(QRect(kept.topLeft(), kept.size().boundedTo(area.size()).expandedTo(least)), area);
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
  bool same = true;
  for (const auto& [key, value] : place)
    same = same && g.host.settings().read(QLatin1String(kNoticeApp), kWindowSection, key) == value;
  if (same) return;
  g.host.settings().writeSection(QLatin1String(kNoticeApp), kWindowSection, place);
}

bool showAtStoredPlace(Game& g) {
  MurkoScreen& s = *g.screen;
  const QRect area = g.host.availableScreenArea();
  const std::optional<WindowPlace> place = storedWindowPlace(g, area);
  if (!place) {
    s.move(area.topLeft());
    s.show();
    s.fitInside(area);
    return false;
  }
  s.setGeometry(place->geometry);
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

std::optional<QSize> storedOriginalMode(Game& g) { return sizeOf(read(g, kDisplaySection, "originalmode")); }

void storeOriginalMode(Game& g, std::optional<QSize> mode) {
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
