#include "lines/winlines.h"

#include "art/picturebox.h"
#include "core/tables.h"
#include "game/game.h"
#include "screen/highlights.h"
#include "screen/murkoscreen.h"
#include "screen/paylinedrawing.h"

namespace murko {

namespace {
// Ticks follow one another every 150 ms: the pace of the blink, with the event loop free between them.
constexpr int kFlashTickMs = 150;
}  // namespace

WinLines::WinLines(Game& game)
    : g(game),
      highlights_(g.screen->highlights()),
      tmrlineflash(g.host.createTimer("tmrlineflash", kFlashTickMs, [this] { tmrlineflash_Timer(); })) {}

void WinLines::startFlash() {
  stillLine_ = 0;  // whatever the screen shows now, the next tick draws its line afresh
  tmrlineflash.setEnabled(true);
}
void WinLines::stopFlash() { tmrlineflash.setEnabled(false); }
bool WinLines::flashing() const { return tmrlineflash.isEnabled(); }

void WinLines::clear() {
  stopFlash();
  stillLine_ = 0;
  highlights_.hideLines();
  highlights_.showMarkers();
}

void WinLines::drawLine(int line, std::uint32_t rgb, bool visible) {
  highlights_.drawLine(line, QColor::fromRgb(rgb), visible);
}

void WinLines::tmrlineflash_Timer() {
  Machine& m = g.m;
  const int played = std::clamp<int>(m.linesplayed, 0, kLines);
  int winning = 0;
  for (int i = 1; i <= played; ++i)
    if (m.winline[i] > 0) ++winning;
  if (winning == 0) {
    stopFlash();
    return;
  }
  ++flashtick;
  ++m.loopindex;
  for (;;) {
    if (m.loopcounter > m.linesplayed || m.loopcounter < 0) {
      m.loopcounter = 1;
      flashtick = 1;
    }
    if (m.winline[m.loopcounter] == 0 || flashtick > 5) {
      ++m.loopcounter;
      flashtick = 1;
      continue;
    }
    break;
  }
  if (m.loopindex > 1) m.loopindex = 0;
  if (flashtick == 5) m.loopindex = 0;

  const int line = m.winline[m.loopcounter];
  if (m.reducemotion && line >= 1 && line <= kLines) return showStill(line, m.linecount[m.loopcounter]);
  stillLine_ = 0;
  if (line >= 1 && line <= kLines) {
    drawLine(line, kPaylineDrawing[line - 1].rgb, m.loopindex != 0);
    highlights_.setMarkerShown(line, m.loopindex != 1);
    if (line == 1) highlights_.setMarkerShown(26, m.loopindex != 1);
    const int run = m.linecount[m.loopcounter];
    if (run >= 2 && run <= 5) {
      for (int reel = 1; reel <= run; ++reel) {
        const int cell = cellOf(reel, kPaylines[line - 1][reel - 1]);
        const bool wild = reel >= 2 && reel <= 4 && cell == m.wildcell[reel];
        highlights_.setCellShown(cell, wild || m.loopindex != 0);
      }
    }
  }
}

void WinLines::showStill(int line, int run) {
  const Machine& m = g.m;
  const auto cellsOf = [&](int shown, int count, auto&& each) {
    if (count < 2 || count > 5) return;
    for (int reel = 1; reel <= count; ++reel) {
      const int cell = cellOf(reel, kPaylines[shown - 1][reel - 1]);
      each(cell, reel >= 2 && reel <= 4 && cell == m.wildcell[reel]);
    }
  };
  if (line == stillLine_) return;  // nothing changes while the line is shown
  if (stillLine_ != 0) {
    highlights_.hideLines(false);  // drawn again with the next line
    cellsOf(stillLine_, stillRun_, [&](int cell, bool wild) { highlights_.setCellShown(cell, wild); });
  }
  stillLine_ = line;
  stillRun_ = run;
  drawLine(line, kPaylineDrawing[line - 1].rgb, true);
  highlights_.showMarkers();
  cellsOf(line, run, [&](int cell, bool) { highlights_.setCellShown(cell, true); });
}

}  // namespace murko
