#include "lines/paylineviewer.h"

#include <QAction>
#include <QEvent>

#include "art/picturebox.h"
#include "core/series.h"
#include "game/game.h"
#include "lines/winlines.h"
#include "screen/cabinetcontrols.h"
#include "screen/highlights.h"
#include "screen/murkoscreen.h"
#include "screen/paylinedrawing.h"

namespace murko {

namespace {
// Passes a mouse move over an enabled marker, or the keyboard's focus reaching it, to the viewer;
// disabled markers react to nothing.
class MarkerHover : public QObject {
 public:
  MarkerHover(CabinetControls& controls, PaylineViewer& viewer) : controls_(controls), viewer_(viewer) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter || event->type() == QEvent::FocusIn)
      for (int i = 1; i <= 26; ++i)
        if (watched == controls_.marker(i) && controls_.marker(i)->isEnabled()) viewer_.lin_MouseMove(i);
    return false;
  }

 private:
  CabinetControls& controls_;
  PaylineViewer& viewer_;
};

// The viewer's drawing of a marker: its line's segments, line 7 in black, marker 26 as line 1.
struct ViewerLine {
  std::uint32_t rgb;
  int number;
};
ViewerLine viewerLine(int marker) {
  const int line = marker == 26 ? 1 : marker;
  return {line == 7 ? kViewerLine7Rgb : kPaylineDrawing[line - 1].rgb, line};
}
}  // namespace

PaylineViewer::PaylineViewer(Game& game, WinLines& winlines)
    : g(game),
      winlines_(winlines),
      highlights_(g.screen->highlights()),
      hover_(std::make_unique<MarkerHover>(g.screen->controls(), *this)) {
  CabinetControls& c = g.screen->controls();
  QObject::connect(c.Mnupaylines(), &QAction::triggered, [this] { Mnupaylines_Click(); });
  QObject::connect(c.Btnreturn2game(), &QAbstractButton::clicked, [this] { Btnreturn2game_Click(); });
  for (int i = 1; i <= 26; ++i) {
    c.marker(i)->setMouseTracking(true);
    c.marker(i)->installEventFilter(hover_.get());
  }
}

PaylineViewer::~PaylineViewer() {
  if (!g.screen) return;
  for (int i = 1; i <= 26; ++i) g.screen->controls().marker(i)->removeEventFilter(hover_.get());
}

void PaylineViewer::Mnupaylines_Click() {
  // Only in the player's own turn: the way back hands the spin buttons out again.
  if (open_ || !g.mode.mayOpen(Door::PayLines)) return;
  setOpen(true);
}

// The viewer and the game give way to each other: the reels and the win lines go as the
// viewer opens and come back as it closes, every marker in view both ways.
void PaylineViewer::setOpen(bool open) {
  open_ = open;
  g.mode.enter(open ? Mode::Viewer : Mode::Idle);
  if (open) {
    winlines_.stopFlash();
    g.play->holdAutoplay();
  } else {
    winlines_.startFlash();
    g.play->releaseAutoplay();
  }
  highlights_.hideLines();
  g.play->showReels(!open);
  highlights_.showMarkers();
  highlights_.hideCells();
}

void PaylineViewer::lin_MouseMove(int Index) {
  if (Index < 1 || Index > 26) return;
  const ViewerLine line = viewerLine(Index);
  highlights_.drawLine(line.number, QColor::fromRgb(line.rgb), true, true);
}

void PaylineViewer::Btnreturn2game_Click() {
  if (!open_) return;
  setOpen(false);
}

}  // namespace murko
