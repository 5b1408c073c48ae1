#include "art/pictures.h"

#include <QPainter>
#include <QtConcurrent>

#include <condition_variable>
#include <malloc.h>
#include <mutex>
#include <optional>

#include "art/sheet.h"
#include "core/tables.h"

static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace murko::art {
namespace {

// Picture ids of the symbols in the sheet, in the order of Symbol.
constexpr std::array<const char*, kSymbolCount> kSymbolIds = {
    "Nine", "Jack", "Queen", "King", "Cauldron", "Skull", "Ghost", "Werewolf", "BlackSkull", "Castle", "Devil", "Moon"};
constexpr std::array<const char*, kButtonCount> kButtonIds = {
    "bet1",       "bet2",        "bet3",    "bet5",    "bet10", "bet20",   "lines1",
    "lines5",     "lines10",     "lines15", "lines25", "coin",  "note",    "gamble",
    "autoplayon", "autoplayoff", "takewin", "red",     "black", "collect", "return"};
constexpr int kMoonFrames = 19;
constexpr int kDevilFrames = 17;
constexpr std::array<int, 4> kMultipliers = {2, 3, 5, 10};
constexpr int kBadgeFrames = 4;
constexpr int kPanelFrames = 15;
constexpr std::array<const char*, 9> kCardIds = {"ace-hearts",  "ace-clubs",  "ace-diamonds",  "ace-spades", "joker",
                                                 "tile-hearts", "tile-clubs", "tile-diamonds", "tile-spades"};
constexpr std::array<const char*, 2> kBannerIds = {"banner-win", "banner-lose"};  // in the order of Banner
constexpr int kIconPixels = 256;

using Images = QList<QImage>;

Images renderAll(const Sheet& sheet, const QStringList& ids, qreal dpr) {
  Images out;
  out.reserve(ids.size());
  for (const QString& id : ids) out.append(sheet.render(id, dpr));
  return out;
}

template <std::size_t N>
QStringList idList(const std::array<const char*, N>& ids) {
  QStringList out;
  for (const char* id : ids) out.append(QString::fromLatin1(id));
  return out;
}

QStringList numbered(const QString& stem, int count) {
  QStringList ids;
  for (int i = 1; i <= count; ++i) ids.append(stem + QString::number(i));
  return ids;
}

QImage opaque(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

QImage dimmed(const QImage& image) { return tinted(image, 0.35, 0.42, 1.0); }

// The twelve symbols. They fill their cells: opaque images copy onto the reels without blending.
Images renderSymbols(qreal dpr) {
  const Sheet sheet = Sheet::named(QStringLiteral("symbols"));
  Images out;
  for (const char* id : kSymbolIds)
    out.append(sheet.renderLook(QString::fromLatin1(id), QStringLiteral("opaque"), dpr, opaque));
  return out;
}

// Frames 1..19, then frame 19 again as picture 20.
Images renderScatter(qreal dpr) {
  Images out = renderAll(Sheet::named(QStringLiteral("scatter")), numbered(QStringLiteral("moon"), kMoonFrames), dpr);
  const QImage last = out.back();
  out << last;
  return out;
}

Images renderHighlight(qreal dpr) {
  return {Sheet::named(QStringLiteral("scatter")).render(QStringLiteral("highlight"), dpr)};
}

Images renderWild(qreal dpr) {
  const Sheet sheet = Sheet::named(QStringLiteral("wild"));
  QStringList ids = numbered(QStringLiteral("devil"), kDevilFrames);
  for (int m : kMultipliers) ids << numbered(QStringLiteral("badge%1-").arg(m), kBadgeFrames);
  return renderAll(sheet, ids, dpr);
}

Images renderMarkers(qreal dpr) {
  const Sheet sheet = Sheet::named(QStringLiteral("markers"));
  const QStringList ids = numbered(QStringLiteral("marker"), kLines);
  Images markers = renderAll(sheet, ids, dpr);
  for (const QString& id : ids) markers.append(sheet.renderLook(id, QStringLiteral("dim"), dpr, dimmed));
  return markers;
}

Images renderPanel(qreal dpr) {
  return {Sheet::named(QStringLiteral("freespins")).render(QStringLiteral("panel"), dpr)};
}

Images renderPanelFrames(qreal dpr) {
  QStringList ids;
  for (int frame = 2; frame <= kPanelFrames; ++frame) ids << QStringLiteral("panel%1").arg(frame);
  return renderAll(Sheet::named(QStringLiteral("freespins")), ids, dpr);
}

Images renderCards(qreal dpr) { return renderAll(Sheet::named(QStringLiteral("cards")), idList(kCardIds), dpr); }

Images renderBanners(qreal dpr) { return renderAll(Sheet::named(QStringLiteral("buttons")), idList(kBannerIds), dpr); }

// Each button as normal, pressed, disabled.
Images renderButtons(qreal dpr) {
  const Sheet sheet = Sheet::named(QStringLiteral("buttons"));
  Images out;
  for (const char* name : kButtonIds) {
    const QString id = QString::fromLatin1(name);
    out << sheet.render(id, dpr) << sheet.renderLook(id, QStringLiteral("pressed"), dpr, pressedLook)
        << sheet.renderLook(id, QStringLiteral("disabled"), dpr, disabledLook);
  }
  return out;
}

Images renderBackground(qreal dpr) {
  return {Sheet::named(QStringLiteral("background")).render(QStringLiteral("background"), dpr)};
}

Images renderScreen(qreal dpr) {
  return renderBackground(dpr)
         << Sheet::named(QStringLiteral("murko")).render(QStringLiteral("icon"), kIconPixels / 256.0);
}

QList<QPixmap> pixmaps(Images images) {
  QList<QPixmap> out;
  out.reserve(images.size());
  // No scan for opaque pictures: it would cost a pass over every pixel and a converted copy.
  for (QImage& image : images) out.append(QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection));
  return out;
}

using Job = Images (*)(qreal);

// What the first frame shows, the longest jobs first so that the threads finish together.
enum FirstFrame { Symbols, Screen, Buttons, Markers, Highlight };
const QList<Job> kFirstFrame = {renderSymbols, renderScreen, renderButtons, renderMarkers, renderHighlight};

// A rescale renders everything again in two rounds: what the screen shows at once, then the
// animation frames and hidden panels. The icon keeps its size.
enum Shown { RSymbols, RBackground, RButtons, RMarkers };
const QList<Job> kRescaleShown = {renderSymbols, renderBackground, renderButtons, renderMarkers};
// The free-spin panel's frames are not among them: they are rendered again only while loaded.
enum Later { RScatter, RHighlight, RWild, RPanel, RCards, RBanners };
const QList<Job> kRescaleLater = {renderScatter, renderHighlight, renderWild, renderPanel, renderCards, renderBanners};

// Pixels per logical pixel of the pictures for a scale. Below the cabinet's own size they keep
// their own pixels and are drawn smaller: pictures of fewer pixels than points show parts of the
// cabinet at their full size (the nameplate past the window's edge at 800x600).
qreal pixelRatio(qreal scale, qreal dpr) { return std::max<qreal>(1.0, scale) * dpr; }

std::array<std::array<QPixmap, 3>, kButtonCount> buttonLooks(QList<QPixmap> pixmaps) {
  std::array<std::array<QPixmap, 3>, kButtonCount> out;
  for (std::size_t b = 0; b < out.size(); ++b)
    for (std::size_t s = 0; s < 3; ++s) out[b][s] = pixmaps[static_cast<qsizetype>(3 * b + s)];
  return out;
}

}  // namespace

struct Pictures::Gate {
  std::mutex mutex;
  std::condition_variable opened;
  bool open = false;
  bool cancelled = false;
  int rendering = 0;  // jobs not finished yet
  std::function<void()> whenRendered;

  void finished() {
    std::function<void()> done;
    {
      std::lock_guard lock(mutex);
      if (--rendering == 0) done = std::move(whenRendered);
    }
    if (done) done();
  }

  // False when the pictures are going away: nothing is rendered then.
  bool wait() {
    std::unique_lock lock(mutex);
    opened.wait(lock, [this] { return open; });
    return !cancelled;
  }
  void openNow() {
    {
      std::lock_guard lock(mutex);
      open = true;
    }
    opened.notify_all();
  }
};

Pictures::Pictures(qreal devicePixelRatio) : dpr_(devicePixelRatio), gate_(std::make_shared<Gate>()) {
  initPictureResources();
  workers_.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
  rescalers_.setMaxThreadCount(QThread::idealThreadCount());
  // Rendering happens into images on every core; pixmaps are made here, on the GUI thread.
  QList<Images> first = QtConcurrent::blockingMapped(kFirstFrame, [dpr = dpr_](Job job) { return job(dpr); });

  symbols_ = PictureList(QStringLiteral("symbols"), pixmaps(std::move(first[Symbols])));
  linepics_ = PictureList(QStringLiteral("linepics"), pixmaps(std::move(first[Markers])));
  buttons_ = buttonLooks(pixmaps(std::move(first[Buttons])));
  const QList<QPixmap> screenPixmaps = pixmaps(std::move(first[Screen]));
  background_ = screenPixmaps[0];
  icon_ = QIcon(screenPixmaps[1]);

  // The rest on the worker, once the first frame is up, so that it does not compete with it:
  // first what the game screen's hidden panels show, then what a spin shows, the free-spin
  // announcement last.
  const auto later = [this](Job job) {
    {
      std::lock_guard lock(gate_->mutex);
      ++gate_->rendering;
    }
    return QtConcurrent::run(&workers_, [gate = gate_, job, dpr = dpr_] {
      Images images = gate->wait() ? job(dpr) : Images();
      gate->finished();
      return images;
    });
  };
  const auto needed = [gate = gate_] { gate->openNow(); };
  const auto pending = [&later, &needed](const char* name, Job job, qsizetype count) {
    return PictureList(QString::fromLatin1(name)).appendPending(later(job), static_cast<int>(count), needed);
  };
  imagelistcards_ = pending("imagelistcards", renderCards, kCardIds.size());
  banners_ = pending("banners", renderBanners, kBannerIds.size());
  imagefreespins_ = pending("imagefreespins", renderPanel, 1);
  imageList1_ = pending("ImageList1", renderScatter, kMoonFrames + 1).append(pixmaps(std::move(first[Highlight])));
  imageList2_ =
      pending("ImageList2", renderWild, kDevilFrames + kBadgeFrames * static_cast<qsizetype>(kMultipliers.size()));
  // The panel's frames are seen only as a series is awarded: rendered then, let go of after.
  // They are rendered at the scale of the moment.
  imagefreespins_.appendOnDemand(
      kPanelFrames - 1, [this] { return QtConcurrent::run(&workers_, renderPanelFrames, pixelRatio(scale_, dpr_)); });
}

// A pool being destroyed waits for its work: what never started is not rendered for nothing.
Pictures::~Pictures() {
  latest_->store(-1);  // a rescale still queued renders nothing
  std::lock_guard lock(gate_->mutex);
  if (!gate_->open) {
    gate_->open = true;
    gate_->cancelled = true;
  }
  gate_->opened.notify_all();
}

void Pictures::firstFrameShown() const { gate_->openNow(); }

void Pictures::loadPanelFrames() const { imagefreespins_.load(); }

void Pictures::releasePanelFrames() const { imagefreespins_.release(); }

void Pictures::whenRendered(std::function<void()> done) const {
  {
    std::lock_guard lock(gate_->mutex);
    if (gate_->rendering > 0) {
      gate_->whenRendered = std::move(done);
      return;
    }
  }
  done();
}

void Pictures::rescale(qreal scale) const {
  if (qFuzzyCompare(scale, wantedScale_)) return;
  wantedScale_ = scale;
  // The cabinet is on the screen by now; and the pictures waiting behind the gate would hold
  // the workers, the new size behind them.
  gate_->openNow();
  // Only a run's first rescale is kept on disk for the next start: that is the size the window
  // opens at when it was left larger; the sizes a window resized by hand passes through are not.
  const bool keep = generation_ == 0;
  const int generation = ++generation_;
  latest_->store(generation);
  const qreal ratio = pixelRatio(scale, dpr_);
  const auto render = [ratio, generation, keep, latest = latest_](Job job) {
    if (latest->load() != generation) return Images();
    std::optional<UncachedRenders> uncached;
    if (!keep) uncached.emplace();
    return job(ratio);
  };
  // Only the latest rescale is taken: one overtaken by another size would show the wrong one.
  QtConcurrent::mapped(&rescalers_, kRescaleShown, render)
      .then(receiver_.get(), [this, generation, render](QFuture<Images> shown) {
        if (generation != generation_) return;
        takeShown(shown.results());
        QtConcurrent::mapped(&rescalers_, kRescaleLater, render)
            .then(receiver_.get(), [this, generation](QFuture<Images> later) {
              if (generation != generation_) return;
              rescaled_ = generation;
              takeLater(later.results());
            });
      });
}

void Pictures::takeShown(const QList<Images>& rendered) const {
  const auto take = [&rendered](Shown job) { return pixmaps(rendered[job]); };
  symbols_.replace(take(RSymbols));
  background_ = take(RBackground).constFirst();
  buttons_ = buttonLooks(take(RButtons));
  linepics_.replace(take(RMarkers));
  scale_ = wantedScale_;
  if (onRescaled) onRescaled();
}

void Pictures::takeLater(const QList<Images>& rendered) const {
  const auto take = [&rendered](Later job) { return pixmaps(rendered[job]); };
  imageList1_.replace(take(RScatter) << take(RHighlight));
  imageList2_.replace(take(RWild));
  imagefreespins_.replace(take(RPanel));
  imagelistcards_.replace(take(RCards));
  banners_.replace(take(RBanners));
  if (onRescaled) onRescaled();
  // The old size's pictures are gone by now, tens of megabytes at 4K: the heap gives them back.
  ::malloc_trim(0);
}

void Pictures::waitUntilComplete() const {
  for (const PictureList* list : {&imageList1_, &imageList2_, &imagelistcards_, &banners_, &imagefreespins_})
    list->waitUntilReady();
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
