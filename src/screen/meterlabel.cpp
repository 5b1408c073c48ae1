#include "screen/meterlabel.h"

#include <QPainter>

#include "core/credit.h"

namespace murko {

QString money(std::int64_t credits) { return QString::fromStdString(moneyText(credits)); }

QFont MeterLabel::fittedFont() const {
  QFont f = font();
  const int room = contentsRect().width() - 2 * kMargin;
  const bool pixels = f.pixelSize() > 0;
  int size = pixels ? f.pixelSize() : f.pointSize();
  while (size > 6 && QFontMetrics(f).horizontalAdvance(text()) > room) {
    --size;
    if (pixels)
      f.setPixelSize(size);
    else
      f.setPointSize(size);
  }
  return f;
}

void MeterLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(fittedFont());
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(contentsRect().adjusted(kMargin, 0, -kMargin, 0), static_cast<int>(alignment()), text());
}

}  // namespace murko
