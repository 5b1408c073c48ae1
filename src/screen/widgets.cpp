#include "screen/widgets.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>

#include "art/picturebox.h"
#include "art/pictures.h"
#include "core/tables.h"
#include "screen/paylinedrawing.h"

namespace murko {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::PointingHandCursor);
}

void PictureButton::setFaces(Faces faces) {
  source_ = nullptr;
  faces_ = std::move(faces);
  updateGeometry();
  update();
}

void PictureButton::setFaceSource(std::function<Faces()> source) {
  setFaces(source());
  source_ = std::move(source);
}

void PictureButton::setPicture(const art::PictureList& list, int number) {
  setFaceSource([list, number] {
    const QPixmap picture = list.picture(number);
    return Faces{picture, picture, picture};
  });
}

void PictureButton::refreshFaces() {
  if (source_) setFaceSource(std::move(source_));
}

QSize PictureButton::sizeHint() const {
  const QPixmap& p = faces_.normal;
  return p.isNull() ? QSize(80, 40) : p.size() / p.devicePixelRatio();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPixmap& face = !isEnabled() ? faces_.disabled : isDown() ? faces_.pressed : faces_.normal;
  const auto draw = [&] {
    if (face.deviceIndependentSize() == QSizeF(size())) {
      art::drawPicture(painter, QPointF(0, 0), face);
    } else {  // the history row shows card tiles smaller than they were drawn
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawPixmap(rect(), face);
    }
  };
  if (dimWhenDisabled_ && !isEnabled()) painter.setOpacity(0.35);
  draw();
  if (hover_ && isEnabled() && !isDown()) {
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setOpacity(0.12);
    draw();
  }
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat() && isEnabled()) {
    event->accept();
    click();
    return;
  }
  event->ignore();
}
void PictureButton::keyReleaseEvent(QKeyEvent* event) { event->ignore(); }
void PictureButton::enterEvent(QEnterEvent*) {
  hover_ = true;
  update();
}
void PictureButton::leaveEvent(QEvent*) {
  hover_ = false;
  update();
}

ReelStrip::ReelStrip(QWidget* window, const art::PictureList& symbols, int reel)
    : QWidget(window), symbols_(symbols), reel_(reel) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(art::kStripSize);
}

void ReelStrip::setTopTwips(std::int32_t twips) {
  top_ = twips;
  move(0, static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel)));
}

// Only the slots in the exposed rows are drawn: at most four symbols per step of the animation.
void ReelStrip::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect r = event->rect() & rect();
  const int height = art::kSymbolSize.height();
  const auto& strip = kStrips[static_cast<std::size_t>(reel_ - 1)];
  for (int slot = r.top() / height; slot <= r.bottom() / height; ++slot) {
    const Symbol s = strip[static_cast<std::size_t>(stripSlotPosition(slot) - 1)];
    art::drawPicture(painter, QPointF(0, slot * height), symbols_.picture(symbolIndex(s) + 1));
  }
}

namespace {
constexpr int kRingMargin = 7;  // the glow reaches this far out of the control
}

FocusRing::FocusRing(QWidget* cabinet) : QWidget(cabinet) {
  setObjectName("focusring");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

void FocusRing::follow(QWidget* control) {
  control_ = control;
  if (!control || !control->isVisible()) {
    hide();
    return;
  }
  const QRect at(control->mapTo(parentWidget(), QPoint(0, 0)), control->size());
  setGeometry(at.adjusted(-kRingMargin, -kRingMargin, kRingMargin, kRingMargin));
  show();
  raise();
  update();
}

// Embers round a bone-white edge: bright on the dark cabinet and on the pale buttons alike.
void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF edge = QRectF(rect()).adjusted(kRingMargin - 2.5, kRingMargin - 2.5, -kRingMargin + 2.5,
                                              -kRingMargin + 2.5);
  for (int glow = 4; glow >= 1; --glow) {
    painter.setPen(QPen(QColor(255, 110, 10, 70 + 45 * (4 - glow)), 2.0 + glow * 2.2));
    painter.drawRoundedRect(edge, 8, 8);
  }
  painter.setPen(QPen(QColor(20, 0, 0, 230), 4.4));
  painter.drawRoundedRect(edge, 8, 8);
  painter.setPen(QPen(QColor(255, 246, 220), 2.6));
  painter.drawRoundedRect(edge, 8, 8);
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
  if (any) update();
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
    // keeps the darkest lines (line 7 is black) visible over the dark reels; both are the
    // cabinet's own, whatever the desktop's colours. The line's pattern shows the rim through it.
    painter.setPen(QPen(QColor(0, 0, 0, 170), 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(a, b);
    painter.setPen(QPen(QColor(236, 222, 196, 220), 5.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(a, b);
    QPen core(s.color, 3.5, Qt::SolidLine, Qt::FlatCap);
    const auto& dashes = kPaylineDashes[static_cast<std::size_t>(std::clamp(s.pattern, 0, kPaylinePatterns - 1))];
    if (dashes[0] > 0) core.setDashPattern({dashes[0], dashes[1], dashes[2], dashes[3]});
    painter.setPen(core);
    painter.drawLine(a, b);
  }
  if (number_ < 1) return;
  // The number where the line crosses the middle of the reels, or on its first segment.
  constexpr double kMiddle = 6000;
  std::optional<QPointF> at;
  for (int i = 1; i < 7 && !at; ++i) {
    const LineShape& s = shapes_[i];
    if (!s.visible || std::min(s.X1, s.X2) > kMiddle || std::max(s.X1, s.X2) < kMiddle || s.X1 == s.X2) continue;
    const double t = (kMiddle - s.X1) / (s.X2 - s.X1);
    at = QPointF(kMiddle, s.Y1 + t * (s.Y2 - s.Y1)) / kTwipsPerPixel;
  }
  if (!at && shapes_[1].visible)
    at = QPointF(shapes_[1].X1 + shapes_[1].X2, shapes_[1].Y1 + shapes_[1].Y2) / 2.0 / kTwipsPerPixel;
  if (!at) return;
  const QPointF centre = origin + *at;
  painter.setPen(QPen(shapes_[1].color, 2));
  painter.setBrush(QColor(10, 2, 8, 230));
  painter.drawEllipse(centre, 11, 11);
  painter.setPen(QColor(255, 246, 220));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRectF(centre - QPointF(11, 11), QSizeF(22, 22)), Qt::AlignCenter, QString::number(number_));
}

}  // namespace murko
