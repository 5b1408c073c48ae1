#include "art/picturelist.h"

#include <QPainter>

namespace murko::art {

PictureList::PictureList(QString name, QList<QPixmap> pictures)
    : name_(std::move(name)), shared_(std::make_shared<Shared>(Shared{std::move(pictures), {}, 0})) {}

PictureList::PictureList(QString name, QFuture<QList<QImage>> pending, int pendingCount, QList<QPixmap> pictures)
    : name_(std::move(name)), shared_(std::make_shared<Shared>()) {
  shared_->pictures.resize(pendingCount);
  shared_->pictures.append(std::move(pictures));
  shared_->pending = std::move(pending);
  shared_->pendingCount = pendingCount;
}

QSize PictureList::size() const {
  return count() == 0 ? QSize() : picture(1).deviceIndependentSize().toSize();
}

QPixmap PictureList::picture(int number) const {
  if (number < 1 || number > count()) return QPixmap();
  if (number <= shared_->pendingCount) waitUntilReady();
  return shared_->pictures[number - 1];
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

bool PictureList::isReady(int number) const {
  if (!shared_ || number > shared_->pendingCount) return true;
  return !shared_->pending.isValid() || shared_->pending.isFinished();
}

void PictureList::waitUntilReady() const {
  if (!shared_ || !shared_->pending.isValid()) return;
  // Taking the images leaves them with no other owner, so the pixmaps can adopt their memory.
  QList<QImage> images = shared_->pending.takeResult();
  const qsizetype delivered = std::min<qsizetype>(images.size(), shared_->pendingCount);
  for (qsizetype i = 0; i < delivered; ++i)
    shared_->pictures[i] = QPixmap::fromImage(std::move(images[i]), Qt::NoOpaqueDetection);
}

}  // namespace murko::art
