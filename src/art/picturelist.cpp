/*
 * Keeps a list of pixmaps, numbered from 1, in its shared_ state, where some slots are filled
 * later from background renderings. Each pending batch records a future and the slots it fills;
 * picture() and waitUntilReady() move a batch's images into those slots. One optional on-demand
 * range is rendered by load() at first use and emptied by release(). replace() swaps every picture
 * outside that range and renders a loaded range again.
 */
#include "art/picturelist.h"

#include <QPainter>

namespace murko::art {

PictureList::PictureList(QString name, QList<QPixmap> pictures) : name_(std::move(name)) {
  shared_->pictures = std::move(pictures);
}

PictureList& PictureList::append(const QList<QPixmap>& pictures) {
  shared_->pictures.append(pictures);
  return *this;
}

PictureList& PictureList::appendPending(QFuture<QList<QImage>> pending, int count, std::function<void()> needed) {
  // The batch's first slot is the size before resizing, so these two lines must stay in this
  // order.
  shared_->pending.append({std::move(pending), shared_->pictures.size(), count, std::move(needed)});
  shared_->pictures.resize(shared_->pictures.size() + count);
  return *this;
}

PictureList& PictureList::appendOnDemand(int count, Render render) {
  // There is only one on-demand range; a second call overwrites the first one's record.
  shared_->onDemand = {shared_->pictures.size(), count, std::move(render), false};
  shared_->pictures.resize(shared_->pictures.size() + count);
  return *this;
}

bool PictureList::onDemand(int number) const {
  const OnDemand& d = shared_->onDemand;
  // Numbers count from 1 and `first` from 0: with first 10 and count 5, numbers 11 to 15 are on
  // demand.
  return number - 1 >= d.first && number - 1 < d.first + d.count;
}

void PictureList::load() const {
  OnDemand& d = shared_->onDemand;
  if (d.count == 0 || d.loaded) return;
  d.loaded = true;
  shared_->pending.append({d.render(), d.first, d.count, {}});
}

void PictureList::release() const {
  OnDemand& d = shared_->onDemand;
  if (!d.loaded) return;
  d.loaded = false;
  dropOnDemandBatch();
  // Emptied slots make the next picture() in the range call load() again.
  for (qsizetype i = d.first; i < d.first + d.count; ++i) shared_->pictures[i] = QPixmap();
}

// A rendering still under way finishes on its own; its pictures are not taken.
void PictureList::dropOnDemandBatch() const {
  const qsizetype first = shared_->onDemand.first;
  shared_->pending.removeIf([first](const Batch& batch) { return batch.first == first; });
}

void PictureList::replace(QList<QPixmap> pictures) const {
  OnDemand& d = shared_->onDemand;
  // The new list must fill every slot outside the on-demand range; any other count is ignored.
  if (pictures.size() != count() - d.count) return;
  dropOnDemandBatch();
  // Takes every other pending batch now, so a late result cannot overwrite the new pictures.
  waitUntilReady();
  for (qsizetype from = 0, to = 0; from < pictures.size(); ++from, ++to) {
    // Skips the on-demand range. With 10 slots and the range at 4 for 3, pictures 0–3 go to slots
    // 0–3 and pictures 4–6 go to slots 7–9.
    if (d.count > 0 && to == d.first) to += d.count;
    shared_->pictures[to] = std::move(pictures[from]);
  }
  // Loaded frames are rendered again at the new size; the old ones show until they are there.
  if (d.loaded) shared_->pending.append({d.render(), d.first, d.count, {}, true});
}

QSize PictureList::size() const { return count() == 0 ? QSize() : picture(1).deviceIndependentSize().toSize(); }

QPixmap PictureList::picture(int number) const {
  if (number < 1 || number > count()) return QPixmap();
  if (onDemand(number)) load();
  if (const Batch* batch = batchOf(number)) {
    // An unfinished batch that keeps the old frame shows that frame without waiting. Otherwise
    // take() waits for the result.
    const bool oldShows = batch->keepsOld && !batch->images.isFinished() && !shared_->pictures[number - 1].isNull();
    if (!oldShows) take(*batch);
  }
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
  // Reports an unloaded on-demand picture as not ready, without starting its rendering.
  if (onDemand(number) && !shared_->onDemand.loaded) return false;
  const Batch* batch = batchOf(number);
  return !batch || batch->images.isFinished() || (batch->keepsOld && !shared_->pictures[number - 1].isNull());
}

void PictureList::waitUntilReady() const {
  while (!shared_->pending.isEmpty()) take(shared_->pending.constFirst());
}

const PictureList::Batch* PictureList::batchOf(int number) const {
  const qsizetype index = number - 1;
  for (const Batch& batch : std::as_const(shared_->pending))
    if (index >= batch.first && index < batch.first + batch.count) return &batch;
  return nullptr;
}

void PictureList::take(const Batch& batch) const {
  // The batch index comes from its address in pending; `batch` dangles after takeAt, so only
  // `taken` is used below.
  Batch taken = shared_->pending.takeAt(&batch - shared_->pending.constData());
  if (taken.needed) taken.needed();
  // Taking the images leaves them with no other owner, so the pixmaps can adopt their memory.
  QList<QImage> images = taken.images.takeResult();
  // A result shorter than count leaves the remaining slots as they were.
  for (qsizetype i = 0; i < std::min(images.size(), taken.count); ++i)
    shared_->pictures[taken.first + i] = QPixmap::fromImage(std::move(images[i]), Qt::NoOpaqueDetection);
}

}  // namespace murko::art
