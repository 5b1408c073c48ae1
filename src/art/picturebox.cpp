#include "art/picturebox.h"

#include <QPainter>

namespace murko::art {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

bool PictureBox::setPicture(const PictureList& list, int number) {
  const QPixmap picture = list.picture(number);
  if (picture.isNull()) return false;
  display(picture, list.name(), number, 0);
  return true;
}

bool PictureBox::setOverlay(const PictureList& list, int base, int over) {
  const QPixmap picture = list.overlay(base, over);
  if (picture.isNull()) return false;
  display(picture, list.name(), base, list.picture(over).isNull() ? 0 : over);
  return true;
}

void PictureBox::setPixmap(const QPixmap& pixmap) { display(pixmap, QString(), 0, 0); }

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
  painter.drawPixmap(0, 0, pixmap_);
}

}  // namespace murko::art
