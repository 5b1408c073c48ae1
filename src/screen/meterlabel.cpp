/*
 * Paints the meter figures and the options dialog's statistics in place of QLabel's own drawing,
 * while the label text stays unchanged. MeterLabel measures its text and steps the font down until
 * it fits between the margins. StatisticLabel splits its text into a caption and a figure and
 * draws them at the two ends of one rectangle.
 */
#include "screen/meterlabel.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

#include "core/credit.h"

namespace murko {

QString money(std::int64_t credits) { return QString::fromStdString(moneyText(credits)); }

QFont MeterLabel::fittedFont() const {
  QFont f = font();
  const int room = contentsRect().width() - 2 * kMargin;
  const bool pixels = f.pixelSize() > 0;
  int size = pixels ? f.pixelSize() : f.pointSize();
  // Shrinks one step per pass, in pixels or in points as the font was set, and stops at 6 even if
  // the text is still too wide.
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

namespace murko {

std::pair<QString, QString> StatisticLabel::parts(const QString& text) {
  // The figure is what follows the caption's last run of two or more blanks.
  static const QRegularExpression split(QStringLiteral("^(.*?\\S)\\s{2,}(\\S.*?)\\s*$"));
  const QRegularExpressionMatch match = split.match(text);
  // Text with no run of two or more blanks between words is all caption, with no figure.
  if (!match.hasMatch()) return {text.trimmed(), QString()};
  QString figure = match.captured(2);
  // A leading percent sign moves behind the number, so "% 12.5" is drawn as "12.5 %", and a lone
  // "%" leaves no figure.
  if (figure.startsWith(QLatin1String("% "))) figure = figure.mid(2) + QStringLiteral(" %");
  if (figure == QLatin1String("%")) figure.clear();
  return {match.captured(1), figure};
}

void StatisticLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const auto [caption, figure] = parts(text());
  const QRect area = contentsRect();
  style()->drawItemText(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), caption,
                        foregroundRole());
  style()->drawItemText(&painter, area, Qt::AlignRight | Qt::AlignVCenter, palette(), isEnabled(), figure,
                        foregroundRole());
}

}  // namespace murko
