/*
 * Paints the two drawings of the recall window. RecallReels keeps its own copy of the spin passed
 * to show() and repaints it in a fixed twip space scaled to fit the widget: the reel bed, the
 * symbol pictures, the lit cells of each paying line, the lines over them, then rings on scatters
 * and wilds. CreditChart holds the series set by setSeries() and fits an axis of round rule steps
 * around its gains and zero. With more games than pixel columns, it narrows the line to each
 * column's highest and lowest gain.
 */
#include "history/recalldrawing.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

#include "art/pictures.h"
#include "screen/paylinedrawing.h"

namespace murko::history {

namespace {

// The reels as the game screen places them, in twips; the recall window draws them the same.
constexpr std::array<int, kReels> kReelLeft = {1010, 3040, 5080, 7120, 9150};
// Cells are square; row r of a reel starts one cell lower than row r - 1, from kReelTop down.
constexpr int kReelTop = 1025, kCellTwips = 1875;
// The part of the twip space the widget shows: paintEvent fits it into the widget, and sizeHint
// asks for a twentieth of it.
constexpr QRectF kView(700, 760, 10620, 6180);

// Reels and rows count from 1: reel 2, row 3 gives left 3040, top 1025 + 2 * 1875 = 4775, and a
// side of 1875.
QRectF cellRect(int reel, int row) {
  return QRectF(kReelLeft[reel - 1], kReelTop + (row - 1) * kCellTwips, kCellTwips, kCellTwips);
}

// A Devil is wild only on reels 2 to 4; on reels 1 and 5 it is ringed as a plain scatter.
bool isWildCell(int reel, Symbol s) { return s == Symbol::Devil && reel >= 2 && reel <= 4; }

const QColor kBrass(0xc9, 0xa4, 0x5c), kGold(0xff, 0xdf, 0x7e), kBlood(0xb0, 0x10, 0x10);

}  // namespace

// Only a reference to the pictures is kept, so they must outlive the widget.
RecallReels::RecallReels(const art::Pictures& art, QWidget* parent) : QWidget(parent), art_(art) {
  setObjectName("recallreels");
  setMinimumSize(sizeHint());
}

// A twentieth of the view: 531 by 309 pixels.
QSize RecallReels::sizeHint() const {
  return QSize(static_cast<int>(kView.width() * 0.05), static_cast<int>(kView.height() * 0.05));
}

void RecallReels::show(const SpinRecord* spin, int linesplayed) {
  // The spin is copied, so the caller's record need not outlive the call; a null spin leaves the
  // bare reel bed.
  spin_ = spin ? std::optional<SpinRecord>(*spin) : std::nullopt;
  lines_ = linesplayed;
  update();
}

void RecallReels::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The smaller of the two ratios keeps the view's shape. The view is centred in the widget,
  // scaled, then shifted so its top-left lands on the widget's origin, so all later drawing uses
  // twips.
  const qreal scale = std::min(width() / kView.width(), height() / kView.height());
  p.translate((width() - kView.width() * scale) / 2, (height() - kView.height() * scale) / 2);
  p.scale(scale, scale);
  p.translate(-kView.topLeft());
  // The cabinet's reel bed: black glass in a brass frame.
  p.setPen(QPen(kBrass, 40));
  p.setBrush(QColor(0x0a, 0x03, 0x08));
  p.drawRoundedRect(QRectF(860, 880, 10310, 5930), 160, 160);
  // With no spin only the empty bed is drawn.
  if (!spin_) return;
  const SpinRecord& s = *spin_;
  for (int reel = 1; reel <= kReels; ++reel)
    for (int row = 1; row <= kRows; ++row) {
      // cellOf numbers the cells from 1, the window from 0.
      const Symbol symbol = s.window[cellOf(reel, row) - 1];
      // An empty source rectangle draws the whole picture, inset 20 twips inside its cell.
      p.drawPixmap(cellRect(reel, row).adjusted(20, 20, -20, -20), art_.symbol(symbol), QRectF());
    }
  // The paying lines: their run of cells lit in the line's colour, then the line itself.
  for (const LineWin& w : s.lineWins) {
    // A line number outside 1 to kLines would index past kPaylineDrawing and kPaylines, so it is
    // skipped.
    if (w.line < 1 || w.line > kLines) continue;
    const QColor colour = QColor::fromRgb(kPaylineDrawing[w.line - 1].rgb);
    QColor glow = colour;
    glow.setAlpha(60);
    // The run is capped at kReels; each reel of the run lights the row kPaylines gives the line on
    // that reel.
    for (int reel = 1; reel <= std::min(w.run, kReels); ++reel) {
      p.setPen(QPen(colour, 45));
      p.setBrush(glow);
      p.drawRoundedRect(cellRect(reel, kPaylines[w.line - 1][reel - 1]).adjusted(40, 40, -40, -40), 120, 120);
    }
  }
  // A second pass, so every line lies over all the lit cells rather than under the glow of a later
  // line's cells.
  for (const LineWin& w : s.lineWins) {
    if (w.line < 1 || w.line > kLines) continue;
    const PaylineDrawing& d = kPaylineDrawing[w.line - 1];
    p.setPen(QPen(QColor::fromRgb(d.rgb), 70, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 0; i < d.segments; ++i) p.drawLine(d.ends[i].X1, d.ends[i].Y1, d.ends[i].X2, d.ends[i].Y2);
  }
  // Scatters ringed in gold, wilds in blood red with their name.
  QFont tag("DejaVu Sans", 1, QFont::Bold);
  // The pixel size is in twips too, and scales with the reels.
  tag.setPixelSize(230);
  p.setFont(tag);
  for (int reel = 1; reel <= kReels; ++reel)
    for (int row = 1; row <= kRows; ++row) {
      const Symbol symbol = s.window[cellOf(reel, row) - 1];
      // Moons and Devils are both ringed; only a Devil on a wild reel gets the red ring and the
      // WILD tag.
      const bool scatter = symbol == Symbol::Moon || symbol == Symbol::Devil;
      if (!scatter) continue;
      const QRectF r = cellRect(reel, row).adjusted(60, 60, -60, -60);
      const bool wild = isWildCell(reel, symbol);
      p.setBrush(Qt::NoBrush);
      // Solid rings when the spin had three or more scatters, dashed ones when fewer.
      p.setPen(QPen(wild ? kBlood : kGold, 60, s.scatters >= 3 ? Qt::SolidLine : Qt::DashLine));
      p.drawEllipse(r);
      const QRectF label(r.left(), r.bottom() - 300, r.width(), 300);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 0, 170));
      // The dark backing behind the tag is inset 250 twips at each side of the label's width.
      p.drawRoundedRect(label.adjusted(250, 0, -250, 0), 80, 80);
      p.setPen(wild ? QColor(0xff, 0x60, 0x50) : kGold);
      p.drawText(label, Qt::AlignCenter, wild ? QStringLiteral("WILD") : QStringLiteral("SCATTER"));
    }
}

