#include "lines/winlines.h"

#include "art/picturebox.h"
#include "art/pictures.h"
#include "core/spin.h"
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

void WinLines::showOutcome(const SpinOutcome& outcome) {
  winline = outcome.winline;
  linecount = outcome.linecount;
  wildcell = outcome.wildcell;
  // Past the last line played, so that the first tick starts at line 1 and the blink at its first phase.
  loopcounter = static_cast<std::int16_t>(std::clamp<int>(g.m.linesplayed(), 0, kLines) + 1);
  loopindex = 1;
}

void WinLines::forgetOutcome() {
  winline.fill(0);
  linecount.fill(0);
}

void WinLines::hideHighlights() { highlights_.hideCells(); }

void WinLines::lightMarkers(int linesPlayed) {
  for (int line = 1; line <= kLines; ++line) highlights_.setMarkerPicture(line, g.art.linepics(), line);
  highlights_.setMarkerPicture(26, g.art.linepics(), 1);
  for (int line = linesPlayed + 1; line <= kLines; ++line)
    highlights_.setMarkerPicture(line, g.art.linepics(), line + kLines);
}

void WinLines::clearForSpin() {
  highlights_.showMarkers();
  highlights_.hideLines();
  highlights_.resetCells(g.art.ImageList1(), 21);
}

void WinLines::drawLine(int line, std::uint32_t rgb, bool visible) {
  highlights_.drawLine(line, QColor::fromRgb(rgb), visible);
}

void WinLines::tmrlineflash_Timer() {
  const Machine& m = g.m;
  const int played = std::clamp<int>(m.linesplayed(), 0, kLines);
  int winning = 0;
  for (int i = 1; i <= played; ++i)
    if (winline[i] > 0) ++winning;
  if (winning == 0) {
    stopFlash();
    return;
  }
  ++flashtick;
  ++loopindex;
  for (;;) {
    if (loopcounter > m.linesplayed() || loopcounter < 0) {
      loopcounter = 1;
      flashtick = 1;
    }
    if (winline[loopcounter] == 0 || flashtick > 5) {
      ++loopcounter;
      flashtick = 1;
      continue;
    }
    break;
  }
  if (loopindex > 1) loopindex = 0;
  if (flashtick == 5) loopindex = 0;

  const int line = winline[loopcounter];
  if (m.reducemotion() && line >= 1 && line <= kLines) return showStill(line, linecount[loopcounter]);
  stillLine_ = 0;
  if (line >= 1 && line <= kLines) {
    drawLine(line, kPaylineDrawing[line - 1].rgb, loopindex != 0);
    highlights_.setMarkerShown(line, loopindex != 1);
    if (line == 1) highlights_.setMarkerShown(26, loopindex != 1);
    const int run = linecount[loopcounter];
    if (run >= 2 && run <= 5) {
      for (int reel = 1; reel <= run; ++reel) {
        const int cell = cellOf(reel, kPaylines[line - 1][reel - 1]);
        const bool wild = reel >= 2 && reel <= 4 && cell == wildcell[reel];
        highlights_.setCellShown(cell, wild || loopindex != 0);
      }
    }
  }
}

void WinLines::showStill(int line, int run) {
  const auto cellsOf = [&](int shown, int count, auto&& each) {
    if (count < 2 || count > 5) return;
    for (int reel = 1; reel <= count; ++reel) {
      const int cell = cellOf(reel, kPaylines[shown - 1][reel - 1]);
      each(cell, reel >= 2 && reel <= 4 && cell == wildcell[reel]);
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
