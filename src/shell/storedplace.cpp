#include "shell/storedplace.h"

#include <QStringList>

#include <algorithm>
#include <limits>

#include "game/players.h"
#include "host/settings/store.h"

namespace murko {
namespace {

QString read(SettingsStore& store, const QString& section, const char* key) {
  return store.read(QLatin1String(kNoticeApp), section, QLatin1String(key));
}

}  // namespace

std::optional<WindowPlace> storedWindowPlace(SettingsStore& store, const QRect& area, const QSize& least) {
  const QString section = QStringLiteral("window");
  bool ok[4] = {};
  const int left = read(store, section, "left").toInt(&ok[0]), top = read(store, section, "top").toInt(&ok[1]);
  const int width = read(store, section, "width").toInt(&ok[2]), height = read(store, section, "height").toInt(&ok[3]);
  for (bool b : ok)
    if (!b) return std::nullopt;
  // Never smaller than the window can be, and with its far edges in reach of a QRect, which
  // keeps them as ints.
  if (width < least.width() || height < least.height() || qint64{left} + width > std::numeric_limits<int>::max() ||
      qint64{top} + height > std::numeric_limits<int>::max())
    return std::nullopt;
  // Also the place a maximized window comes back to.
  return WindowPlace{fittedPlace(QRect(left, top, width, height), area, least),
                     read(store, section, "maximized") == QLatin1String("1"),
                     read(store, section, "fullscreen") == QLatin1String("1")};
}

QRect fittedPlace(const QRect& kept, const QRect& area, QSize least) {
  if (!area.isValid()) return kept;
  const QSize size = kept.size().boundedTo(area.size()).expandedTo(least);
  // Placed, not moved by a difference: a place far off the screen is as far as an int goes.
  const int left = std::max(area.left(), std::min(kept.left(), area.right() + 1 - size.width()));
  const int top = std::max(area.top(), std::min(kept.top(), area.bottom() + 1 - size.height()));
  return {QPoint(left, top), size};
}

// "1024x768" and back.
std::optional<QSize> storedOriginalMode(SettingsStore& store) {
  const QStringList parts = read(store, QStringLiteral("display"), "originalmode").split('x');
  bool w = false, h = false;
  if (parts.size() != 2) return std::nullopt;
  const QSize size(parts[0].toInt(&w), parts[1].toInt(&h));
  if (!w || !h || size.width() < 320 || size.height() < 200 || size.width() > 32768 || size.height() > 32768)
    return std::nullopt;
  return size;
}

}  // namespace murko