CreditChart::CreditChart(QWidget* parent) : QWidget(parent) {
  setObjectName("creditchart");
  setMinimumSize(sizeHint());
}

// Once a series is set, an empty one reads "No games yet" instead of "Counting...".
void CreditChart::setSeries(GainSeries series) {
  series_ = std::move(series);
  counted_ = true;
  update();
}

namespace {

// The step between the chart's rules: 1, 2 or 5 times a power of ten, four or fewer to the span.
std::int64_t ruleStep(std::int64_t span) {
  // Tries 1, 2, 5, 10, 20, 50 and so on, returning the first step of which four cover the span:
  // 730 gives 200, since 4 * 100 = 400 falls short and 4 * 200 = 800 does not. A span of 0 gives
  // 1.
  for (std::int64_t power = 1;; power *= 10)
    for (std::int64_t step : {power, 2 * power, 5 * power})
      if (4 * step >= span) return step;
}

// `value` rounded down (or up) to a whole number of `step`s.
std::int64_t floorTo(std::int64_t value, std::int64_t step) {
  // Integer division truncates towards zero, so a negative value is shifted first: -7 by 5 gives
  // (-7 - 5 + 1) / 5 = -2, so -10.
  return (value >= 0 ? value : value - step + 1) / step * step;
}
// Rounds up by flooring the negation: 7 by 5 gives -floorTo(-7, 5) = 10.
std::int64_t ceilTo(std::int64_t value, std::int64_t step) { return -floorTo(-value, step); }

// Gains carry a plus; zero and losses are written as they are.
QString signedText(std::int64_t value) {
  return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

}  // namespace

void CreditChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Inset by a pixel so the 2-pixel frame pen stays inside the widget.
  const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
  p.setPen(QPen(QColor(0x5a, 0x10, 0x10), 2));
  p.setBrush(QColor(16, 4, 14, 215));
  p.drawRoundedRect(frame, 8, 8);
  QFont small("DejaVu Sans Mono");
  small.setPixelSize(10);
  p.setFont(small);
  // 62 pixels are left for the rule labels at the left, 30 for the game labels below.
  const QRectF plot = frame.adjusted(62, 14, -14, -30);
  const std::vector<std::int64_t>& gain = series_.gain;
  // With no gains, only the message is drawn.
  if (gain.empty()) {
    p.setPen(QColor(0xa8, 0x90, 0x70));
    p.drawText(plot, Qt::AlignCenter,
               counted_ ? QCoreApplication::translate("murko::history::Recall", "No games yet")
                        : QCoreApplication::translate("murko::history::Recall", "Counting..."));
    return;
  }
  // The axis runs over the gains and 0, out to whole rules.
  const auto [lowest, highest] = std::minmax_element(gain.begin(), gain.end());
  // The span takes in 0, so the line of no gain is always on the axis. Gains from -130 to 420 give
  // a span of 550, a step of 200, lo = -200 and hi = 600; hi is at least lo + step, so y() never
  // divides by zero.
  const std::int64_t step = ruleStep(std::max<std::int64_t>(*highest, 0) - std::min<std::int64_t>(*lowest, 0));
  const std::int64_t lo = floorTo(std::min<std::int64_t>(*lowest, 0), step);
  const std::int64_t hi = std::max(ceilTo(std::max<std::int64_t>(*highest, 0), step), lo + step);
  const std::size_t n = gain.size();
  // A lone game sits in the middle; otherwise the first is at the left edge and the last at the
  // right.
  const auto x = [&](std::size_t i) {
    return plot.left() + (n == 1 ? plot.width() / 2 : plot.width() * double(i) / double(n - 1));
  };
  // lo maps to the bottom of the plot, hi to its top.
  const auto y = [&](std::int64_t v) { return plot.bottom() - plot.height() * double(v - lo) / double(hi - lo); };
  const QColor brass(0xc9, 0xa4, 0x5c), gold(0xff, 0xdf, 0x7e), blood(0xd0, 0x20, 0x20);
  // The rule at 0 is drawn brighter and thicker, with a gold label.
  for (std::int64_t v = lo; v <= hi; v += step) {
    p.setPen(QPen(QColor(0xb0, 0x8a, 0x40, v == 0 ? 220 : 50), v == 0 ? 1.5 : 1));
    p.drawLine(QPointF(plot.left(), y(v)), QPointF(plot.right(), y(v)));
    p.setPen(v == 0 ? gold : brass);
    p.drawText(QRectF(frame.left() + 4, y(v) - 7, 54, 14), Qt::AlignRight | Qt::AlignVCenter, signedText(v));
  }
  const QRectF below(plot.left(), plot.bottom() + 10, plot.width(), 16);
  p.setPen(brass);
  p.drawText(
      below, Qt::AlignLeft,
      QCoreApplication::translate("murko::history::Recall", "game %1", "the chart's axis: the games in order").arg(1));
  p.drawText(below, Qt::AlignRight,
             QCoreApplication::translate("murko::history::Recall", "game %1", "the chart's axis: the games in order")
                 .arg(n - 1));

