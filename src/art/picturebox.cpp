#include "art/picturebox.h"

#include <QPainter>

#include <cmath>

namespace murko::art {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

bool PictureBox::setPicture(const PictureList& list, int number) {
  const QPixmap picture = list.picture(number);
  if (picture.isNull()) return false;
  list_ = list;
  display(picture, list.name(), number, 0);
  return true;
}

bool PictureBox::setOverlay(const PictureList& list, int base, int over) {
  const QPixmap picture = list.overlay(base, over);
  if (picture.isNull()) return false;
  list_ = list;
  display(picture, list.name(), base, list.picture(over).isNull() ? 0 : over);
  return true;
}

void PictureBox::setPixmap(const QPixmap& pixmap) {
  list_ = PictureList();
  display(pixmap, QString(), 0, 0);
}

void PictureBox::refresh() {
  if (listName_.isEmpty()) return;
  if (overlayNumber_ != 0)
    setOverlay(list_, number_, overlayNumber_);
  else
    setPicture(list_, number_);
}

void PictureBox::display(const QPixmap& pixmap, const QString& listName, int number, int overlayNumber) {
  pixmap_ = pixmap;
  listName_ = listName;
  number_ = number;
  overlayNumber_ = overlayNumber;
  updateGeometry();
  update();
}

QSize PictureBox::sizeHint() const { return pixmap_.deviceIndependentSize().toSize(); }

void PictureBox::paintEvent(QPaintEvent*) {
  if (pixmap_.isNull()) return;
  QPainter painter(this);
  drawPicture(painter, QPointF(0, 0), pixmap_);
}

void drawPicture(QPainter& painter, const QPointF& topLeft, const QPixmap& pixmap) {
  // The device transform holds the device's own pixel ratio as well as every scale on the way.
  const QTransform device = painter.deviceTransform();
  const qreal ratio = pixmap.devicePixelRatio();
  if (device.type() > QTransform::TxScale || !qFuzzyCompare(device.m11(), ratio) || !qFuzzyCompare(device.m22(), ratio)) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(topLeft, pixmap);
    return;
  }
  const QPointF at = device.map(topLeft);
  const QTransform world = painter.worldTransform();
  // Whatever the painter applies after the world transform (a shared painter's offset and
  // scale) is undone, so that the copy lands on whole device pixels with no scaling at all.
  painter.setWorldTransform(QTransform());
  const QTransform afterWorld = painter.deviceTransform();
  painter.setWorldTransform(QTransform::fromTranslate(std::round(at.x()), std::round(at.y())) * afterWorld.inverted());
  const QRectF whole(QPointF(0, 0), QSizeF(pixmap.size()));
  painter.drawPixmap(whole, pixmap, whole);
  painter.setWorldTransform(world);
}

}  // namespace murko::art
