#include "screen/widgets.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace murko {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::PointingHandCursor);
}

void PictureButton::setFaces(Faces faces) {
  faces_ = std::move(faces);
  updateGeometry();
  update();
}

QSize PictureButton::sizeHint() const {
  const QPixmap& p = faces_.normal;
  return p.isNull() ? QSize(80, 40) : p.size() / p.devicePixelRatio();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QPixmap& face = !isEnabled() ? faces_.disabled : isDown() ? faces_.pressed : faces_.normal;
  painter.drawPixmap(rect(), face);
  if (hover_ && isEnabled() && !isDown()) {
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setOpacity(0.12);
    painter.drawPixmap(rect(), face);
  }
}

void PictureButton::keyPressEvent(QKeyEvent* event) { event->ignore(); }
void PictureButton::keyReleaseEvent(QKeyEvent* event) { event->ignore(); }
void PictureButton::enterEvent(QEnterEvent*) {
  hover_ = true;
  update();
}
void PictureButton::leaveEvent(QEvent*) {
  hover_ = false;
  update();
}

ReelStrip::ReelStrip(QWidget* window) : QWidget(window) { setAttribute(Qt::WA_OpaquePaintEvent); }

void ReelStrip::setStrip(QPixmap strip) {
  strip_ = std::move(strip);
  resize(strip_.size() / strip_.devicePixelRatio());
  update();
}

void ReelStrip::setTopTwips(std::int32_t twips) {
  top_ = twips;
  move(0, static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel)));
}

void ReelStrip::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect r = event->rect();
  const qreal dpr = strip_.devicePixelRatio();
  painter.drawPixmap(r, strip_, QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr).toRect());
}

LineLayer::LineLayer(QWidget* parent, std::array<LineShape, 7>& shapes) : QWidget(parent), shapes_(shapes) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

void LineLayer::refresh() {
  bool any = false;
  for (int i = 1; i < 7; ++i) any |= shapes_[i].visible;
  setVisible(any);
  if (any) {
    raise();
    update();
  }
}

void LineLayer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF origin = -QPointF(pos());
  for (int i = 1; i < 7; ++i) {
    const LineShape& s = shapes_[i];
    if (!s.visible) continue;
    const QPointF a = origin + QPointF(s.X1, s.Y1) / kTwipsPerPixel;
    const QPointF b = origin + QPointF(s.X2, s.Y2) / kTwipsPerPixel;
    // A dark halo keeps every colour readable over bright symbols, and a thin pale rim inside it
    // keeps the darkest lines (line 7 is black) visible over the dark reels.
    painter.setPen(QPen(QColor(0, 0, 0, 170), 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(a, b);
    painter.setPen(QPen(QColor(236, 222, 196, 220), 5.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(a, b);
    painter.setPen(QPen(s.color, 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(a, b);
  }
}

}  // namespace murko