  // The line's upper and lower edge: the points themselves, or with more points than pixel
  // columns, the highest and lowest each column's games reached, so no swing is lost.
  std::vector<QPointF> top, bottom;
  // At least one column, so the division below is always by a positive count.
  const std::size_t columns = std::max<std::size_t>(1, std::size_t(plot.width()));
  if (n > columns) {
    top.reserve(columns);
    bottom.reserve(columns);
    for (std::size_t c = 0; c < columns; ++c) {
      // Column c covers games n * c / columns up to, not including, n * (c + 1) / columns, and at
      // least one: with 1000 games in 400 columns, column 0 covers games 0 and 1, column 1 games 2
      // to 4.
      const std::size_t from = n * c / columns, to = std::max(n * (c + 1) / columns, from + 1);
      const auto [a, b] = std::minmax_element(gain.begin() + std::ptrdiff_t(from), gain.begin() + std::ptrdiff_t(to));
      // Columns spread from the left edge to the right; a single column sits at the left.
      const qreal px = plot.left() + plot.width() * double(c) / double(columns - 1 > 0 ? columns - 1 : 1);
      top.emplace_back(px, y(*b));
      bottom.emplace_back(px, y(*a));
    }
  } else {
    // Few enough games for a point each: both edges are the same points.
    for (std::size_t i = 0; i < n; ++i) top.emplace_back(x(i), y(gain[i]));
    bottom = top;
  }
  // Gains shaded in gold above the line of no gain, losses in blood below it.
  const qreal zero = y(0);
  p.setPen(Qt::NoPen);
  // Each pass closes its edge down to the line of no gain and clips the fill to its own side of
  // it, so the upper edge shades only gains and the lower edge only losses.
  for (const bool above : {true, false}) {
    const std::vector<QPointF>& edge = above ? top : bottom;
    QPolygonF area;
    area.reserve(qsizetype(edge.size() + 2));
    area << QPointF(edge.front().x(), zero);
    for (const QPointF& point : edge) area << point;
    area << QPointF(edge.back().x(), zero);
    // Saved and restored so the clip does not reach the line drawn after.
    p.save();
    p.setClipRect(above ? QRectF(plot.left(), plot.top(), plot.width(), zero - plot.top())
                        : QRectF(plot.left(), zero, plot.width(), plot.bottom() - zero));
    p.setBrush(above ? QColor(0xff, 0xdf, 0x7e, 45) : QColor(0xb0, 0x10, 0x10, 60));
    p.drawPolygon(area);
    p.restore();
  }
  if (n > columns) {
    // One band a pixel wider than the range each column ran through, filled: many times
    // cheaper than stroking a line through every point.
    QPolygonF band;
    band.reserve(qsizetype(2 * top.size()));
    // The top edge raised 1.1 pixels, then the bottom edge walked back lowered 1.1 pixels, closes
    // one polygon; the pen is still none, so it is only filled.
    for (const QPointF& point : top) band << point - QPointF(0, 1.1);
    for (auto point = bottom.rbegin(); point != bottom.rend(); ++point) band << *point + QPointF(0, 1.1);
    p.setBrush(blood);
    p.drawPolygon(band);
  } else {
    p.setPen(QPen(blood, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // With a point per game, the line is stroked through them.
    p.drawPolyline(top.data(), int(top.size()));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(gold);
  // A gold dot marks the last game's gain.
  p.drawEllipse(QPointF(x(n - 1), y(gain.back())), 3.5, 3.5);

  // Credit bought: a gold mark under the axis where it came in, and a faint rule up to the line.
  if (series_.bought.empty()) return;
  p.setBrush(gold);
  for (const BoughtMark& b : series_.bought) {
    // The mark sits on the same x as the game it came before.
    const qreal at = x(b.at);
    p.setPen(QPen(QColor(0xff, 0xdf, 0x7e, 70), 1, Qt::DotLine));
    p.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
    p.setPen(Qt::NoPen);
    // A small triangle pointing up, just below the plot.
    const QPointF mark[3] = {{at, plot.bottom() + 1}, {at - 4, plot.bottom() + 8}, {at + 4, plot.bottom() + 8}};
    p.drawPolygon(mark, 3);
  }
  p.setPen(gold);
  // The legend goes in the middle of the line under the axis, between the two game labels.
  p.drawText(below, Qt::AlignHCenter,
             QStringLiteral("\u25B2 ") + QCoreApplication::translate("murko::history::Recall", "credit bought"));
}

}  // namespace murko::history
