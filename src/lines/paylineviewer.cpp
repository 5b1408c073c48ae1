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
// Passes a mouse move over an enabled marker, or the keyboard's focus reaching it, to the viewer;
// disabled markers react to nothing.
class MarkerHover : public QObject {
 public:
  MarkerHover(MurkoScreen& screen, PaylineViewer& viewer) : s_(screen), viewer_(viewer) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter || event->type() == QEvent::FocusIn)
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
  int number;
};
ViewerLine viewerLine(int marker) {
  const int line = marker == 26 ? 1 : marker;
  const PaylineDrawing& drawing = kPaylineDrawing[line - 1];
  return {drawing, line == 7 ? kViewerLine7Rgb : drawing.rgb, line};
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
  // Only in the player's own turn: the way back hands the spin buttons out again.
  if (open_ || !g.mode.mayOpen(Door::PayLines)) return;
  open_ = true;
  g.mode.enter(Mode::Viewer);
  winlines_.stopFlash();
  g.play->holdAutoplay();
  for (int k = 1; k <= 6; ++k) s.Lineflash[k].visible = false;
  s.refreshLines();
  for (int r = 1; r <= 5; ++r) {
    s.reel[r]->hide();
    s.Picture[r]->hide();
  }
  for (int i = 1; i <= 26; ++i) s.lin[i]->show();
  for (int cell = 1; cell <= kCells; ++cell) s.flasher[cell]->hide();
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
      shape.pattern = paylinePattern(line.number);
    }
    shape.visible = k <= n;
  }
  s.lineLayer->setNumber(line.number);
  s.refreshLines();
}

void PaylineViewer::Btnreturn2game_Click() {
  MurkoScreen& s = *g.screen;
  if (!open_) return;
  open_ = false;
  g.mode.enter(Mode::Idle);
  winlines_.startFlash();
  g.play->releaseAutoplay();
  for (int k = 1; k <= 6; ++k) s.Lineflash[k].visible = false;
  s.refreshLines();
  for (int r = 1; r <= 5; ++r) {
    s.reel[r]->show();
    s.Picture[r]->show();
  }
  for (int cell = 1; cell <= kCells; ++cell) s.flasher[cell]->hide();
  for (int i = 1; i <= 26; ++i) s.lin[i]->show();
}

}  // namespace murko
