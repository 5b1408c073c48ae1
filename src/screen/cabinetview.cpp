#include "screen/cabinetview.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>

namespace murko {

CabinetView::CabinetView(QWidget* cabinet, QWidget* parent) : QGraphicsView(parent), cabinetSize_(cabinet->size()) {
  setObjectName("cabinetview");
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setBackgroundBrush(QColor::fromRgb(kLetterbox));
  setAlignment(Qt::AlignCenter);
  // The cabinet is one item: what changed in it is all that is painted again.
  setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
  setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
  setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  auto* scene = new QGraphicsScene(this);
  scene->setItemIndexMethod(QGraphicsScene::NoIndex);
  proxy_ = scene->addWidget(cabinet);
  scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(cabinetSize_)));
  setScene(scene);
  setMinimumSize(cabinetSize_ / 2);
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, [this] {
    if (onScaleSettled) onScaleSettled(scale_);
  });
}

QRect CabinetView::toView(const QRect& cabinetRect) const {
  return mapFromScene(QRectF(cabinetRect)).boundingRect().adjusted(-1, -1, 1, 1);
}

void CabinetView::repaintNow(const QRect& cabinetRect) { viewport()->repaint(toView(cabinetRect)); }

void CabinetView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  const qreal scale = std::min(static_cast<qreal>(width()) / cabinetSize_.width(),
                               static_cast<qreal>(height()) / cabinetSize_.height());
  setTransform(QTransform::fromScale(scale, scale));
  centerOn(QRectF(QPointF(0, 0), QSizeF(cabinetSize_)).center());
  if (!qFuzzyCompare(scale, scale_)) {
    scale_ = scale;
    settle_.start();
  }
}

}  // namespace murko

namespace murko {

// A click's handler may still be running: autoplay's first spin, pauses and all, runs inside
// its click. The scene then still holds that press's grab, and its proxy would hand this press
// to the control the first one pressed (hidden by now) instead of the one under the mouse. A
// press with no other button held starts afresh.
void CabinetView::mousePressEvent(QMouseEvent* event) {
  if (event->buttons() == event->button())
    if (QGraphicsItem* grabber = scene()->mouseGrabberItem()) grabber->ungrabMouse();
  QGraphicsView::mousePressEvent(event);
}

}  // namespace murko
