#include "art/sheet.h"

#include <QFile>
#include <QPainter>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

namespace murko::art {
namespace {

// Stroke and glow reach a little past the bounds the renderer reports for an element.
constexpr int kLayerMargin = 8;

QByteArray readSheet(const QString& name) {
  QFile file(QStringLiteral(":/pictures/%1.svg").arg(name));
  if (!file.open(QIODevice::ReadOnly)) qWarning("murko: picture sheet %s is missing", qPrintable(name));
  return file.readAll();
}

QImage blank(QSize logical, qreal dpr) {
  QImage image(QSize(qRound(logical.width() * dpr), qRound(logical.height() * dpr)), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

// The pictures that are stacks of layers: top-level groups holding only their box and <use> elements
// that name a layer and at most move it and fade it.
QHash<QString, QList<Sheet::Use>> Sheet::readStacks(const QByteArray& svg) {
  QHash<QString, QList<Use>> stacks;
  QXmlStreamReader xml(svg);
  int depth = 0;
  QString group;
  QList<Use> uses;
  bool onlyUses = false;
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      ++depth;
      const auto attributes = xml.attributes();
      if (depth == 2 && xml.name() == u"g") {
        group = attributes.value(QStringLiteral("id")).toString();
        uses.clear();
        onlyUses = true;
      } else if (depth == 3 && !group.isEmpty()) {
        if (xml.name() == u"rect" && attributes.value(QStringLiteral("id")) == QString(group + QStringLiteral("-box")))
          continue;
        Use use;
        int known = 0;
        for (const QXmlStreamAttribute& a : attributes) {
          const QString value = a.value().toString();
          if (a.name() == u"href" && value.startsWith(u'#')) use.layer = value.mid(1);
          else if (a.name() == u"x") use.shift.setX(value.toDouble());
          else if (a.name() == u"y") use.shift.setY(value.toDouble());
          else if (a.name() == u"opacity") use.opacity = value.toDouble();
          else continue;
          ++known;
        }
        if (xml.name() == u"use" && !use.layer.isEmpty() && known == attributes.size()) uses.append(use);
        else onlyUses = false;
      }
    } else if (token == QXmlStreamReader::EndElement) {
      if (depth == 2 && !group.isEmpty()) {
        if (onlyUses && !uses.isEmpty()) stacks.insert(group, uses);
        group.clear();
      }
      --depth;
    }
  }
  return stacks;
}

Sheet::Sheet(const QString& name) {
  const QByteArray svg = readSheet(name);
  renderer_.load(svg);
  if (!renderer_.isValid()) qWarning("murko: picture sheet %s did not load", qPrintable(name));
  stacks_ = readStacks(svg);
}

QRectF Sheet::documentRect(const QString& id) const {
  return renderer_.transformForElement(id).mapRect(renderer_.boundsOnElement(id));
}

const Sheet::Layer& Sheet::layer(const QString& id, QSize cell, qreal dpr) const {
  auto found = layers_.constFind(id);
  if (found != layers_.constEnd()) return *found;
  const QRectF art = documentRect(id);  // layers live in <defs>, in the coordinates of a cell
  const QRect area = art.toAlignedRect().adjusted(-kLayerMargin, -kLayerMargin, kLayerMargin, kLayerMargin) &
                     QRect(QPoint(), cell);
  Layer made{blank(area.size(), dpr), area.topLeft()};
  if (!area.isEmpty()) {
    QPainter painter(&made.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    renderer_.render(&painter, id, art);
  }
  return *layers_.insert(id, std::move(made));
}

QImage Sheet::render(const QString& id, qreal dpr) const {
  const QRectF cell = documentRect(id + QStringLiteral("-box"));
  QImage image = blank(cell.size().toSize(), dpr);
  if (!renderer_.elementExists(id)) {
    qWarning("murko: no picture %s", qPrintable(id));
    return image;
  }
  QPainter painter(&image);
  const auto stack = stacks_.constFind(id);
  if (stack != stacks_.constEnd()) {
    for (const Use& use : *stack) {
      const Layer& l = layer(use.layer, cell.size().toSize(), dpr);
      painter.setOpacity(use.opacity);
      painter.drawImage(QPointF(l.offset) + use.shift, l.image);
    }
    return image;
  }
  // The group may reach past its cell (clouds drifting out, say): map the whole group so that
  // its cell lands exactly on the image, and clip the rest.
  const QRectF art = documentRect(id);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipRect(QRectF(QPointF(), cell.size()));
  renderer_.render(&painter, id, QRectF(art.topLeft() - cell.topLeft(), art.size()));
  return image;
}

QImage tinted(QImage image, double saturation, double brightness, double opacity) {
  image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const auto channel = [](double v) { return static_cast<int>(std::clamp(std::lround(v), 0L, 255L)); };
  const double light = brightness * opacity;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      const double r = qRed(p), g = qGreen(p), b = qBlue(p);
      const double grey = 0.299 * r + 0.587 * g + 0.114 * b;
      line[x] = qRgba(channel((grey + (r - grey) * saturation) * light), channel((grey + (g - grey) * saturation) * light),
                      channel((grey + (b - grey) * saturation) * light), channel(qAlpha(p) * opacity));
    }
  }
  return image;
}

QImage pressedLook(const QImage& image) {
  QImage shifted = blank(image.deviceIndependentSize().toSize(), image.devicePixelRatio());
  QPainter painter(&shifted);
  painter.drawImage(QPointF(1, 1), image);
  painter.end();
  return tinted(std::move(shifted), 1.0, 0.78, 1.0);
}

QImage disabledLook(const QImage& image) { return tinted(image, 0.15, 0.55, 0.8); }

}  // namespace murko::art
