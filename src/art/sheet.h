#pragma once
// One SVG picture sheet of the resources: every picture in it is a group whose `<id>-box` rect
// marks its cell, so a picture renders alone, at any size and pixel ratio.
#include <QImage>
#include <QSvgRenderer>

namespace murko::art {

class Sheet {
public:
  explicit Sheet(const QString& name);  // loads :/pictures/<name>.svg

  // The picture's size in pixels at a pixel ratio of 1, from its cell.
  QSize size(const QString& id) const;
  // The picture at its own size, `dpr` device pixels to the pixel; transparent outside its art.
  QImage render(const QString& id, qreal dpr) const;

private:
  QRectF documentRect(const QString& id) const;
  mutable QSvgRenderer renderer_;
};

// Colour work on a picture: keeps `saturation` of its colour, scales its light by `brightness`
// and its opacity by `opacity`; shared by the dim markers and the button states.
QImage tinted(QImage image, double saturation, double brightness, double opacity);
// A button seen pressed in: one pixel down and to the right, and darker.
QImage pressedLook(const QImage& image);
// A button that does not act: almost grey, dark and a little transparent.
QImage disabledLook(const QImage& image);

}  // namespace murko::art
