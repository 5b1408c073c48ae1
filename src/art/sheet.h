#pragma once
// One SVG picture sheet of the resources. Every picture in it is a group whose `<id>-box` rect
// marks its cell, so a picture renders alone, at any size and pixel ratio. A picture made only
// of <use> references is a stack of layers: each layer is rendered once and reused by every
// picture that stacks it, moved by the use's x and y and faded by its opacity; that is what
// makes the animation frames cheap.
#include <QHash>
#include <QImage>
#include <QSvgRenderer>

#include <functional>
#include <memory>

namespace murko::art {

// While one lives on a thread, the pictures rendered on that thread are read from the picture
// cache but not written to it: a window resized by hand settles at size after size, and each
// would be another set of files.
class UncachedRenders {
 public:
  UncachedRenders();
  ~UncachedRenders();
  UncachedRenders(const UncachedRenders&) = delete;
  UncachedRenders& operator=(const UncachedRenders&) = delete;

 private:
  bool before_;
};

class Sheet {
 public:
  explicit Sheet(const QByteArray& svg);
  ~Sheet();
  static Sheet named(const QString& name);  // :/pictures/<name>.svg

  // The picture at its cell's size, `dpr` device pixels to the pixel; clear outside its art.
  // Taken from the pictures built into the game or read from the installed picture cache when
  // they have it, and stored in the cache when not (unless an UncachedRenders lives on this
  // thread). The SVG is parsed only when a picture must be rendered.
  QImage render(const QString& id, qreal dpr) const;
  // A look made from one of the sheet's pictures by `make` (a button pressed in, say), named
  // `look`: kept, built in and cached like the pictures themselves, so that a start makes none.
  QImage renderLook(const QString& id, const QString& look, qreal dpr, QImage (*make)(const QImage&)) const;

 private:
  struct Layer {
    QImage image;
    QPoint offset;  // of the image inside the picture's cell, in pixels
  };
  struct Use {
    QString layer;
    QPointF shift;
    qreal opacity = 1.0;
  };

  // The sheet read: what rendering needs, made on the first render.
  struct Parsed {
    explicit Parsed(const QByteArray& svg);
    QSvgRenderer renderer;
    QHash<QString, QList<Use>> stacks;
    QHash<QString, Layer> layers;
  };

  Sheet(QByteArray svg, QByteArray version);
  static QHash<QString, QList<Use>> readStacks(const QByteArray& svg);
  Parsed& parsed() const;
  QRectF documentRect(const QString& id) const;
  const Layer& layer(const QString& id, QSize cell, qreal dpr) const;

  QImage draw(const QString& id, const QRectF& cell, QImage image) const;
  // The picture kept under `key` (built into the game, or else in the installed cache), or else
  // the one `make` makes, then stored in the cache when the sheet has the picture `id`.
  QImage keptOrMade(const QString& key, const QString& id, qreal dpr, const std::function<QImage()>& make) const;

  QByteArray svg_;
  QByteArray version_;  // of the art: a digest of the sheet's SVG
  mutable std::unique_ptr<Parsed> parsed_;
};

// Colour work on a picture: keeps `saturation` of its colour, scales its light by `brightness`
// and its opacity by `opacity`; shared by the dim markers and the button looks.
QImage tinted(QImage image, double saturation, double brightness, double opacity);
// A button seen pressed in: one pixel down and to the right, and darker.
QImage pressedLook(const QImage& image);
// A button that does not act: almost grey, dark and a little transparent.
QImage disabledLook(const QImage& image);

}  // namespace murko::art
