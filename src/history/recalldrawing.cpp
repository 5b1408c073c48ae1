#include "history/recalldrawing.h"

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
constexpr int kReelTop = 1025, kCellTwips = 1875;
constexpr QRectF kView(700, 760, 10620, 6180);

QRectF cellRect(int reel, int row) {
  return QRectF(kReelLeft[reel - 1], kReelTop + (row - 1) * kCellTwips, kCellTwips, kCellTwips);
}

bool isWildCell(int reel, Symbol s) { return s == Symbol::Devil && reel >= 2 && reel <= 4; }

const QColor kBrass(0xc9, 0xa4, 0x5c), kGold(0xff, 0xdf, 0x7e), kBlood(0xb0, 0x10, 0x10);

}  // namespace

RecallReels::RecallReels(const art::Pictures& art, QWidget* parent) : QWidget(parent), art_(art) {
  setObjectName("recallreels");
  setMinimumSize(sizeHint());
}

QSize RecallReels::sizeHint() const {
  return QSize(static_cast<int>(kView.width() * 0.05), static_cast<int>(kView.height() * 0.05));
}

void RecallReels::show(const SpinRecord* spin, int linesplayed) {
  spin_ = spin ? std::optional<SpinRecord>(*spin) : std::nullopt;
  lines_ = linesplayed;
  update();
}

void RecallReels::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const qreal scale = std::min(width() / kView.width(), height() / kView.height());
  p.translate((width() - kView.width() * scale) / 2, (height() - kView.height() * scale) / 2);
  p.scale(scale, scale);
  p.translate(-kView.topLeft());
  // The cabinet's reel bed: black glass in a brass frame.
  p.setPen(QPen(kBrass, 40));
  p.setBrush(QColor(0x0a, 0x03, 0x08));
  p.drawRoundedRect(QRectF(860, 880, 10310, 5930), 160, 160);
  if (!spin_) return;
  const SpinRecord& s = *spin_;
  for (int reel = 1; reel <= kReels; ++reel)
    for (int row = 1; row <= kRows; ++row) {
      const Symbol symbol = s.window[cellOf(reel, row) - 1];
      p.drawPixmap(cellRect(reel, row).adjusted(20, 20, -20, -20), art_.symbol(symbol), QRectF());
    }
  // The paying lines: their run of cells lit in the line's colour, then the line itself.
  for (const LineWin& w : s.lineWins) {
    if (w.line < 1 || w.line > kLines) continue;
    const QColor colour = QColor::fromRgb(kPaylineDrawing[w.line - 1].rgb);
    QColor glow = colour;
    glow.setAlpha(60);
    for (int reel = 1; reel <= std::min(w.run, kReels); ++reel) {
      p.setPen(QPen(colour, 45));
      p.setBrush(glow);
      p.drawRoundedRect(cellRect(reel, kPaylines[w.line - 1][reel - 1]).adjusted(40, 40, -40, -40), 120, 120);
    }
  }
  for (const LineWin& w : s.lineWins) {
    if (w.line < 1 || w.line > kLines) continue;
    const PaylineDrawing& d = kPaylineDrawing[w.line - 1];
    p.setPen(QPen(QColor::fromRgb(d.rgb), 70, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 0; i < d.segments; ++i) p.drawLine(d.ends[i].X1, d.ends[i].Y1, d.ends[i].X2, d.ends[i].Y2);
  }
  // Scatters ringed in gold, wilds in blood red with their name.
  QFont tag("DejaVu Sans", 1, QFont::Bold);
  tag.setPixelSize(230);
  p.setFont(tag);
  for (int reel = 1; reel <= kReels; ++reel)
    for (int row = 1; row <= kRows; ++row) {
      const Symbol symbol = s.window[cellOf(reel, row) - 1];
      const bool scatter = symbol == Symbol::Moon || symbol == Symbol::Devil;
      if (!scatter) continue;
      const QRectF r = cellRect(reel, row).adjusted(60, 60, -60, -60);
      const bool wild = isWildCell(reel, symbol);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(wild ? kBlood : kGold, 60, s.scatters >= 3 ? Qt::SolidLine : Qt::DashLine));
      p.drawEllipse(r);
      const QRectF label(r.left(), r.bottom() - 300, r.width(), 300);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 0, 170));
      p.drawRoundedRect(label.adjusted(250, 0, -250, 0), 80, 80);
      p.setPen(wild ? QColor(0xff, 0x60, 0x50) : kGold);
      p.drawText(label, Qt::AlignCenter, wild ? QStringLiteral("WILD") : QStringLiteral("SCATTER"));
    }
}

