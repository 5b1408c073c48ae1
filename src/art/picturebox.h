#pragma once
// A picture box that remembers which picture of which list it shows, so the game's handlers
// and tests can ask it, and paints that picture at its top left.
#include <QPixmap>
#include <QWidget>

class QPainter;

#include "art/picturelist.h"

namespace murko::art {

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // Shows picture `number` of `list`. A number outside the list changes nothing and returns false.
  bool setPicture(const PictureList& list, int number);
  // Shows picture `over` of `list` laid over its picture `base`; false and no change when `base` is not in it.
  bool setOverlay(const PictureList& list, int base, int over);
  // Shows a picture that belongs to no list.
  void setPixmap(const QPixmap& pixmap);
  // Takes the picture it shows from its list again, after the list was rendered at another size.
  void refresh();

  QString listName() const { return listName_; }
  int number() const { return number_; }
  int overlayNumber() const { return overlayNumber_; }
  QPixmap pixmap() const { return pixmap_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void display(const QPixmap& pixmap, const QString& listName, int number, int overlayNumber);

  QPixmap pixmap_;
  PictureList list_;
  QString listName_;
  int number_ = 0;
  int overlayNumber_ = 0;
};

// Draws a picture at its logical size: where it was rendered for the painter's scale, pixel for
// pixel on whole device pixels (a plain copy, the fast path at any scale); otherwise, while one
// of another size stands in (the cabinet was just resized), stretched smoothly.
void drawPicture(QPainter& painter, const QPointF& topLeft, const QPixmap& pixmap);

}  // namespace murko::art
