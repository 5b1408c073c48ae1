#include "art/pictures.h"

#include <QPainter>
#include <future>

#include "art/sheet.h"
#include "core/tables.h"

static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace murko::art {
namespace {

// Picture ids of the symbols in the sheet, in the order of Symbol.
constexpr std::array<const char*, kSymbolCount> kSymbolIds = {
    "Nine", "Jack", "Queen", "King", "Cauldron", "Skull", "Ghost", "Werewolf", "BlackSkull", "Castle", "Devil", "Moon"};
constexpr std::array<const char*, kButtonCount> kButtonIds = {
    "bet1", "bet2", "bet3", "bet5", "bet10", "bet20", "lines1", "lines5", "lines10", "lines15", "lines25",
    "coin", "note", "gamble", "autoplayon", "autoplayoff", "takewin", "red", "black", "collect", "return"};
constexpr int kMoonFrames = 19;
constexpr int kDevilFrames = 17;
constexpr std::array<int, 4> kMultipliers = {2, 3, 5, 10};
constexpr int kBadgeFrames = 4;
constexpr int kPanelFrames = 15;
constexpr int kIconPixels = 256;

using Images = QList<QImage>;

Images renderAll(const Sheet& sheet, const QStringList& ids, qreal dpr) {
  Images out;
  out.reserve(ids.size());
  for (const QString& id : ids) out.append(sheet.render(id, dpr));
  return out;
}

QStringList numbered(const QString& stem, int count) {
  QStringList ids;
  for (int i = 1; i <= count; ++i) ids.append(stem + QString::number(i));
  return ids;
}

// Strip slot k (0..28) shows position 24 for k = 0, position k for 1..24, position k - 24 after that.
int stripPosition(int slot) {
  if (slot == 0) return kStripLength;
  return slot <= kStripLength ? slot : slot - kStripLength;
}

QImage composeStrip(const Images& symbolImages, int reel, qreal dpr) {
  const int height = kSymbolSize.height();
  QImage strip(QSize(qRound(kStripSize.width() * dpr), qRound(kStripSize.height() * dpr)),
               QImage::Format_ARGB32_Premultiplied);
  strip.setDevicePixelRatio(dpr);
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  for (int slot = 0; slot < kStripSymbols; ++slot) {
    const Symbol s = kStrips[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(stripPosition(slot) - 1)];
    painter.drawImage(QPointF(0, slot * height), symbolImages[symbolIndex(s)]);
  }
  return strip;
}

struct SymbolWork {
  Images symbols;
  std::array<QImage, 5> strips;
};

SymbolWork renderSymbols(qreal dpr) {
  const Sheet sheet(QStringLiteral("symbols"));
  SymbolWork work;
  for (const char* id : kSymbolIds) work.symbols.append(sheet.render(QString::fromLatin1(id), dpr));
  for (int reel = 1; reel <= kReels; ++reel)
    work.strips[static_cast<std::size_t>(reel - 1)] = composeStrip(work.symbols, reel, dpr);
  return work;
}

Images renderScatter(qreal dpr) {
  const Sheet sheet(QStringLiteral("scatter"));
  QStringList ids = numbered(QStringLiteral("moon"), kMoonFrames);
  ids << ids.back() << QStringLiteral("highlight");
  return renderAll(sheet, ids, dpr);
}

Images renderWild(qreal dpr) {
  const Sheet sheet(QStringLiteral("wild"));
  QStringList ids = numbered(QStringLiteral("devil"), kDevilFrames);
  for (int m : kMultipliers) ids << numbered(QStringLiteral("badge%1-").arg(m), kBadgeFrames);
  return renderAll(sheet, ids, dpr);
}

Images renderMarkers(qreal dpr) {
  Images played = renderAll(Sheet(QStringLiteral("markers")), numbered(QStringLiteral("marker"), kLines), dpr);
  for (int line = 0; line < kLines; ++line) played.append(tinted(played[line], 0.35, 0.42, 1.0));
  return played;
}

Images renderPanel(qreal dpr) {
  QStringList ids{QStringLiteral("panel")};
  for (int frame = 2; frame <= kPanelFrames; ++frame) ids << QStringLiteral("panel%1").arg(frame);
  return renderAll(Sheet(QStringLiteral("freespins")), ids, dpr);
}

Images renderCards(qreal dpr) {
  return renderAll(Sheet(QStringLiteral("cards")),
                   {QStringLiteral("ace-hearts"), QStringLiteral("ace-clubs"), QStringLiteral("ace-diamonds"),
                    QStringLiteral("ace-spades"), QStringLiteral("joker"), QStringLiteral("tile-hearts"),
                    QStringLiteral("tile-clubs"), QStringLiteral("tile-diamonds"), QStringLiteral("tile-spades")},
                   dpr);
}

// Banners win and lose, then each button as normal, pressed, disabled.
Images renderButtons(qreal dpr) {
  const Sheet sheet(QStringLiteral("buttons"));
  Images out{sheet.render(QStringLiteral("banner-win"), dpr), sheet.render(QStringLiteral("banner-lose"), dpr)};
  for (const char* id : kButtonIds) {
    const QImage normal = sheet.render(QString::fromLatin1(id), dpr);
    out << normal << pressedLook(normal) << disabledLook(normal);
  }
  return out;
}

Images renderScreen(qreal dpr) {
  return {Sheet(QStringLiteral("background")).render(QStringLiteral("background"), dpr),
          Sheet(QStringLiteral("murko")).render(QStringLiteral("icon"), kIconPixels / 256.0)};
}

QList<QPixmap> pixmaps(Images images) {
  QList<QPixmap> out;
  out.reserve(images.size());
  for (QImage& image : images) out.append(QPixmap::fromImage(std::move(image)));
  return out;
}

}  // namespace

Pictures::Pictures(qreal devicePixelRatio) : dpr_(devicePixelRatio) {
  initPictureResources();
  // The sheets render side by side; pixmaps are made on this thread once all are done.
  const auto run = [this](auto job) { return std::async(std::launch::async, job, dpr_); };
  auto symbolJob = run(renderSymbols);
  auto scatterJob = run(renderScatter);
  auto wildJob = run(renderWild);
  auto panelJob = run(renderPanel);
  auto screenJob = run(renderScreen);
  auto markerJob = run(renderMarkers);
  auto cardJob = run(renderCards);
  auto buttonJob = run(renderButtons);

  SymbolWork symbolWork = symbolJob.get();
  symbols_ = PictureList(QStringLiteral("symbols"), pixmaps(std::move(symbolWork.symbols)));
  for (std::size_t i = 0; i < reels_.size(); ++i) reels_[i] = QPixmap::fromImage(std::move(symbolWork.strips[i]));
  imageList1_ = PictureList(QStringLiteral("ImageList1"), pixmaps(scatterJob.get()));
  imageList2_ = PictureList(QStringLiteral("ImageList2"), pixmaps(wildJob.get()));
  imagefreespins_ = PictureList(QStringLiteral("imagefreespins"), pixmaps(panelJob.get()));
  linepics_ = PictureList(QStringLiteral("linepics"), pixmaps(markerJob.get()));
  imagelistcards_ = PictureList(QStringLiteral("imagelistcards"), pixmaps(cardJob.get()));

  const QList<QPixmap> buttons = pixmaps(buttonJob.get());
  banners_ = {buttons[0], buttons[1]};
  for (std::size_t b = 0; b < buttons_.size(); ++b)
    for (std::size_t s = 0; s < 3; ++s) buttons_[b][s] = buttons[static_cast<qsizetype>(2 + 3 * b + s)];

  const QList<QPixmap> screen = pixmaps(screenJob.get());
  background_ = screen[0];
  icon_ = QIcon(screen[1]);
}

QPixmap Pictures::reel(int n) const {
  return n >= 1 && n <= kReels ? reels_[static_cast<std::size_t>(n - 1)] : QPixmap();
}

QPixmap Pictures::button(Button b, ButtonState state) const {
  return buttons_[static_cast<std::size_t>(b)][static_cast<std::size_t>(state)];
}

QIcon Pictures::buttonIcon(Button b) const {
  QIcon icon;
  icon.addPixmap(button(b), QIcon::Normal);
  icon.addPixmap(button(b), QIcon::Active);
  icon.addPixmap(button(b, ButtonState::Disabled), QIcon::Disabled);
  return icon;
}

}  // namespace murko::art
