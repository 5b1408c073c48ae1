#pragma once
// The lines room as the other rooms see it: the win-line flash and the payline viewer.
#include <memory>

#include "game/rooms.h"
#include "lines/paylineviewer.h"
#include "lines/winlines.h"

namespace murko {

class Game;

class Lines final : public LinesRoom {
 public:
  explicit Lines(Game& game);
  ~Lines();

  void startLineFlash() override { winlines->startFlash(); }
  void stopLineFlash() override { winlines->stopFlash(); }
  bool lineFlashing() const override { return winlines->flashing(); }
  void clearWinLines() override { winlines->clear(); }
  void showWinLines(const SpinOutcome& outcome) override { winlines->showOutcome(outcome); }
  void forgetWinLines() override { winlines->forgetOutcome(); }
  void hideHighlights() override { winlines->hideHighlights(); }
  void lightMarkers(int linesPlayed) override { winlines->lightMarkers(linesPlayed); }
  void clearForSpin() override { winlines->clearForSpin(); }
  bool viewerOpen() const override { return viewer->isOpen(); }

  const std::unique_ptr<WinLines> winlines;
  const std::unique_ptr<PaylineViewer> viewer;
};

}  // namespace murko
