#include "art/sheet.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace murko::art {

Sheet::Sheet(const QString& name) : renderer_(QStringLiteral(":/pictures/%1.svg").arg(name)) {
  if (!renderer_.isValid()) qWarning("murko: picture sheet %s did not load", qPrintable(name));
}

QRectF Sheet::documentRect(const QString& id) const {
  return renderer_.transformForElement(id).mapRect(renderer_.boundsOnElement(id));
}

QSize Sheet::size(const QString& id) const {
  return documentRect(id + QStringLiteral("-box")).size().toSize();
}

QImage Sheet::render(const QString& id, qreal dpr) const {
  const QRectF cell = documentRect(id + QStringLiteral("-box"));
  const QSize size = cell.size().toSize();
  QImage image(QSize(qRound(size.width() * dpr), qRound(size.height() * dpr)), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  if (!renderer_.elementExists(id)) {
    qWarning("murko: no picture %s", qPrintable(id));
    return image;
  }
  // The group may reach past its cell (clouds drifting out, say): map the whole group so that
  // its cell lands exactly on the image, and clip the rest.
  const QRectF art = documentRect(id);
  const QRectF target(art.topLeft() - cell.topLeft(), art.size());
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setClipRect(QRectF(QPointF(), cell.size()));
  renderer_.render(&painter, id, target);
  return image;
}

QImage tinted(QImage image, double saturation, double brightness, double opacity) {
  image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const auto channel = [](double v) { return static_cast<uint>(std::clamp(std::lround(v), 0L, 255L)); };
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      const double r = qRed(p), g = qGreen(p), b = qBlue(p);
      const double grey = 0.299 * r + 0.587 * g + 0.114 * b;
      const double light = brightness * opacity;
      line[x] = qRgba(channel((grey + (r - grey) * saturation) * light), channel((grey + (g - grey) * saturation) * light),
                      channel((grey + (b - grey) * saturation) * light), channel(qAlpha(p) * opacity));
    }
  }
  return image;
}

QImage pressedLook(const QImage& image) {
  QImage shifted(image.size(), QImage::Format_ARGB32_Premultiplied);
  shifted.setDevicePixelRatio(image.devicePixelRatio());
  shifted.fill(Qt::transparent);
  QPainter painter(&shifted);
  painter.drawImage(QPointF(1, 1), image);
  painter.end();
  return tinted(std::move(shifted), 1.0, 0.78, 1.0);
}

QImage disabledLook(const QImage& image) { return tinted(image, 0.15, 0.55, 0.8); }

}  // namespace murko::art
