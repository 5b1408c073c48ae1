#include "screen/cabinetview.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace murko {

CabinetView::CabinetView(QWidget* cabinet, QWidget* parent) : QGraphicsView(parent), cabinetSize_(cabinet->size()) {
  setObjectName("cabinetview");
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setBackgroundBrush(QColor::fromRgb(kLetterbox));
  // The cabinet covers what it shows: the viewport is not filled first (see drawBackground).
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setAlignment(Qt::AlignCenter);
  // The cabinet is one item: what changed in it is all that is painted again.
  setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
  setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
  setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  auto* scene = new QGraphicsScene(this);
  scene->setItemIndexMethod(QGraphicsScene::NoIndex);
  proxy_ = scene->addWidget(cabinet);
  // The cabinet's controls take the keyboard's focus through the view: Tab goes among them.
  proxy_->setFocusPolicy(Qt::StrongFocus);
  scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(cabinetSize_)));
  setScene(scene);
  setMinimumSize(cabinetSize_ / 2);
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, [this] {
    if (onScaleSettled) onScaleSettled(scale_);
  });
}

// Only the bars beside the cabinet are filled: the cabinet is opaque, and at 4K a fill under
// the reels would cost as much as the reels themselves at every step of a spin. Its edge pixels
// are filled as well, as the cabinet may cover them only in part at a fractional scale.
void CabinetView::drawBackground(QPainter* painter, const QRectF& rect) {
  const QRect exposed = mapFromScene(rect).boundingRect();
  const QRect cabinet = mapFromScene(sceneRect()).boundingRect().adjusted(1, 1, -1, -1);
  const QRegion bars = QRegion(exposed) - QRegion(cabinet);
  if (bars.isEmpty()) return;
  painter->save();
  painter->resetTransform();
  for (const QRect& bar : bars) painter->fillRect(bar, backgroundBrush());
  painter->restore();
}

QRect CabinetView::toView(const QRect& cabinetRect) const {
  return mapFromScene(QRectF(cabinetRect)).boundingRect().adjusted(-1, -1, 1, 1);
}

void CabinetView::repaintNow(const QRect& cabinetRect) { viewport()->repaint(toView(cabinetRect)); }

// The keys go to the cabinet's own focus from the moment the view has the focus.
void CabinetView::focusInEvent(QFocusEvent* event) {
  QGraphicsView::focusInEvent(event);
  if (!scene()->focusItem()) proxy_->setFocus(event->reason());
}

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
