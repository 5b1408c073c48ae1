#pragma once
// A named, numbered list of pictures, addressed from 1 as the game addresses its image lists.
#include <QList>
#include <QPixmap>
#include <QString>

namespace murko::art {

class PictureList {
public:
  PictureList() = default;
  PictureList(QString name, QList<QPixmap> pictures);

  const QString& name() const { return name_; }
  int count() const { return static_cast<int>(pictures_.size()); }
  // Logical size of picture 1; lists with mixed sizes (cards and suit tiles) report their first.
  QSize size() const;
  // Picture 1..count(); a null pixmap for any other number.
  QPixmap picture(int number) const;
  // Picture `first` with picture `second` drawn over it: the first shows wherever the second is
  // transparent. A null pixmap when `first` is not in the list; `first` alone when `second` is not.
  QPixmap overlay(int first, int second) const;

private:
  QString name_;
  QList<QPixmap> pictures_;
};

}  // namespace murko::art
