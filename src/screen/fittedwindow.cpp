#include "screen/fittedwindow.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "screen/accessibility.h"

namespace murko {

qreal fittingScale(QSize size, const QRect& area, const QMargins& frame) {
  if (size.isEmpty()) return 1;
  const qreal across = static_cast<qreal>(area.width() - frame.left() - frame.right()) / size.width();
  const qreal down = static_cast<qreal>(area.height() - frame.top() - frame.bottom()) / size.height();
  return std::clamp(std::min(across, down), 0.1, 1.0);
}

QRect keptInside(const QRect& outer, const QRect& area) {
  return outer.translated(std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width())) - outer.left(),
                          std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height())) - outer.top());
}

QMargins frameMargins(const QWidget& window) {
  const QRect outer = window.frameGeometry(), inner = window.geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

QRect frameCentred(QSize size, const QMargins& frame, QPoint centre) {
  QRect outer(QPoint(0, 0), size.grownBy(frame));
  outer.moveCenter(centre);
  return outer;
}

FittedWindow::FittedWindow(QWidget& content, const QRect& area, const QMargins& frame, QPoint centre)
    : content_(&content), area_(area), frame_(frame), centre_(centre) {
  setObjectName(content.objectName() + "view");
  setWindowTitle(content.windowTitle());
  setWindowIcon(content.windowIcon());
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The night of the cabinet's windows, in the sliver a rounded scale may leave.
  setBackgroundBrush(QColor(0x07, 0x02, 0x06));
  setAlignment(Qt::AlignCenter);
  setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  auto* scene = new QGraphicsScene(this);
  content.adjustSize();
  proxy_ = scene->addWidget(&content);
  // A window's own frame is the window manager's, around the view: none drawn in the scene.
  proxy_->setWindowFlags(Qt::Widget);
  proxy_->setPos(0, 0);
  setScene(scene);
  renewAccessibleInterfaces(content);
  content.installEventFilter(this);
  create();
  windowHandle()->installEventFilter(this);
  // The window grows or shrinks with what it shows (a longer name, another page).
  connect(proxy_, &QGraphicsWidget::geometryChanged, this, &FittedWindow::fit);
  // Gone with the content, from the event loop: its close may still be running.
  connect(&content, &QObject::destroyed, this, &QObject::deleteLater);
  fit();
}

void FittedWindow::fit() {
  if (!content_) return;
  const QSize size = content_->size();
  const qreal scale = fittingScale(size, area_, frame_);
  const QSize shown(static_cast<int>(std::floor(size.width() * scale)),
                    static_cast<int>(std::floor(size.height() * scale)));
  scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
  // Whole pixels of the screen: the scale that fits them, so that no edge is cut off.
  const qreal fitting = std::min(static_cast<qreal>(shown.width()) / size.width(),
                                 static_cast<qreal>(shown.height()) / size.height());
  setTransform(QTransform::fromScale(fitting, fitting));
  setFixedSize(shown);
  // The place of the window inside its frame: before it is first shown, move() would take it so.
  setGeometry(keptInside(frameCentred(shown, frame_, centre_), area_).marginsRemoved(frame_));
  centerOn(sceneRect().center());
}

void FittedWindow::fitToFrame() {
  const QMargins frame = frameMargins(*this);
  if (frame.isNull() || frame == frame_) return;
  frame_ = frame;
  fit();
}

bool FittedWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose) fitToFrame();
  if (watched == content_) {
    if (event->type() == QEvent::Hide) hide();
    if (event->type() == QEvent::WindowTitleChange) setWindowTitle(content_->windowTitle());
  }
  return QGraphicsView::eventFilter(watched, event);
}

// The keys go to the content's own focus (the control it chose, its default button) from the
// moment the view takes the focus, Escape and Return included.
void FittedWindow::focusInEvent(QFocusEvent* event) {
  QGraphicsView::focusInEvent(event);
  if (!scene()->focusItem()) proxy_->setFocus(Qt::ActiveWindowFocusReason);
}

void FittedWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (content_) content_->close();
}

}  // namespace murko
