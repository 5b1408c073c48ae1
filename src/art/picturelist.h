#pragma once
// A named, numbered list of pictures, addressed from 1 as the game addresses its image lists.
// Some of its pictures may still be rendering elsewhere when the list is made: the first look
// at one of them waits for them and turns them into pixmaps, so that must happen on the GUI thread.
#include <QFuture>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <memory>

namespace murko::art {

class PictureList {
public:
  PictureList() = default;
  PictureList(QString name, QList<QPixmap> pictures);
  // Pictures 1..`pendingCount` are the images `pending` delivers once rendered; `pictures` follow them.
  PictureList(QString name, QFuture<QList<QImage>> pending, int pendingCount, QList<QPixmap> pictures = {});

  const QString& name() const { return name_; }
  int count() const { return shared_ ? static_cast<int>(shared_->pictures.size()) : 0; }
  // Logical size of picture 1; lists with mixed sizes (cards and suit tiles) report their first.
  QSize size() const;
  // Picture 1..count(); a null pixmap for any other number.
  QPixmap picture(int number) const;
  // Picture `first` with picture `second` drawn over it: the first shows wherever the second is
  // transparent. A null pixmap when `first` is not in the list; `first` alone when `second` is not.
  QPixmap overlay(int first, int second) const;
  // Whether picture `number` can be had without waiting for it to render.
  bool isReady(int number) const;
  // Waits for every pending picture and makes it a pixmap.
  void waitUntilReady() const;

private:
  // Copies share this, so pending pictures are waited for and converted once for all of them.
  struct Shared {
    QList<QPixmap> pictures;
    QFuture<QList<QImage>> pending;
    int pendingCount = 0;
  };

  QString name_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace murko::art
