#pragma once
// The game screen's cabinet at any window size: the cabinet's controls stay laid out at their
// own size (813 x 556 pixels) and the view shows them scaled uniformly to the largest size
// that fits, with the cabinet's dark wood around it. Clicks, hovering and keys reach the
// controls through the scale, and every control paints through it as vectors or as pictures
// rendered for it.
#include <QGraphicsView>
#include <QTimer>

#include <functional>

class QGraphicsProxyWidget;

namespace murko {

class CabinetView : public QGraphicsView {
  Q_OBJECT
 public:
  // The colour around the cabinet where the window's shape differs from the cabinet's.
  static constexpr QRgb kLetterbox = 0xff0a0408;
  // How long a size must hold before the pictures are rendered for it.
  static constexpr int kSettleMs = 60;

  CabinetView(QWidget* cabinet, QWidget* parent);

  QSize sizeHint() const override { return cabinetSize_; }
  // Device-independent pixels on screen per pixel of the cabinet.
  qreal scale() const { return scale_; }
  // A rectangle of the cabinet (in its own pixels) in this view's coordinates.
  QRect toView(const QRect& cabinetRect) const;
  // Paints a part of the cabinet now, not at the next turn of the event loop.
  void repaintNow(const QRect& cabinetRect);

  // Runs once a new scale has held for kSettleMs.
  std::function<void(qreal scale)> onScaleSettled;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void drawBackground(QPainter* painter, const QRectF& rect) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  QSize cabinetSize_;
  QGraphicsProxyWidget* proxy_ = nullptr;
  qreal scale_ = 1.0;
  QTimer settle_;
};

}  // namespace murko
