/*
 * Builds the pay-table dialog from the game's tables and fills in what depends on the bet, the
 * lines and the payout level. The constructor stacks a heading, a grid of line-symbol cards sorted
 * by what they pay, four feature cards, the payline thumbnails, a row of figures with Close, and a
 * key help line. The builder functions store the labels they create in the dialog's public fields.
 * The pays, the heading, the figures and the help line stay empty until setUp writes them,
 * multiplying each line pay by the bet per line and formatting the report's fractions.
 */
#include "screen/murkopays.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include "art/pictures.h"
#include "core/tables.h"
#include "screen/paylinedrawing.h"
#include "screen/spokennames.h"

namespace murko {

namespace {
constexpr int kPictureSize = 46;
// kScatterMultiples is indexed by the scatter count itself, so its last index is the most scatters
// it prices; with six entries that is 5.
constexpr int kMostScatters = static_cast<int>(kScatterMultiples.size()) - 1;

// A null role leaves the role property unset, and an empty name leaves the object unnamed.
QLabel* label(const QString& text, const char* role, QWidget* parent, const QString& name = {}) {
  auto* l = new QLabel(text, parent);
  if (role) l->setProperty("role", role);
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

// Every panel of the dialog is a QFrame under the same object name, card.
QFrame* card(QWidget* parent) {
  auto* f = new QFrame(parent);
  f->setObjectName("card");
  return f;
}

QLabel* picture(const QPixmap& pixmap, Symbol symbol, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setAccessibleName(spokenSymbol(symbol));
  // The target is kPictureSize times the pixmap's device pixel ratio, so a ratio of 2 scales to 92
  // by 92 device pixels; KeepAspectRatio keeps a non-square picture inside that square.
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
    // Translated in the context MurkoPays::tr uses, since this helper class has no tr of its own.
    setAccessibleName(QCoreApplication::translate("murko::MurkoPays", "Payline %1").arg(line));
    setFixedSize(54, 40);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Cells are 9 px with 0.5 px gaps: five reels span x 4.5 to 51.5 of the 54 px width, and three
    // rows span y 2 to 30, above the number drawn from 31.
    const qreal cw = 9, ch = 9, left = 4.5, top = 2;
    for (int reel = 0; reel < kReels; ++reel)
      for (int row = 0; row < kRows; ++row)
        p.fillRect(QRectF(left + reel * (cw + 0.5), top + row * (ch + 0.5), cw, ch), QColor(0x2a, 0x14, 0x22));
    QPolygonF path;
    for (int reel = 0; reel < kReels; ++reel)
      path << QPointF(left + reel * (cw + 0.5) + cw / 2, top + (kPaylines[line_ - 1][reel] - 1) * (ch + 0.5) + ch / 2);
    // Colour and dashes come from the same tables, kPaylineDrawing and kPaylineDashes, looked up
    // by line_ - 1 and by the line's pattern.
    QPen pen(QColor::fromRgb(kPaylineDrawing[line_ - 1].rgb), 2.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    const auto& dashes = kPaylineDashes[static_cast<std::size_t>(paylinePattern(line_))];
    // A first entry of 0 or less leaves the line solid; otherwise the four entries set the dash
    // and gap lengths.
    if (dashes[0] > 0) pen.setDashPattern({dashes[0], dashes[1], dashes[2], dashes[3]});
    p.setPen(pen);
    p.drawPolyline(path);
    p.setPen(QColor(0xc9, 0xa4, 0x5c));
    p.setFont(QFont("DejaVu Sans", 7, QFont::Bold));
    p.drawText(QRectF(0, 31, width(), 9), Qt::AlignCenter, QString::number(line_));
  }

 private:
  int line_;
};

// The payout level as a player reads it: how often a big win is allowed to stand.
QString payoutInWords(int machinepay) {
  // A level below 1 is printed as 1, so the sentence never reads "one time in 0".
  return MurkoPays::tr(
             "The payout level sets how often a big win stands: a win of more than twice the stake is kept "
             "one time in %1 and otherwise the reels are drawn again (Realistic one in 5, Loose one in 4, "
             "Dream Machine one in 3).")
      .arg(std::max(machinepay, 1));
}

// The title and the line that names the bet, the lines and the payout level in force.
void buildHeading(MurkoPays& w, QVBoxLayout* outer) {
  auto* title = label(MurkoPays::tr("PAY TABLE"), "title", &w);
  title->setAlignment(Qt::AlignCenter);
  outer->addWidget(title);
  // Both lines start empty and get their text in setUp.
  w.lblbet = label(QString(), "heading", &w, "lblbet");
  w.lblbet->setAlignment(Qt::AlignCenter);
  outer->addWidget(w.lblbet);
  w.lblpayout = label(QString(), "note", &w, "lblpayout");
  w.lblpayout->setAlignment(Qt::AlignCenter);
  w.lblpayout->setWordWrap(true);
  outer->addWidget(w.lblpayout);
}

// The line symbols, the richest first.
std::array<Symbol, kLineSymbolCount> richestFirst() {
  std::array<Symbol, kLineSymbolCount> order{};
  for (int i = 0; i < kLineSymbolCount; ++i) order[i] = static_cast<Symbol>(i);
  // Orders by the five-run pay, breaking ties with four, three and then two; symbols equal at
  // every run keep their enum order. If A and B both pay 500 for five but A pays 100 for four and
  // B 80, A comes first.
  std::stable_sort(order.begin(), order.end(), [](Symbol a, Symbol b) {
    for (int run = 5; run >= 2; --run)
      if (linePay(a, run) != linePay(b, run)) return linePay(a, run) > linePay(b, run);
    return false;
  });
  return order;
}

// A line symbol's card: its picture and what runs of 5 down to 2 pay.
QFrame* buildSymbolCard(MurkoPays& w, const art::Pictures& art, Symbol s) {
  QFrame* c = card(&w);
  auto* row = new QHBoxLayout(c);
  row->setContentsMargins(4, 3, 6, 3);
  row->setSpacing(4);
  row->addWidget(picture(art.symbol(s), s, c));
  auto* runs = new QGridLayout;
  runs->setVerticalSpacing(0);
  runs->addWidget(label(symbolTitle(s).toUpper(), "heading", c), 0, 0, 1, 2);
  for (int run = 5; run >= 2; --run) {
    // Row 6 - run puts the five-run on row 1, under the title on row 0, and the two-run on row 4.
    runs->addWidget(label(MurkoPays::tr("%1 ×", "a run of this many symbols").arg(run), "note", c), 6 - run, 0);
    // Named and stored by the symbol's index, not its place in the sorted grid, so setUp reaches
    // each label by symbol.
    QLabel* pay = label(QString(), "digits", c, QString("pays(%1,%2)").arg(symbolIndex(s)).arg(run));
    pay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pay->setMinimumWidth(38);
    w.pays[symbolIndex(s)][run - 2] = pay;
    runs->addWidget(pay, 6 - run, 1);
  }
  row->addLayout(runs);
  return c;
}

QGridLayout* buildSymbols(MurkoPays& w, const art::Pictures& art) {
  auto* symbolsGrid = new QGridLayout;
  symbolsGrid->setSpacing(4);
  const auto order = richestFirst();
  // Five cards to a row: card k goes to row k / 5, column k % 5, so the eighth card (k = 7) sits
  // at row 1, column 2.
  for (int k = 0; k < kLineSymbolCount; ++k) symbolsGrid->addWidget(buildSymbolCard(w, art, order[k]), k / 5, k % 5);
  return symbolsGrid;
}

// "2, 3 and 4": the reels whose strips carry the wild.
QString wildReels() {
  QString reels;
  for (int reel = 1; reel <= kReels; ++reel)
    if (std::find(kStrips[reel - 1].begin(), kStrips[reel - 1].end(), Symbol::Devil) != kStrips[reel - 1].end())
      reels += (reels.isEmpty() ? "" : MurkoPays::tr(", ", "between reel numbers")) + QString::number(reel);
  const QString comma = MurkoPays::tr(", ", "between reel numbers");
  // The last separator becomes " and ", so reels 2, 3, 4 read "2, 3 and 4".
  reels.replace(reels.lastIndexOf(comma), comma.size(), MurkoPays::tr(" and ", "before the last reel number"));
  return reels;
}

QFrame* buildWildCard(const art::Pictures& art, QWidget* parent) {
  QFrame* wild = card(parent);
  auto* wildRow = new QHBoxLayout(wild);
  wildRow->addWidget(picture(art.symbol(Symbol::Devil), Symbol::Devil, wild));
  auto* wildText =
      label(MurkoPays::tr("WILD DEVIL\nOn reels %1.\nStands in for every\nline symbol, counts\nas a scatter.")
                .arg(wildReels()),
            "stat", wild, "wildrule");
  wildRow->addWidget(wildText);
  return wild;
}

QFrame* buildScatterCard(MurkoPays& w, const art::Pictures& art) {
  QFrame* scatter = card(&w);
  auto* scatterRow = new QHBoxLayout(scatter);
  scatterRow->addWidget(picture(art.symbol(Symbol::Moon), Symbol::Moon, scatter));
  auto* scatterGrid = new QGridLayout;
  scatterGrid->setVerticalSpacing(0);
  scatterGrid->addWidget(label(MurkoPays::tr("SCATTER MOON"), "heading", scatter), 0, 0, 1, 2);
  // Counted down so the largest pay tops the grid: count c goes to row kMostScatters + 1 - c,
  // leaving row kMostScatters free for the note.
  for (int count = kMostScatters; count >= 2; --count) {
    scatterGrid->addWidget(label(MurkoPays::tr("%1 ×", "a run of this many symbols").arg(count), "note", scatter),
                           kMostScatters + 1 - count, 0);
    // Kept at its own count, so entries 0 and 1 stay null; these multiples of the bet are written
    // here once, and setUp does not touch them.
    w.scatterpays[count] = label(MurkoPays::tr("%1 × bet").arg(kScatterMultiples[count]), "digits", scatter,
                                 QString("scatterpays(%1)").arg(count));
    w.scatterpays[count]->setAccessibleName(
        MurkoPays::tr("%1 pay %2 times the bet").arg(spokenRun(Symbol::Moon, count)).arg(kScatterMultiples[count]));
    scatterGrid->addWidget(w.scatterpays[count], kMostScatters + 1 - count, 1);
  }
  scatterGrid->addWidget(label(MurkoPays::tr("total bet, anywhere"), "note", scatter), kMostScatters, 0, 1, 2);
  scatterRow->addLayout(scatterGrid);
  return scatter;
}

QFrame* buildFreeSpinCard(QWidget* parent) {
  QFrame* free = card(parent);
  auto* freeLayout = new QVBoxLayout(free);
  freeLayout->addWidget(label(MurkoPays::tr("FREE SPINS"), "heading", free));
  QString awards;
  // The list starts at 3 scatters; %n lets the translation choose the plural form for the number
  // of spins.
  for (int count = 3; count <= kMostScatters; ++count)
    awards += MurkoPays::tr("%1 scatters: %n spins\n", nullptr, freeSpinsAwarded(count)).arg(count);
  awards += MurkoPays::tr("Retriggers add to\nthe spins still owed.");
  freeLayout->addWidget(label(awards, "stat", free, "freespinawards"));
  return free;
}

QFrame* buildMultiplierCard(QWidget* parent) {
  QFrame* multipliers = card(parent);
  auto* multiplierLayout = new QVBoxLayout(multipliers);
  multiplierLayout->addWidget(label(MurkoPays::tr("MULTIPLIER"), "heading", multipliers));
  QString chances;
  int previous = 0;
  // lastDraw is treated as a running total out of kMultiplierDrawRange, so each row's chance is
  // its gap from the row before: rows ending at 60 and 90 of 100 read "60 in 100" and "30 in 100".
  for (const MultiplierRow& row : kMultiplierDraw) {
    chances +=
        MurkoPays::tr("×%1  %2 in %3\n").arg(row.multiplier).arg(row.lastDraw - previous).arg(kMultiplierDrawRange);
    previous = row.lastDraw;
  }
  chances += MurkoPays::tr("free-spin wins, with\na wild in view only");
  multiplierLayout->addWidget(label(chances, "stat", multipliers, "multiplierchances"));
  return multipliers;
}

// The wild, the scatter, free spins and the multipliers.
QHBoxLayout* buildFeatures(MurkoPays& w, const art::Pictures& art) {
  auto* features = new QHBoxLayout;
  features->setSpacing(4);
  features->addWidget(buildWildCard(art, &w));
  features->addWidget(buildScatterCard(w, art));
  features->addWidget(buildFreeSpinCard(&w));
  features->addWidget(buildMultiplierCard(&w));
  return features;
}

// The 25 paylines, small.
QFrame* buildPaylines(QWidget* parent) {
  QFrame* lines = card(parent);
  auto* linesLayout = new QVBoxLayout(lines);
  linesLayout->setContentsMargins(8, 4, 8, 4);
  linesLayout->addWidget(label(MurkoPays::tr("THE 25 PAYLINES  ·  runs pay from the leftmost reel"), "heading", lines));
  auto* thumbs = new QGridLayout;
  thumbs->setSpacing(2);
  for (int line = 1; line <= kLines; ++line)
    thumbs->addWidget(new PaylineThumb(line, lines), (line - 1) / 13, (line - 1) % 13);
  linesLayout->addLayout(thumbs);
  return lines;
}

// The exact figures of the setting in force, and the way out.
QFrame* buildFigures(MurkoPays& w) {
  QFrame* figures = card(&w);
  auto* figureGrid = new QGridLayout(figures);
  figureGrid->setContentsMargins(10, 4, 10, 4);
  figureGrid->setHorizontalSpacing(14);
  // Puts a caption on row 0 and an empty value under it on row 1 of the given column, and returns
  // the value for setUp to fill.
  const auto figure = [&](const QString& caption, const char* name, int column) {
    figureGrid->addWidget(label(caption, "note", figures), 0, column);
    QLabel* value = label(QString(), "digits", figures, name);
    figureGrid->addWidget(value, 1, column);
    return value;
  };
  w.lblreturn = figure(MurkoPays::tr("Return to player"), "lblreturn", 0);
  w.lblbase = figure(MurkoPays::tr("from the base game"), "lblbase", 1);
  w.lblfreeshare = figure(MurkoPays::tr("from free spins"), "lblfreeshare", 2);
  w.lblhits = figure(MurkoPays::tr("Spins that win"), "lblhits", 3);
  w.lbltriggers = figure(MurkoPays::tr("Free spins awarded"), "lbltriggers", 4);
  w.cmdclose = new QPushButton(MurkoPays::tr("Close"), figures);
  w.cmdclose->setObjectName("cmdclose");
  w.cmdclose->setDefault(true);
  // Close spans both rows of column 5, at the right end of the figures.
  figureGrid->addWidget(w.cmdclose, 0, 5, 2, 1);
  return figures;
}
}  // namespace

// 0.9612 gives "96.12 %".
QString percentText(double fraction) { return QString::number(fraction * 100, 'f', 2) + " %"; }
QString oneInText(double fraction) {
  // Inverts the fraction with one decimal, so 0.25 gives "1 in 4.0"; zero or less reads "never"
  // rather than dividing by it.
  return fraction > 0 ? MurkoPays::tr("1 in ") + QString::number(1 / fraction, 'f', 1) : MurkoPays::tr("never");
}

QString symbolTitle(Symbol s) { return QCoreApplication::translate("murko::Symbols", symbolName(s).data()); }

QString payoutLevelTitle(int machinepay) {
  const char* level = par::levelName(machinepay);
  // A level that levelName gives no name for shows as its bare number.
  return level ? QCoreApplication::translate("murko::Payout", level) : QString::number(machinepay);
}

MurkoPays::MurkoPays(const art::Pictures& art, QWidget* parent) : CabinetDialog(parent) {
  setObjectName("murkopays");
  setWindowTitle(tr("Murko Pay Table"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(22, 16, 22, 16);
  outer->setSpacing(8);
  buildHeading(*this, outer);
  outer->addLayout(buildSymbols(*this, art));
  outer->addLayout(buildFeatures(*this, art));
  outer->addWidget(buildPaylines(this));
  outer->addWidget(buildFigures(*this));
  lblkeys = label(QString(), "note", this, "lblkeys");
  lblkeys->setWordWrap(true);
  // The fixed width gives word wrap a width to break at, so a long key list wraps instead of
  // widening the dialog.
  lblkeys->setFixedWidth(900);
  outer->addWidget(lblkeys, 0, Qt::AlignHCenter);
  // The dialog takes its layout's size hint as its fixed size and cannot be resized.
  outer->setSizeConstraint(QLayout::SetFixedSize);
  QObject::connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);
}

void MurkoPays::setUp(const PayTableSetting& setting) {
  // Kept so that setting() returns what the window shows.
  setting_ = setting;
  for (int s = 0; s < kLineSymbolCount; ++s)
    for (int run = 2; run <= 5; ++run) {
      // The table pay is per credit on a line, so it is multiplied by the bet per line: a pay of
      // 50 at 3 per line shows 150, and 0 shows "-".
      const int pay = linePay(static_cast<Symbol>(s), run) * setting.betperline;
      pays[s][run - 2]->setText(pay > 0 ? QString::number(pay) : QStringLiteral("-"));
      // Heard alone, a figure says what pays it.
      pays[s][run - 2]->setAccessibleName(pay > 0 ? tr("%1 pay %2").arg(spokenRun(static_cast<Symbol>(s), run)).arg(pay)
                                                  : tr("%1 pay nothing").arg(spokenRun(static_cast<Symbol>(s), run)));
    }
  // One line played reads LINE and any other count LINES; the level's name is upper-cased to match
  // the rest of the heading.
  lblbet->setText(tr("LINE PAYS IN CREDITS AT %1 PER LINE  ·  %2 %3  ·  PAYOUT %4")
                      .arg(setting.betperline)
                      .arg(setting.linesplayed)
                      .arg(setting.linesplayed == 1 ? tr("LINE", "one payline played") : tr("LINES", "paylines played"))
                      .arg(payoutLevelTitle(setting.machinepay).toUpper()));
  lblpayout->setText(payoutInWords(setting.machinepay));
  const par::SettingReport& r = setting.figures;
  // An empty total or free-spin return prints "unbounded"; the base-game return always holds a
  // number.
  lblreturn->setText(r.totalReturn ? percentText(*r.totalReturn) : tr("unbounded"));
  lblbase->setText(percentText(r.baseReturn));
  lblfreeshare->setText(r.freespinReturn ? percentText(*r.freespinReturn) : tr("unbounded"));
  lblhits->setText(oneInText(r.hitFrequency));
  lbltriggers->setText(oneInText(r.triggerFrequency));
  lblkeys->setText(setting.keys);
  // With no keys to list, the help line takes no room.
  lblkeys->setVisible(!setting.keys.isEmpty());
}

}  // namespace murko
