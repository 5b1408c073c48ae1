#pragma once
// src/lines: win-line flashing and the payline viewer. A handler room.
// The flashing of winning lines: each winning line in turn, five ticks each, its segments
// blinking, its marker in the opposite phase and the cells of the win framed.
#include <cstdint>

#include "core/machine.h"

namespace murko {

class Game;
class GameTimer;
struct SpinOutcome;
class Highlights;

class WinLines {
 public:
  explicit WinLines(Game& game);
  void tmrlineflash_Timer();
  void startFlash();
  void stopFlash();
  bool flashing() const;
  void clear();
  // The outcome whose winning lines the flash shows, from its first line.
  void showOutcome(const SpinOutcome& outcome);
  void forgetOutcome();
  void hideHighlights();
  // lin(26) is line 1's twin.
  void lightMarkers(int linesPlayed);
  void clearForSpin();
  // Draws a payline's segments into Lineflash(1..n) in a colour, hiding none of the others.
  void drawLine(int line, std::uint32_t rgb, bool visible);

  std::int16_t flashtick = 0;

 private:
  // Reduce motion: the line, its frames and its marker stay lit while it is shown; the line
  // shown before is taken away as the next one comes.
  void showStill(int line, int run);
  Game& g;
  Highlights& highlights_;
  // The winning lines of the outcome on show: each paying line's number, its run, the wilds.
  LineArray winline{};
  LineArray linecount{};
  ReelArray wildcell{};
  // The blink's phase between ticks, and the place in winline of the line shown.
  std::int16_t loopindex = 0;
  std::int16_t loopcounter = 0;
  int stillLine_ = 0;  // the line drawn still, 0 for none
  int stillRun_ = 0;
  // Each winning line in turn, its segments and marker blinking.
  GameTimer& tmrlineflash;
};

}  // namespace murko
