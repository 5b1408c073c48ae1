#include "screen/cabinetlook.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "screen/fittedwindow.h"

namespace murko {

const char* const kCabinetStyle = R"(
  QDialog { color: #e8d2a0; font: 12px "DejaVu Serif"; }
  QLabel { color: #e8d2a0; }
  QLabel[role="title"] { color: #ffdf7e; font: bold 22px "DejaVu Serif"; letter-spacing: 3px; }
  QLabel[role="heading"] { color: #c9a45c; font: bold 11px "DejaVu Sans"; letter-spacing: 2px; }
  QLabel[role="stat"] { color: #f0e0c0; font: 12px "DejaVu Sans Mono"; }
  QLabel[role="digits"] { color: #ffdf7e; font: bold 13px "DejaVu Sans Mono"; }
  QLabel[role="note"] { color: #a89070; font: italic 11px "DejaVu Serif"; }
  QGroupBox { color: #c9a45c; font: bold 11px "DejaVu Sans"; letter-spacing: 1px;
      border: 2px solid #5a1010; border-radius: 9px; margin-top: 10px; padding: 10px 8px 6px 8px;
      background: rgba(20, 6, 18, 200); }
  QGroupBox::title { subcontrol-origin: margin; left: 12px; padding: 0 5px; background: #100408; }
  QRadioButton, QCheckBox { color: #f0e0c0; spacing: 6px; }
  QRadioButton:checked, QCheckBox:checked { color: #ffdf7e; font-weight: bold; }
  QRadioButton::indicator, QCheckBox::indicator { width: 12px; height: 12px; border-radius: 7px;
      border: 2px solid #8a6a30; background: #1a0a10; }
  QCheckBox::indicator { border-radius: 3px; }
  QRadioButton:focus, QCheckBox:focus { color: #fff6dc; background: rgba(255, 110, 10, 120); }
  QRadioButton::indicator:focus, QCheckBox::indicator:focus { border-color: #fff6dc; }
  QRadioButton::indicator:checked, QCheckBox::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5,
      radius:0.6, fx:0.4, fy:0.4, stop:0 #ffe08a, stop:0.5 #d02020, stop:1 #400000); border-color: #ffdf7e; }
  QPushButton { color: #ffe6c0; font: bold 12px "DejaVu Serif"; padding: 6px 14px;
      border: 2px solid #b08a40; border-radius: 8px;
      background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8a1818, stop:0.5 #5a0a0a, stop:1 #300404); }
  QPushButton:hover { border-color: #ffdf7e; color: #ffffff; }
  QPushButton:pressed { background: #2a0202; }
  QPushButton:focus { border-color: #ffdf7e; }
  QLineEdit { color: #ffdf7e; font: bold 14px "DejaVu Sans Mono"; background: #0c0408;
      border: 2px solid #7a1010; border-radius: 6px; padding: 3px 6px; selection-background-color: #7a1010; }
  QLineEdit:focus { border-color: #c9a45c; }
  QComboBox { color: #ffdf7e; font: bold 12px "DejaVu Serif"; background: #0c0408;
      border: 2px solid #7a1010; border-radius: 6px; padding: 2px 6px; }
  QComboBox:focus, QComboBox:hover { border-color: #c9a45c; }
  QComboBox QAbstractItemView { color: #f0e0c0; background: #1a0a10; border: 1px solid #8a6a30;
      selection-background-color: #7a1010; selection-color: #ffdf7e; }
  QFrame#card { background: rgba(16, 4, 14, 215); border: 1px solid #5a1010; border-radius: 8px; }
)";

const char* const kMessageBoxStyle = R"(
  QMessageBox { background: qradialgradient(cx: 0.75, cy: 0.1, radius: 1.1, stop: 0 #3a162c, stop: 0.45 #1a0816,
      stop: 1 #070206); border: 3px solid #5a1010; }
  QMessageBox QLabel { color: #f0e0c0; font: 13px "DejaVu Serif"; }
  QMessageBox QPushButton { color: #ffe6c0; font: bold 12px "DejaVu Serif"; padding: 5px 18px; min-width: 48px;
      border: 2px solid #b08a40; border-radius: 8px;
      background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8a1818, stop:0.5 #5a0a0a, stop:1 #300404); }
  QMessageBox QPushButton:hover, QMessageBox QPushButton:focus, QMessageBox QPushButton:default { border-color: #ffdf7e; }
  QMessageBox QPushButton:pressed { background: #2a0202; }
)";

CabinetStyle::CabinetStyle() = default;

void CabinetStyle::polish(QWidget* widget) {
  // Setting the sheet polishes the box again: only the first time sets it.
  if (qobject_cast<QMessageBox*>(widget) && widget->styleSheet().isEmpty())
    widget->setStyleSheet(QLatin1String(kMessageBoxStyle));
  QProxyStyle::polish(widget);
}

QIcon CabinetStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
  if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
    return QProxyStyle::standardIcon(which, option, widget);
  // A double chevron, pointing along the bar, in the menu's brass.
  QPixmap chevron(16, 16);
  chevron.fill(Qt::transparent);
  QPainter painter(&chevron);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0xc9, 0xa4, 0x5c), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (which == SP_ToolBarVerticalExtensionButton) {
    painter.translate(16, 0);
    painter.rotate(90);
  }
  for (const qreal x : {4.0, 9.0}) painter.drawPolyline(QPolygonF({QPointF(x, 4), QPointF(x + 4, 8), QPointF(x, 12)}));
  painter.end();
  return QIcon(chevron);
}

QWidget& windowOnScreen(QWidget& widget) {
  QWidget* window = widget.window();
  if (const QGraphicsProxyWidget* proxy = window->graphicsProxyWidget())
    if (proxy->scene() && !proxy->scene()->views().isEmpty()) return *proxy->scene()->views().constFirst()->window();
  return *window;
}

QWidget& fitOver(QWidget& window, QWidget& main, const QRect& area) {
  const QWidget& over = windowOnScreen(main);
  const QMargins frame = frameMargins(over);
  window.adjustSize();
  const QPoint centre = over.frameGeometry().center();
  if (fittingScale(window.size(), area, frame) < 1) return *new FittedWindow(window, area, frame, centre);
  // The place inside the frame: before a window is first shown, move() would take it so.
  window.setGeometry(keptInside(frameCentred(window.size(), frame, centre), area).marginsRemoved(frame));
  return window;
}

CabinetDialog::CabinetDialog(QWidget* parent) : QDialog(parent) { setStyleSheet(kCabinetStyle); }

void CabinetDialog::closeEvent(QCloseEvent* event) {
  if (onClose) onClose();
  event->accept();
}

void CabinetDialog::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = rect();
  // Night behind a faint moon glow, then the brass and blood trim of the cabinet.
  QRadialGradient glow(r.width() * 0.75, r.height() * 0.1, r.width() * 0.9);
  glow.setColorAt(0, QColor(0x3a, 0x16, 0x2c));
  glow.setColorAt(0.45, QColor(0x1a, 0x08, 0x16));
  glow.setColorAt(1, QColor(0x07, 0x02, 0x06));
  p.fillRect(r, glow);
  p.setPen(QPen(QColor(0x5a, 0x10, 0x10), 6));
  p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 12, 12);
  p.setPen(QPen(QColor(0xb0, 0x8a, 0x40), 1.5));
  p.drawRoundedRect(r.adjusted(8, 8, -8, -8), 9, 9);
  // A little cobweb in each top corner.
  p.setPen(QPen(QColor(0xc8, 0xc0, 0xb0, 70), 1));
  for (const bool right : {false, true}) {
    const qreal x0 = right ? r.width() - 9 : 9, dir = right ? -1 : 1;
    for (int k = 0; k < 5; ++k) {
      const qreal a = k * 22.5 * 3.14159265 / 180;
      p.drawLine(QPointF(x0, 9), QPointF(x0 + dir * 70 * std::cos(a), 9 + 70 * std::sin(a)));
    }
    for (int ring = 1; ring <= 4; ++ring) {
      QPainterPath web;
      for (int k = 0; k < 5; ++k) {
        const qreal a = k * 22.5 * 3.14159265 / 180, len = ring * 16;
        const QPointF pt(x0 + dir * len * std::cos(a), 9 + len * std::sin(a));
        k == 0 ? web.moveTo(pt) : web.lineTo(pt);
      }
      p.drawPath(web);
    }
  }
}

}  // namespace murko