CreditChart::CreditChart(QWidget* parent) : QWidget(parent) {
  setObjectName("creditchart");
  setMinimumSize(sizeHint());
}

void CreditChart::setCredit(std::vector<std::int64_t> credit) {
  credit_ = std::move(credit);
  update();
}

void CreditChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
  p.setPen(QPen(QColor(0x5a, 0x10, 0x10), 2));
  p.setBrush(QColor(16, 4, 14, 215));
  p.drawRoundedRect(frame, 8, 8);
  QFont small("DejaVu Sans Mono");
  small.setPixelSize(10);
  p.setFont(small);
  const QRectF plot = frame.adjusted(62, 14, -14, -24);
  if (credit_.empty()) {
    p.setPen(QColor(0xa8, 0x90, 0x70));
    p.drawText(plot, Qt::AlignCenter, QStringLiteral("No games yet"));
    return;
  }
  auto [low, high] = std::minmax_element(credit_.begin(), credit_.end());
  double lo = double(std::min<std::int64_t>(*low, 0)), hi = double(*high);
  if (hi - lo < 1) hi = lo + 1;
  const auto x = [&](std::size_t i) {
    return plot.left() + (credit_.size() == 1 ? plot.width() / 2 : plot.width() * double(i) / double(credit_.size() - 1));
  };
  const auto y = [&](double v) { return plot.bottom() - plot.height() * (v - lo) / (hi - lo); };
  // Four brass rules with their credit, then the games along the bottom.
  for (int k = 0; k <= 4; ++k) {
    const double v = lo + (hi - lo) * k / 4;
    p.setPen(QPen(QColor(0xb0, 0x8a, 0x40, k == 0 ? 160 : 50), 1));
    p.drawLine(QPointF(plot.left(), y(v)), QPointF(plot.right(), y(v)));
    p.setPen(QColor(0xc9, 0xa4, 0x5c));
    p.drawText(QRectF(frame.left() + 4, y(v) - 7, 54, 14), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(std::llround(v)));
  }
  p.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), 16), Qt::AlignLeft, QStringLiteral("game 1"));
  p.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), 16), Qt::AlignRight,
             QStringLiteral("game %1").arg(credit_.size()));
  // Many games: each pixel column shows the range its games ran through, so no swing is lost.
  QPainterPath line;
  const int columns = std::max(1, int(plot.width()));
  if (credit_.size() > std::size_t(columns) * 2) {
    for (int c = 0; c < columns; ++c) {
      const std::size_t from = credit_.size() * c / columns, to = credit_.size() * (c + 1) / columns;
      auto [a, b] = std::minmax_element(credit_.begin() + from, credit_.begin() + std::max(to, from + 1));
      const qreal px = plot.left() + c;
      if (c == 0) line.moveTo(px, y(double(*a)));
      line.lineTo(px, y(double(*a)));
      line.lineTo(px, y(double(*b)));
    }
  } else {
    for (std::size_t i = 0; i < credit_.size(); ++i)
      i == 0 ? line.moveTo(x(i), y(double(credit_[i]))) : line.lineTo(x(i), y(double(credit_[i])));
  }
  p.setPen(QPen(QColor(0xd0, 0x20, 0x20), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(line);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xdf, 0x7e));
  p.drawEllipse(QPointF(x(credit_.size() - 1), y(double(credit_.back()))), 3.5, 3.5);
}

}  // namespace murko::history
