#include "lines/paylineviewer.h"

#include <QAction>
#include <QEvent>

#include "art/picturebox.h"
#include "core/series.h"
#include "game/game.h"
#include "lines/winlines.h"
#include "screen/murkoscreen.h"
#include "screen/paylinedrawing.h"

namespace murko {

namespace {
// Passes a mouse move over an enabled marker to the viewer; disabled markers react to nothing.
class MarkerHover : public QObject {
 public:
  MarkerHover(MurkoScreen& screen, PaylineViewer& viewer) : s_(screen), viewer_(viewer) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
      for (int i = 1; i <= 26; ++i)
        if (watched == s_.lin[i] && s_.lin[i]->isEnabled()) viewer_.lin_MouseMove(i);
    return false;
  }

 private:
  MurkoScreen& s_;
  PaylineViewer& viewer_;
};

// The viewer's drawing of a marker: its line's segments, line 7 in black, marker 26 as line 1.
struct ViewerLine {
  const PaylineDrawing& drawing;
  std::uint32_t rgb;
};
ViewerLine viewerLine(int marker) {
  const int line = marker == 26 ? 1 : marker;
  const PaylineDrawing& drawing = kPaylineDrawing[line - 1];
  return {drawing, line == 7 ? kViewerLine7Rgb : drawing.rgb};
}
}  // namespace

PaylineViewer::PaylineViewer(Game& game, WinLines& winlines)
    : g(game), winlines_(winlines), hover_(std::make_unique<MarkerHover>(*g.screen, *this)) {
  MurkoScreen& s = *g.screen;
  QObject::connect(s.Mnupaylines, &QAction::triggered, [this] { Mnupaylines_Click(); });
  QObject::connect(s.Btnreturn2game, &QAbstractButton::clicked, [this] { Btnreturn2game_Click(); });
  for (int i = 1; i <= 26; ++i) {
    s.lin[i]->setMouseTracking(true);
    s.lin[i]->installEventFilter(hover_.get());
  }
}

PaylineViewer::~PaylineViewer() {
  if (!g.screen) return;
  for (int i = 1; i <= 26; ++i) g.screen->lin[i]->removeEventFilter(hover_.get());
}

void PaylineViewer::Mnupaylines_Click() {
  MurkoScreen& s = *g.screen;
  // Not during a series (or one waiting for TAKE WIN) or a gamble, nor in the middle of a spin:
  // the way back would hand the spin buttons out while the reels or the stake are still in play.
  if (open_ || g.m.inFreeSpins() || seriesOwed(g.m) || g.gamble->gambleOpen() || g.play->spinRunning()) return;
  open_ = true;
  winlines_.stopFlash();
  g.play->holdAutoplay();
  for (int k = 1; k <= 6; ++k) s.Lineflash[k].visible = false;
  s.refreshLines();
  for (int r = 1; r <= 5; ++r) {
    s.reel[r]->hide();
    s.Picture[r]->hide();
  }
  for (int i = 1; i <= 26; ++i) {
    s.lin[i]->setEnabled(true);
    s.lin[i]->show();
  }
  for (int cell = 1; cell <= kCells; ++cell) s.flasher[cell]->hide();
  s.KeyPreview = false;
  for (int i = 1; i <= 6; ++i) s.play[i]->hide();
  for (int i = 1; i <= 5; ++i) s.payline[i]->hide();
  for (QWidget* w :
       {static_cast<QWidget*>(s.COINSIN), static_cast<QWidget*>(s.doublebutton), static_cast<QWidget*>(s.notes),
        static_cast<QWidget*>(s.autoplayon), static_cast<QWidget*>(s.autoplayoff)})
    w->hide();
  for (QAction* a : s.leavingMenus()) a->setVisible(false);
  s.Btnreturn2game->show();
}

void PaylineViewer::lin_MouseMove(int Index) {
  if (Index < 1 || Index > 26) return;
  MurkoScreen& s = *g.screen;
  const ViewerLine line = viewerLine(Index);
  const int n = line.drawing.segments;
  for (int k = 1; k <= 6; ++k) {
    LineShape& shape = s.Lineflash[k];
    if (k <= n) {
      const Segment& e = line.drawing.ends[k - 1];
      shape.setEnds(e.X1, e.Y1, e.X2, e.Y2);
      shape.color = QColor::fromRgb(line.rgb);
    }
    shape.visible = k <= n;
  }
  s.refreshLines();
}

void PaylineViewer::Btnreturn2game_Click() {
  Machine& m = g.m;
  MurkoScreen& s = *g.screen;
  if (!open_) return;
  open_ = false;
  winlines_.startFlash();
  g.play->releaseAutoplay();
  for (int k = 1; k <= 6; ++k) s.Lineflash[k].visible = false;
  s.refreshLines();
  for (int r = 1; r <= 5; ++r) {
    s.reel[r]->show();
    s.Picture[r]->show();
  }
  for (int cell = 1; cell <= kCells; ++cell) s.flasher[cell]->hide();
  s.KeyPreview = true;
  for (int i = 1; i <= 6; ++i) {
    s.play[i]->show();
    s.play[i]->setEnabled(true);
  }
  for (int i = 1; i <= 5; ++i) {
    s.payline[i]->show();
    s.payline[i]->setEnabled(true);
  }
  s.COINSIN->show();
  s.doublebutton->show();
  s.autoplayon->setVisible(m.autoplay == 0);
  s.autoplayoff->setVisible(m.autoplay != 0);
  s.autoplayon->setEnabled(true);
  s.notes->show();
  s.notes->setEnabled(true);
  s.COINSIN->setEnabled(true);
  for (QAction* a : s.leavingMenus()) a->setVisible(true);
  s.Btnreturn2game->hide();
  for (int i = 1; i <= 25; ++i) {
    s.lin[i]->setEnabled(false);
    s.lin[i]->show();
  }
  s.lin[26]->show();
}

}  // namespace murko
