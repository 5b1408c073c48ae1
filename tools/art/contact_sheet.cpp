// Renders every picture list, strip, button, banner, the background and the icon onto one PNG,
// each list labelled and each picture numbered. With a second file name it also writes the icon
// at 256 x 256.
#include <QGuiApplication>
#include <QPainter>
#include <array>
#include <cstdio>

#include "art/pictures.h"
#include "core/tables.h"

namespace {

using murko::art::PictureList;
using murko::art::Pictures;

struct Item {
  QString label;
  QPixmap pixmap;
};

constexpr int kWidth = 1740;
constexpr int kMargin = 16;
constexpr int kGap = 10;
constexpr int kLabel = 16;
constexpr int kTitle = 30;

struct Section {
  QString title;
  QList<Item> items;
};

QList<Item> listItems(const PictureList& list, qreal scale = 1.0) {
  QList<Item> out;
  for (int n = 1; n <= list.count(); ++n) {
    QPixmap p = list.picture(n);
    if (scale != 1.0) p = p.scaled(p.size() * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    out.append({QString::number(n), p});
  }
  return out;
}

// Lays the items out in rows; draws them when a painter is given, and returns the height used.
int layout(const Section& section, int top, QPainter* painter) {
  int x = kMargin, y = top + kTitle, rowHeight = 0;
  if (painter) {
    painter->setPen(QColor(255, 214, 120));
    painter->setFont(QFont(QStringLiteral("DejaVu Sans"), 15, QFont::Bold));
    painter->drawText(QPointF(kMargin, top + 22), section.title);
  }
  for (const Item& item : section.items) {
    const QSize size = item.pixmap.deviceIndependentSize().toSize();
    if (x + size.width() > kWidth - kMargin && x > kMargin) {
      x = kMargin;
      y += rowHeight + kLabel + kGap;
      rowHeight = 0;
    }
    if (painter) {
      const QRect cell(QPoint(x, y), size);
      painter->fillRect(cell, QBrush(QColor(60, 60, 70), Qt::Dense4Pattern));
      painter->drawPixmap(cell.topLeft(), item.pixmap);
      painter->setPen(QColor(200, 200, 210));
      painter->setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
      painter->drawText(QRect(x, y + size.height(), std::max(size.width(), 40), kLabel),
                        Qt::AlignLeft | Qt::AlignVCenter, item.label);
    }
    x += std::max(size.width(), 40) + kGap;
    rowHeight = std::max(rowHeight, size.height());
  }
  return y + rowHeight + kLabel + 2 * kGap - top;
}

// The reels seen through their windows at stop 1, with the wild of reel 2 lit by the highlight.
QPixmap assembledScreen(const Pictures& pics) {
  constexpr int kTwipsPerPixel = 15;
  constexpr std::array<int, murko::kReels> kReelLeftTwips = {1010, 3040, 5080, 7120, 9150};
  constexpr int kReelTopTwips = 1025;
  QImage screen = pics.background().toImage();
  QPainter painter(&screen);
  const int top = kReelTopTwips / kTwipsPerPixel;
  for (int reel = 1; reel <= murko::kReels; ++reel) {
    const int left = kReelLeftTwips[static_cast<std::size_t>(reel - 1)] / kTwipsPerPixel;
    for (int row = 0; row < murko::kRows; ++row)
      painter.drawPixmap(QRect(QPoint(left, top + row * murko::art::kSymbolSize.height()), murko::art::kSymbolSize),
                         pics.symbol(murko::kStrips[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(row)]));
  }
  const int left2 = kReelLeftTwips[1] / kTwipsPerPixel;
  painter.drawPixmap(left2, top + murko::art::kSymbolSize.height(), pics.ImageList1().picture(21));
  painter.end();
  return QPixmap::fromImage(screen);
}

QList<Section> sections(const Pictures& pics) {
  QList<Section> out;
  QList<Item> symbols;
  for (int i = 0; i < murko::kSymbolCount; ++i)
    symbols.append(
        {QString::fromLatin1(murko::kSymbolNames[static_cast<std::size_t>(i)].data(),
                             static_cast<qsizetype>(murko::kSymbolNames[static_cast<std::size_t>(i)].size())),
         pics.symbols().picture(i + 1)});
  out.append({QStringLiteral("symbols (125 x 125)"), symbols});
  out.append({QStringLiteral("symbols at half size"), listItems(pics.symbols(), 0.5)});
  out.append(
      {QStringLiteral("ImageList1: scatter frames 1-19, 20, 21 the cell highlight"), listItems(pics.ImageList1())});
  QList<Item> lit;
  for (int i = 0; i < murko::kSymbolCount; i += 3) {
    QImage image = pics.symbols().picture(i + 1).toImage();
    QPainter painter(&image);
    painter.drawPixmap(0, 0, pics.ImageList1().picture(21));
    painter.end();
    lit.append({QStringLiteral("21 over symbol %1").arg(i + 1), QPixmap::fromImage(image)});
  }
  out.append({QStringLiteral("the highlight over symbols"), lit});
  out.append({QStringLiteral("ImageList2: wild frames 1-17, badges x2 18-21, x3 22-25, x5 26-29, x10 30-33"),
              listItems(pics.ImageList2())});
  QList<Item> badged;
  for (int n = 18; n <= 33; ++n)
    badged.append(
        {QStringLiteral("overlay(%1, %2)").arg(1 + (n % 17)).arg(n), pics.ImageList2().overlay(1 + (n % 17), n)});
  out.append({QStringLiteral("ImageList2 badges over wild frames"), badged});
  out.append({QStringLiteral("linepics: 1-25 played, 26-50 not played"), listItems(pics.linepics())});
  QList<Item> panel;
  for (int n = 1; n <= pics.imagefreespins().count(); ++n)
    panel.append({QStringLiteral("overlay(1, %1)").arg(n), pics.imagefreespins().overlay(1, n)});
  out.append({QStringLiteral("imagefreespins: background 1 with frames 1-15 laid over it"), panel});
  out.append({QStringLiteral("imagefreespins: the frames alone"), listItems(pics.imagefreespins(), 0.5)});
  out.append({QStringLiteral("imagelistcards: aces of hearts, clubs, diamonds, spades; joker; suit tiles"),
              listItems(pics.imagelistcards())});
  QList<Item> buttons{{QStringLiteral("banner WIN"), pics.banner(murko::art::Banner::Win)},
                      {QStringLiteral("banner LOSE"), pics.banner(murko::art::Banner::Lose)}};
  const char* states[] = {"normal", "pressed", "disabled"};
  for (int b = 0; b < murko::art::kButtonCount; ++b)
    for (int s = 0; s < 3; ++s)
      buttons.append({QStringLiteral("%1 %2").arg(b + 1).arg(QString::fromLatin1(states[s])),
                      pics.button(static_cast<murko::art::Button>(b), static_cast<murko::art::ButtonState>(s))});
  out.append({QStringLiteral("banners and buttons (normal, pressed, disabled)"), buttons});
  out.append({QStringLiteral("the game screen put together: background, reels at stop 1, a win highlighted"),
              {{QStringLiteral("screen"), assembledScreen(pics)}}});
  out.append({QStringLiteral("background and icon"),
              {{QStringLiteral("background"), pics.background()}, {QStringLiteral("icon"), pics.icon().pixmap(256)}}});
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: murko-contact-sheet OUT.png [ICON.png]\n");
    return 2;
  }
  const Pictures pics(1.0);
  const QList<Section> all = sections(pics);
  int height = kMargin;
  for (const Section& s : all) height += layout(s, height, nullptr);
  QImage sheet(kWidth, height + kMargin, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(24, 22, 28));
  QPainter painter(&sheet);
  int top = kMargin;
  for (const Section& s : all) top += layout(s, top, &painter);
  painter.end();
  if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "murko-contact-sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  if (argc > 2 && !pics.icon().pixmap(256).save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "murko-contact-sheet: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
