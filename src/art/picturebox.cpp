#include "art/picturebox.h"

#include <QPainter>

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
  smoothWhenStretched(painter, pixmap_);
  painter.drawPixmap(0, 0, pixmap_);
}

void smoothWhenStretched(QPainter& painter, const QPixmap& pixmap) {
  // The device transform holds the device's own pixel ratio as well as every scale on the way.
  const qreal devicePixels = painter.deviceTransform().m11();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, !qFuzzyCompare(devicePixels, pixmap.devicePixelRatio()));
}

}  // namespace murko::art
