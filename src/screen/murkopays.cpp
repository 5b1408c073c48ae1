#include "screen/murkopays.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include "art/pictures.h"
#include "core/tables.h"
#include "screen/paylinedrawing.h"

namespace murko {

namespace {
constexpr int kPictureSize = 46;
constexpr int kMostScatters = static_cast<int>(kScatterMultiples.size()) - 1;

QLabel* label(const QString& text, const char* role, QWidget* parent, const QString& name = {}) {
  auto* l = new QLabel(text, parent);
  if (role) l->setProperty("role", role);
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

QFrame* card(QWidget* parent) {
  auto* f = new QFrame(parent);
  f->setObjectName("card");
  return f;
}

QLabel* picture(const QPixmap& pixmap, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setPixmap(pixmap.scaled(QSize(kPictureSize, kPictureSize) * pixmap.devicePixelRatio(), Qt::KeepAspectRatio,
                             Qt::SmoothTransformation));
  l->setAlignment(Qt::AlignCenter);
  return l;
}

// One payline drawn small over the 5 x 3 window, in its flashing colour.
class PaylineThumb : public QWidget {
 public:
  PaylineThumb(int line, QWidget* parent) : QWidget(parent), line_(line) {
    setObjectName(QString("payline%1").arg(line));
    setFixedSize(54, 40);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal cw = 9, ch = 9, left = 4.5, top = 2;
    for (int reel = 0; reel < kReels; ++reel)
      for (int row = 0; row < kRows; ++row)
        p.fillRect(QRectF(left + reel * (cw + 0.5), top + row * (ch + 0.5), cw, ch), QColor(0x2a, 0x14, 0x22));
    QPolygonF path;
    for (int reel = 0; reel < kReels; ++reel)
      path << QPointF(left + reel * (cw + 0.5) + cw / 2, top + (kPaylines[line_ - 1][reel] - 1) * (ch + 0.5) + ch / 2);
    p.setPen(QPen(QColor::fromRgb(kPaylineDrawing[line_ - 1].rgb), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(path);
    p.setPen(QColor(0xc9, 0xa4, 0x5c));
    p.setFont(QFont("DejaVu Sans", 7, QFont::Bold));
    p.drawText(QRectF(0, 31, width(), 9), Qt::AlignCenter, QString::number(line_));
  }

 private:
  int line_;
};
}  // namespace

QString percentText(double fraction) { return QString::number(fraction * 100, 'f', 2) + " %"; }
QString oneInText(double fraction) {
  return fraction > 0 ? QStringLiteral("1 in ") + QString::number(1 / fraction, 'f', 1) : QStringLiteral("never");
}

MurkoPays::MurkoPays(const art::Pictures& art, QWidget* parent) : CabinetDialog(parent) {
  setObjectName("murkopays");
  setWindowTitle("Murko Pay Table");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(22, 16, 22, 16);
  outer->setSpacing(8);
  auto* title = label("PAY TABLE", "title", this);
  title->setAlignment(Qt::AlignCenter);
  outer->addWidget(title);
  lblbet = label(QString(), "heading", this, "lblbet");
  lblbet->setAlignment(Qt::AlignCenter);
  outer->addWidget(lblbet);

  // The line symbols, the richest first.
  std::array<Symbol, kLineSymbolCount> order{};
  for (int i = 0; i < kLineSymbolCount; ++i) order[i] = static_cast<Symbol>(i);
  std::stable_sort(order.begin(), order.end(), [](Symbol a, Symbol b) {
    for (int run = 5; run >= 2; --run)
      if (linePay(a, run) != linePay(b, run)) return linePay(a, run) > linePay(b, run);
    return false;
  });
  auto* symbolsGrid = new QGridLayout;
  symbolsGrid->setSpacing(4);
  for (int k = 0; k < kLineSymbolCount; ++k) {
    const Symbol s = order[k];
    QFrame* c = card(this);
    auto* row = new QHBoxLayout(c);
    row->setContentsMargins(4, 3, 6, 3);
    row->setSpacing(4);
    row->addWidget(picture(art.symbol(s), c));
    auto* runs = new QGridLayout;
    runs->setVerticalSpacing(0);
    runs->addWidget(label(QString::fromUtf8(symbolName(s).data(), symbolName(s).size()).toUpper(), "heading", c), 0, 0,
                    1, 2);
    for (int run = 5; run >= 2; --run) {
      runs->addWidget(label(QString("%1 ×").arg(run), "note", c), 6 - run, 0);
      QLabel* pay = label(QString(), "digits", c, QString("pays(%1,%2)").arg(symbolIndex(s)).arg(run));
      pay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      pay->setMinimumWidth(38);
      pays[symbolIndex(s)][run - 2] = pay;
      runs->addWidget(pay, 6 - run, 1);
    }
    row->addLayout(runs);
    symbolsGrid->addWidget(c, k / 5, k % 5);
  }
  outer->addLayout(symbolsGrid);

  // The wild, the scatter, free spins and the multipliers.
  auto* features = new QHBoxLayout;
  features->setSpacing(4);
  QFrame* wild = card(this);
  auto* wildRow = new QHBoxLayout(wild);
  wildRow->addWidget(picture(art.symbol(Symbol::Devil), wild));
  QString reels;
  for (int reel = 1; reel <= kReels; ++reel)
    if (std::find(kStrips[reel - 1].begin(), kStrips[reel - 1].end(), Symbol::Devil) != kStrips[reel - 1].end())
      reels += (reels.isEmpty() ? "" : ", ") + QString::number(reel);
  reels.replace(reels.lastIndexOf(", "), 2, " and ");
  auto* wildText =
      label(QString("WILD DEVIL\nOn reels %1.\nStands in for every\nline symbol, counts\nas a scatter.").arg(reels),
            "stat", wild, "wildrule");
  wildRow->addWidget(wildText);
  features->addWidget(wild);

  QFrame* scatter = card(this);
  auto* scatterRow = new QHBoxLayout(scatter);
  scatterRow->addWidget(picture(art.symbol(Symbol::Moon), scatter));
  auto* scatterGrid = new QGridLayout;
  scatterGrid->setVerticalSpacing(0);
  scatterGrid->addWidget(label("SCATTER MOON", "heading", scatter), 0, 0, 1, 2);
  for (int count = kMostScatters; count >= 2; --count) {
    scatterGrid->addWidget(label(QString("%1 ×").arg(count), "note", scatter), kMostScatters + 1 - count, 0);
    scatterpays[count] = label(QString("%1 × bet").arg(kScatterMultiples[count]), "digits", scatter,
                               QString("scatterpays(%1)").arg(count));
    scatterGrid->addWidget(scatterpays[count], kMostScatters + 1 - count, 1);
  }
  scatterGrid->addWidget(label("total bet, anywhere", "note", scatter), kMostScatters, 0, 1, 2);
  scatterRow->addLayout(scatterGrid);
  features->addWidget(scatter);

  QFrame* free = card(this);
  auto* freeLayout = new QVBoxLayout(free);
  freeLayout->addWidget(label("FREE SPINS", "heading", free));
  QString awards;
  for (int count = 3; count <= kMostScatters; ++count)
    awards += QString("%1 scatters: %2 spins\n").arg(count).arg(freeSpinsAwarded(count));
  awards += "Retriggers add to\nthe spins still owed.";
  freeLayout->addWidget(label(awards, "stat", free, "freespinawards"));
  features->addWidget(free);

  QFrame* multipliers = card(this);
  auto* multiplierLayout = new QVBoxLayout(multipliers);
  multiplierLayout->addWidget(label("MULTIPLIER", "heading", multipliers));
  QString chances;
  int previous = 0;
  for (const MultiplierRow& row : kMultiplierDraw) {
    chances += QString("×%1  %2 in %3\n").arg(row.multiplier).arg(row.lastDraw - previous).arg(kMultiplierDrawRange);
    previous = row.lastDraw;
  }
  chances += "free-spin wins, with\na wild in view only";
  multiplierLayout->addWidget(label(chances, "stat", multipliers, "multiplierchances"));
  features->addWidget(multipliers);
  outer->addLayout(features);

  // The 25 paylines, small.
  QFrame* lines = card(this);
  auto* linesLayout = new QVBoxLayout(lines);
  linesLayout->setContentsMargins(8, 4, 8, 4);
  linesLayout->addWidget(label("THE 25 PAYLINES  ·  runs pay from the leftmost reel", "heading", lines));
  auto* thumbs = new QGridLayout;
  thumbs->setSpacing(2);
  for (int line = 1; line <= kLines; ++line)
    thumbs->addWidget(new PaylineThumb(line, lines), (line - 1) / 13, (line - 1) % 13);
  linesLayout->addLayout(thumbs);
  outer->addWidget(lines);

  // The exact figures of the setting in force.
  QFrame* figures = card(this);
  auto* figureGrid = new QGridLayout(figures);
  figureGrid->setContentsMargins(10, 4, 10, 4);
  figureGrid->setHorizontalSpacing(14);
  const auto figure = [&](const char* caption, const char* name, int column) {
    figureGrid->addWidget(label(caption, "note", figures), 0, column);
    QLabel* value = label(QString(), "digits", figures, name);
    figureGrid->addWidget(value, 1, column);
    return value;
  };
  lblreturn = figure("Return to player", "lblreturn", 0);
  lblbase = figure("from the base game", "lblbase", 1);
  lblfreeshare = figure("from free spins", "lblfreeshare", 2);
  lblhits = figure("Spins that win", "lblhits", 3);
  lbltriggers = figure("Free spins awarded", "lbltriggers", 4);
  cmdclose = new QPushButton("Close", figures);
  cmdclose->setObjectName("cmdclose");
  cmdclose->setDefault(true);
  figureGrid->addWidget(cmdclose, 0, 5, 2, 1);
  outer->addWidget(figures);
  outer->setSizeConstraint(QLayout::SetFixedSize);
  QObject::connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);
}

void MurkoPays::setUp(const PayTableSetting& setting) {
  setting_ = setting;
  for (int s = 0; s < kLineSymbolCount; ++s)
    for (int run = 2; run <= 5; ++run) {
      const int pay = linePay(static_cast<Symbol>(s), run) * setting.betperline;
      pays[s][run - 2]->setText(pay > 0 ? QString::number(pay) : QStringLiteral("-"));
    }
  const char* level = par::levelName(setting.machinepay);
  lblbet->setText(QString("LINE PAYS IN CREDITS AT %1 PER LINE  ·  %2 LINES  ·  PAYOUT %3")
                      .arg(setting.betperline)
                      .arg(setting.linesplayed)
                      .arg(level ? QString::fromUtf8(level).toUpper() : QString::number(setting.machinepay)));
  const par::SettingReport& r = setting.figures;
  lblreturn->setText(r.totalReturn ? percentText(*r.totalReturn) : QStringLiteral("unbounded"));
  lblbase->setText(percentText(r.baseReturn));
  lblfreeshare->setText(r.freespinReturn ? percentText(*r.freespinReturn) : QStringLiteral("unbounded"));
  lblhits->setText(oneInText(r.hitFrequency));
  lbltriggers->setText(oneInText(r.triggerFrequency));
}

}  // namespace murko
