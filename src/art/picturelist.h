#pragma once
// A named, numbered list of pictures, addressed from 1 as the game addresses its image lists.
// Some of its pictures may still be rendering elsewhere when the list is made: the first look
// at one of them waits for its batch and turns it into pixmaps, so that must happen on the GUI thread.
#include <QFuture>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <functional>
#include <memory>

namespace murko::art {

class PictureList {
 public:
  PictureList() = default;
  explicit PictureList(QString name, QList<QPixmap> pictures = {});

  // While the list is being made: adds pictures after those it has, or `count` pictures that
  // `pending` delivers once they are rendered. `needed` runs before the first wait for them
  // (their rendering may be held back until someone needs them).
  PictureList& append(const QList<QPixmap>& pictures);
  PictureList& appendPending(QFuture<QList<QImage>> pending, int count, std::function<void()> needed = {});
  // `count` pictures that `render` makes only when they are wanted, and that may be let go of
  // again (one such run per list): the memory of pictures seen only now and then.
  using Render = std::function<QFuture<QList<QImage>>()>;
  PictureList& appendOnDemand(int count, Render render);

  // Starts rendering the pictures made on demand, unless they are there or on their way.
  void load() const;
  // Lets go of the pictures made on demand; a later look renders them again.
  void release() const;

  // Puts pictures of another size in place of every picture but those made on demand, for
  // every copy of the list; the count stays. Waits for pending pictures first, so none of the
  // old size lands later. Pictures made on demand that are loaded are rendered again (at the
  // size their Render now makes), the old ones shown until the new are there; released ones stay so.
  void replace(QList<QPixmap> pictures) const;

  const QString& name() const { return name_; }
  int count() const { return static_cast<int>(shared_->pictures.size()); }
  // Logical size of picture 1; lists with mixed sizes (cards and suit tiles) report their first.
  QSize size() const;
  // Picture 1..count(); a null pixmap for any other number.
  QPixmap picture(int number) const;
  // Picture `first` with picture `second` drawn over it: the first shows wherever the second is
  // transparent. A null pixmap when `first` is not in the list; `first` alone when `second` is not.
  QPixmap overlay(int first, int second) const;
  // Whether picture `number` can be had without waiting for it to render (or to be rendered
  // again after a release).
  bool isReady(int number) const;
  // Waits for every pending picture and makes it a pixmap.
  void waitUntilReady() const;

 private:
  struct Batch {
    QFuture<QList<QImage>> images;
    qsizetype first = 0;  // index of its first picture
    qsizetype count = 0;
    std::function<void()> needed;
    bool keepsOld = false;  // the pictures it replaces show until it is finished
  };
  struct OnDemand {
    qsizetype first = 0;
    qsizetype count = 0;
    Render render;
    bool loaded = false;
  };
  // Copies share this, so a batch is waited for and converted once for all of them.
  struct Shared {
    QList<QPixmap> pictures;
    QList<Batch> pending;
    OnDemand onDemand;
  };

  bool onDemand(int number) const;
  void dropOnDemandBatch() const;

  const Batch* batchOf(int number) const;
  void take(const Batch& batch) const;

  QString name_;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace murko::art
