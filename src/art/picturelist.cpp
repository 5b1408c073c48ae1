#include "art/picturelist.h"

#include <QPainter>

namespace murko::art {

PictureList::PictureList(QString name, QList<QPixmap> pictures)
    : name_(std::move(name)), pictures_(std::move(pictures)) {}

QSize PictureList::size() const {
  return pictures_.isEmpty() ? QSize() : pictures_.front().deviceIndependentSize().toSize();
}

QPixmap PictureList::picture(int number) const {
  return number >= 1 && number <= count() ? pictures_[number - 1] : QPixmap();
}

QPixmap PictureList::overlay(int first, int second) const {
  const QPixmap base = picture(first);
  const QPixmap over = picture(second);
  if (base.isNull() || over.isNull()) return base;
  QImage image = base.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.drawPixmap(0, 0, over);
  painter.end();
  return QPixmap::fromImage(std::move(image));
}

}  // namespace murko::art
