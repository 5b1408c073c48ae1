/*
 * Turns named pictures of SVG sheets into images at a given pixel ratio. A Sheet holds the SVG
 * bytes and their SHA-1 digest; the parsed form (renderer, stacks, drawn layers) is made on first
 * use and kept with that Sheet. render and renderLook take a built-in picture first, then one from
 * the installed cache keyed by digest, id and ratio, and draw only when neither has that exact
 * ratio. A picture that is a stack is put together from layer images, each drawn once per parse;
 * any other picture is drawn straight from the renderer, clipped to its cell. tinted, pressedLook
 * and disabledLook derive looks from a rendered image.
 */
#include "art/sheet.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPainter>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

#include "art/builtinpictures.h"
#include "art/picturecache.h"

namespace murko::art {
namespace {

// Per thread, so an UncachedRenders on one worker leaves caching on for jobs running on the
// others.
thread_local bool uncached = false;

// Stroke and glow reach a little past the bounds the renderer reports for an element.
constexpr int kLayerMargin = 8;

// Pixels are the logical size times the ratio, rounded: 125x125 at 1.5 gives 188x188.
QImage blank(QSize logical, qreal dpr) {
  QImage image(QSize(qRound(logical.width() * dpr), qRound(logical.height() * dpr)),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

// The pictures that are stacks of layers: top-level groups holding only their box and <use> elements
// that name a layer and at most move it and fade it.
QHash<QString, QList<Sheet::Use>> Sheet::readStacks(const QByteArray& svg) {
  // Depth 1 is the root element, so depth 2 holds the top-level groups and depth 3 their children.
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
        // The box only marks the picture's cell, so it does not disqualify the group.
        if (xml.name() == u"rect" && attributes.value(QStringLiteral("id")) == QString(group + QStringLiteral("-box")))
          continue;
        Use use;
        // Counts the recognised attributes; any other attribute, such as a transform, makes the
        // group a plain drawing.
        int known = 0;
        for (const QXmlStreamAttribute& a : attributes) {
          const QString value = a.value().toString();
          if (a.name() == u"href" && value.startsWith(u'#'))
            use.layer = value.mid(1);
          else if (a.name() == u"x")
            use.shift.setX(value.toDouble());
          else if (a.name() == u"y")
            use.shift.setY(value.toDouble());
          else if (a.name() == u"opacity")
            use.opacity = value.toDouble();
          else
            continue;
          ++known;
        }
        if (xml.name() == u"use" && !use.layer.isEmpty() && known == attributes.size())
          uses.append(use);
        else
          onlyUses = false;
      }
    } else if (token == QXmlStreamReader::EndElement) {
      // A group is a stack only when every child qualified and at least one <use> was found; a
      // group without an id is never one.
      if (depth == 2 && !group.isEmpty()) {
        if (onlyUses && !uses.isEmpty()) stacks.insert(group, uses);
        group.clear();
      }
      --depth;
    }
  }
  return stacks;
}

Sheet::Parsed::Parsed(const QByteArray& svg) : stacks(readStacks(svg)) { renderer.load(svg); }

Sheet::Sheet(const QByteArray& svg) : Sheet(svg, QCryptographicHash::hash(svg, QCryptographicHash::Sha1)) {}

Sheet::Sheet(QByteArray svg, QByteArray version) : svg_(std::move(svg)), version_(std::move(version)) {}

Sheet::~Sheet() = default;

Sheet::Parsed& Sheet::parsed() const {
  if (!parsed_) parsed_ = std::make_unique<Parsed>(svg_);
  return *parsed_;
}

// A sheet that cannot be opened is still recorded, empty, so its warning comes once per run.
Sheet Sheet::named(const QString& name) {
  // Read and digested once a run: the jobs of a start, and every rescale, ask for the same sheets.
  static std::mutex mutex;
  static QHash<QString, std::pair<QByteArray, QByteArray>> read;  // the SVG and its digest
  std::lock_guard lock(mutex);
  auto sheet = read.find(name);
  if (sheet == read.end()) {
    QFile file(QStringLiteral(":/pictures/%1.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly)) qWarning("murko: picture sheet %s is missing", qPrintable(name));
    const QByteArray svg = file.readAll();
    sheet = read.insert(name, {svg, QCryptographicHash::hash(svg, QCryptographicHash::Sha1)});
  }
  return Sheet(sheet->first, sheet->second);
}

QRectF Sheet::documentRect(const QString& id) const {
  const QSvgRenderer& renderer = parsed().renderer;
  // Maps the element's bounds through its transform into document coordinates.
  return renderer.transformForElement(id).mapRect(renderer.boundsOnElement(id));
}

// Kept by id alone: the cell and ratio of the first call decide the image for every later stack
// using that layer.
const Sheet::Layer& Sheet::layer(const QString& id, QSize cell, qreal dpr) const {
  QHash<QString, Layer>& layers = parsed().layers;
  auto found = layers.constFind(id);
  if (found != layers.constEnd()) return *found;
  const QRectF art = documentRect(id);  // layers live in <defs>, in the coordinates of a cell
  // Widened by the margin, then clipped to the cell: art at (10,20) of 50x40 gives (2,12) of 66x56
  // in a 125x125 cell.
  const QRect area =
      art.toAlignedRect().adjusted(-kLayerMargin, -kLayerMargin, kLayerMargin, kLayerMargin) & QRect(QPoint(), cell);
  Layer made{blank(area.size(), dpr), area.topLeft()};
  // Art wholly outside the cell leaves an empty, undrawn layer.
  if (!area.isEmpty()) {
    QPainter painter(&made.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    parsed().renderer.render(&painter, id, art);
  }
  return *layers.insert(id, std::move(made));
}

// Keeps the previous flag, so nested guards restore it correctly.
UncachedRenders::UncachedRenders() : before_(uncached) { uncached = true; }
UncachedRenders::~UncachedRenders() { uncached = before_; }

QImage Sheet::keptOrMade(const QString& key, const QString& id, qreal dpr, const std::function<QImage()>& make) const {
  // Only an image at exactly this ratio counts; another ratio is drawn again.
  const auto fits = [dpr](const QImage& image) { return !image.isNull() && image.devicePixelRatio() == dpr; };
  if (QImage built = BuiltInPictures::find(key); fits(built)) return built;
  const PictureCache* cache = PictureCache::installed();
  if (cache)
    if (QImage found = cache->find(key); fits(found)) return found;
  QImage image = make();
  // A missing element's blank image is not stored, so it is not served from the cache later.
  if (cache && !uncached && parsed().renderer.elementExists(id)) cache->store(key, image);
  return image;
}

QImage Sheet::render(const QString& id, qreal dpr) const {
  return keptOrMade(PictureCache::keyOf(version_, id, dpr), id, dpr, [&] {
    const QRectF cell = documentRect(id + QStringLiteral("-box"));
    return draw(id, cell, blank(cell.size().toSize(), dpr));
  });
}

QImage Sheet::renderLook(const QString& id, const QString& look, qreal dpr, QImage (*make)(const QImage&)) const {
  // The look has its own key; the plain render it starts from may itself come from a cache.
  return keptOrMade(PictureCache::keyOf(version_, id + u'/' + look, dpr), id, dpr,
                    [&] { return make(render(id, dpr)); });
}

// Paints the picture into the blank image of its cell.
QImage Sheet::draw(const QString& id, const QRectF& cell, QImage image) const {
  const QSvgRenderer& renderer = parsed().renderer;
  if (!renderer.elementExists(id)) {
    qWarning("murko: no picture %s", qPrintable(id));
    return image;
  }
  QPainter painter(&image);
  const auto stack = parsed().stacks.constFind(id);
  if (stack != parsed().stacks.constEnd()) {
    for (const Use& use : *stack) {
      const Layer& l = layer(use.layer, cell.size().toSize(), image.devicePixelRatio());
      painter.setOpacity(use.opacity);
      // The layer lands at its own offset in the cell plus the shift given by the <use>.
      painter.drawImage(QPointF(l.offset) + use.shift, l.image);
    }
    return image;
  }
  // The group may reach past its cell (clouds drifting out, say): map the whole group so that
  // its cell lands exactly on the image, and clip the rest.
  const QRectF art = documentRect(id);
  painter.setRenderHint(QPainter::Antialiasing);
  // Clips to the cell's size: art reaching past the cell is cut off.
  painter.setClipRect(QRectF(QPointF(), cell.size()));
  parsed().renderer.render(&painter, id, QRectF(art.topLeft() - cell.topLeft(), art.size()));
  return image;
}

QImage tinted(QImage image, double saturation, double brightness, double opacity) {
  image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Fixed point, 8 fraction bits: the colour channels are premultiplied, so scaling them and the
  // alpha by the same opacity keeps them valid.
  const int keep = static_cast<int>(std::lround(std::clamp(saturation, 0.0, 1.0) * 256));
  const int light = static_cast<int>(std::lround(std::clamp(brightness * opacity, 0.0, 1.0) * 256));
  const int fade = static_cast<int>(std::lround(std::clamp(opacity, 0.0, 1.0) * 256));
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      const int r = qRed(p), g = qGreen(p), b = qBlue(p);
      // The weights add up to 256, so grey is a weighted average of the channels: (200,100,0)
      // gives 118.
      const int grey = (r * 77 + g * 150 + b * 29) >> 8;
      // Blends each channel from grey toward itself by keep, then scales it by light; both are in
      // 256ths. disabledLook has keep 38 and light 113, so a red channel of 200 becomes 130, then
      // 57.
      const auto channel = [&](int c) { return (((grey << 8) + (c - grey) * keep) >> 8) * light >> 8; };
      // Alpha is scaled by the opacity alone (255 at 0.8 gives 204), while the colours are already
      // scaled through light, so they stay premultiplied.
      line[x] = qRgba(channel(r), channel(g), channel(b), qAlpha(p) * fade >> 8);
    }
  }
  return image;
}

QImage pressedLook(const QImage& image) {
  // A transparent image of the same size: shifting by one logical pixel cuts off the right and
  // bottom edges.
  QImage shifted = blank(image.deviceIndependentSize().toSize(), image.devicePixelRatio());
  QPainter painter(&shifted);
  painter.drawImage(QPointF(1, 1), image);
  painter.end();
  return tinted(std::move(shifted), 1.0, 0.78, 1.0);
}

QImage disabledLook(const QImage& image) { return tinted(image, 0.15, 0.55, 0.8); }

}  // namespace murko::art
