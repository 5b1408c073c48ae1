#include "art/picturelist.h"

#include <QFutureWatcher>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace murko::art {

PictureList::PictureList(QString name, QList<QPixmap> pictures) : name_(std::move(name)) {
  shared_->pictures = std::move(pictures);
}

PictureList& PictureList::append(const QList<QPixmap>& pictures) {
  shared_->pictures.append(pictures);
  return *this;
}

PictureList& PictureList::appendPending(QFuture<QList<QImage>> pending, int count, std::function<void()> needed) {
  shared_->pending.append({std::move(pending), shared_->pictures.size(), count, std::move(needed)});
  shared_->pictures.resize(shared_->pictures.size() + count);
  return *this;
}

PictureList& PictureList::appendOnDemand(int count, Render render) {
  shared_->onDemand = {shared_->pictures.size(), count, std::move(render), false};
  shared_->pictures.resize(shared_->pictures.size() + count);
  return *this;
}

bool PictureList::onDemand(int number) const {
  const OnDemand& d = shared_->onDemand;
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
  for (qsizetype i = d.first; i < d.first + d.count; ++i) shared_->pictures[i] = QPixmap();
}

PictureList::Arrival::~Arrival() {
  if (watcher) watcher->deleteLater();  // it may be telling of this very arrival
}

// Each waiter hears it from its own event loop, never inside the look that took the pictures.
void PictureList::Arrival::tell() {
  for (auto& [receiver, arrived] : std::exchange(waiting, {}))
    if (receiver) QMetaObject::invokeMethod(receiver.data(), std::move(arrived), Qt::QueuedConnection);
}

// A rendering still under way finishes on its own; its pictures are not taken. Whoever waited
// for them looks again (and finds them gone, or rendering anew).
void PictureList::dropOnDemandBatch() const {
  const qsizetype first = shared_->onDemand.first;
  shared_->pending.removeIf([first](const Batch& batch) {
    if (batch.first != first) return false;
    batch.arrival->tell();
    return true;
  });
}

void PictureList::replace(QList<QPixmap> pictures) const {
  OnDemand& d = shared_->onDemand;
  if (pictures.size() != count() - d.count) return;
  dropOnDemandBatch();
  // What still renders at the old size is not waited for: the new pictures take its place.
  const QList<Batch> dropped = std::exchange(shared_->pending, {});
  for (qsizetype from = 0, to = 0; from < pictures.size(); ++from, ++to) {
    if (d.count > 0 && to == d.first) to += d.count;
    shared_->pictures[to] = std::move(pictures[from]);
  }
  // Loaded frames are rendered again at the new size; the old ones show until they are there.
  if (d.loaded) shared_->pending.append({d.render(), d.first, d.count, {}, true});
  for (const Batch& batch : dropped) batch.arrival->tell();
}

QSize PictureList::size() const { return count() == 0 ? QSize() : picture(1).deviceIndependentSize().toSize(); }

QPixmap PictureList::picture(int number) const {
  if (number < 1 || number > count()) return QPixmap();
  if (onDemand(number)) load();
  if (const Batch* batch = batchOf(number)) {
    if (batch->images.isFinished())
      take(*batch);
    else if (batch->needed)
      std::exchange(const_cast<Batch*>(batch)->needed, {})();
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
  if (onDemand(number) && !shared_->onDemand.loaded) return false;
  const Batch* batch = batchOf(number);
  return !batch || batch->images.isFinished() || (batch->keepsOld && !shared_->pictures[number - 1].isNull());
}

bool PictureList::whenReady(int number, QObject* receiver, std::function<void()> arrived) const {
  if (number < 1 || number > count()) return false;
  if (onDemand(number)) load();
  const Batch* batch = batchOf(number);
  if (!batch) return false;
  if (batch->images.isFinished()) {
    take(*batch);
    return false;
  }
  Arrival& arrival = *batch->arrival;
  // One word to each receiver: a box shown again and again while it waits asks once.
  const auto asked = std::find_if(arrival.waiting.begin(), arrival.waiting.end(),
                                  [receiver](const auto& waiter) { return waiter.first == receiver; });
  if (asked != arrival.waiting.end())
    asked->second = std::move(arrived);
  else
    arrival.waiting.emplace_back(receiver, std::move(arrived));
  if (!arrival.watcher) {
    auto* watcher = new QFutureWatcher<void>;
    arrival.watcher = watcher;
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [list = std::weak_ptr<Shared>(shared_), which = std::weak_ptr<Arrival>(batch->arrival)] {
                       const auto shared = list.lock();
                       const auto a = which.lock();
                       if (!shared || !a) return;
                       for (const Batch& b : std::as_const(shared->pending))
                         if (b.arrival == a) return take(*shared, b);
                     });
    watcher->setFuture(QFuture<void>(batch->images));
  }
  return true;
}

void PictureList::waitUntilReady() const {
  while (!shared_->pending.isEmpty()) {
    Batch& batch = shared_->pending.first();
    if (batch.needed) std::exchange(batch.needed, {})();
    QFuture<QList<QImage>>(batch.images).waitForFinished();
    take(batch);
  }
}

const PictureList::Batch* PictureList::batchOf(int number) const {
  const qsizetype index = number - 1;
  for (const Batch& batch : std::as_const(shared_->pending))
    if (index >= batch.first && index < batch.first + batch.count) return &batch;
  return nullptr;
}

// Only a finished batch is taken.
void PictureList::take(Shared& shared, const Batch& batch) {
  Batch taken = shared.pending.takeAt(&batch - shared.pending.constData());
  // Taking the images leaves them with no other owner, so the pixmaps can adopt their memory.
  QList<QImage> images = taken.images.takeResult();
  for (qsizetype i = 0; i < std::min(images.size(), taken.count); ++i)
    shared.pictures[taken.first + i] = QPixmap::fromImage(std::move(images[i]), Qt::NoOpaqueDetection);
  taken.arrival->tell();
}

}  // namespace murko::art
