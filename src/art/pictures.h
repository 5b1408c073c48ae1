#pragma once
// src/art: the picture lists, rendered from the SVG sheets. Depends on core only.
// Every picture of the game, rendered from the SVG sheets of the resources, crisp at the
// screen's device pixel ratio. What the first frame shows is ready when the constructor
// returns; the rest renders on a worker once the first frame is on the screen (or at once when
// one of its pictures is needed before), and a look at a picture of it waits until it is done.
// When the cabinet is shown larger or smaller, the pictures are rendered again from the SVG at
// the new size on the workers, while the pictures of the old size stay in use.
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QThreadPool>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

#include "art/picturelist.h"
#include "core/symbols.h"

namespace murko::art {

// Logical sizes, in pixels.
inline constexpr QSize kSymbolSize{125, 125};
inline constexpr QSize kStripSize{125, 3625};  // a reel's strip: 29 symbols, see stripSlotPosition
inline constexpr QSize kMarkerSize{52, 27};    // 780 x 405 twips
inline constexpr QSize kPanelSize{500, 250};   // the free-spin panel
inline constexpr QSize kCardSize{95, 135};
inline constexpr QSize kTileSize{40, 40};
inline constexpr QSize kBannerSize{220, 80};
inline constexpr QSize kBackgroundSize{813, 556};  // the game window's client area
inline constexpr int kStripSymbols = 29;

// The picture buttons: the six bets of play(1..6), the five line counts of payline(1..5), then the rest.
enum class Button {
  Bet1,
  Bet2,
  Bet3,
  Bet5,
  Bet10,
  Bet20,
  Lines1,
  Lines5,
  Lines10,
  Lines15,
  Lines25,
  Coin,
  Note,
  Gamble,
  AutoplayOn,
  AutoplayOff,
  TakeWin,
  Red,
  Black,
  Collect,
  ReturnToGame
};
inline constexpr int kButtonCount = 21;
enum class ButtonState { Normal, Pressed, Disabled };
enum class Banner { Win, Lose };

// The picture of play(index) (1..6) and of payline(index) (1..5).
constexpr Button playButton(int index) { return static_cast<Button>(index - 1); }
constexpr Button paylineButton(int index) { return static_cast<Button>(static_cast<int>(Button::Lines1) + index - 1); }

class Pictures {
 public:
  explicit Pictures(qreal devicePixelRatio = 1.0);
  ~Pictures();
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  qreal devicePixelRatio() const { return dpr_; }
  // The cabinet's scale the pictures are rendered for: their pixels per logical pixel are
  // scale() x devicePixelRatio() (never fewer than devicePixelRatio()), their logical sizes
  // never change.
  qreal scale() const { return scale_; }
  // Renders the pictures again for `scale` on the workers: first what the screen shows at
  // once, then the animation frames and hidden panels (the free-spin panel's frames only while
  // they are loaded). After each round the lists (and every copy of them) hold the new pictures
  // and onRescaled runs on the GUI thread; scale() tells the new scale from the first round on.
  // A later call supersedes one still rendering. The pictures stay the same art, which is
  // why this is const: only the pixels they are rendered at change.
  void rescale(qreal scale) const;
  // True from a rescale until its last round has replaced the pictures.
  bool rescaling() const { return rescaled_ != generation_; }
  // Runs on the GUI thread once a rescale has replaced the pictures.
  mutable std::function<void()> onRescaled;
  // The first frame is painted: the rest may render now. Only the first call counts.
  void firstFrameShown() const;
  // The free-spin panel's frames: rendered on a worker from now at the current scale, and let go of.
  void loadPanelFrames() const;
  void releasePanelFrames() const;
  // Runs `done` once every picture rendered later is rendered, on the worker that rendered the
  // last (at once, here, when that has happened already).
  void whenRendered(std::function<void()> done) const;
  // Waits until every picture is rendered; call it on the GUI thread.
  void waitUntilComplete() const;

  // Payline markers: 1..25 played, 26..50 the same lines not played.
  const PictureList& linepics() const { return linepics_; }
  // Scatter frames 1..19 (20 repeats 19), rendered later; 21 is the neutral cell highlight, clear inside.
  const PictureList& ImageList1() const { return imageList1_; }
  // Rendered later. Wild frames 1..17; badges of x2 18..21, x3 22..25, x5 26..29, x10 30..33, clear around the badge.
  const PictureList& ImageList2() const { return imageList2_; }
  // Rendered later. The free-spin panel: 1 its background, 2..15 the frames laid over it; the
  // frames are rendered only when wanted (loadPanelFrames(), or a look at one of them) and
  // let go of by releasePanelFrames().
  const PictureList& imagefreespins() const { return imagefreespins_; }
  // Rendered later. Aces of hearts, clubs, diamonds, spades; the joker; the suit tiles in the same order.
  const PictureList& imagelistcards() const { return imagelistcards_; }
  // The twelve symbols in the order of Symbol.
  const PictureList& symbols() const { return symbols_; }

  QPixmap symbol(Symbol s) const { return symbols_.picture(symbolIndex(s) + 1); }
  // Rendered later.
  QPixmap banner(Banner b) const { return banners_.picture(static_cast<int>(b) + 1); }
  QPixmap button(Button b, ButtonState state = ButtonState::Normal) const;
  // A button's normal and disabled looks as one icon, for a QAbstractButton to pick from.
  QIcon buttonIcon(Button b) const;
  QPixmap background() const { return background_; }
  QIcon icon() const { return icon_; }

 private:
  void takeShown(const QList<QList<QImage>>& rendered) const;
  void takeLater(const QList<QList<QImage>>& rendered) const;

  qreal dpr_;
  mutable qreal scale_ = 1.0;
  mutable qreal wantedScale_ = 1.0;
  mutable int generation_ = 0;
  mutable int rescaled_ = 0;  // the generation whose last round is in
  // The latest rescale, as the workers see it: the jobs of one overtaken by another size are
  // not started.
  std::shared_ptr<std::atomic<int>> latest_ = std::make_shared<std::atomic<int>>(0);
  // One thread fewer than the cores, so that the GUI thread keeps a core while the rest renders;
  // destroying the pool waits for its work.
  mutable QThreadPool workers_;
  // A rescale has every core: the screen shows the old pictures meanwhile and waits for the new.
  mutable QThreadPool rescalers_;
  // Receives finished rescales on the GUI thread; gone before the pool, so none lands late.
  std::unique_ptr<QObject> receiver_ = std::make_unique<QObject>();
  // Opened by firstFrameShown() or the first wait for a later picture; the workers sleep until then.
  struct Gate;
  std::shared_ptr<Gate> gate_;
  PictureList linepics_, imageList1_, imageList2_, imagefreespins_, imagelistcards_, symbols_, banners_;
  mutable std::array<std::array<QPixmap, 3>, kButtonCount> buttons_;
  mutable QPixmap background_;
  QIcon icon_;
};

}  // namespace murko::art
