#pragma once
// src/app: the composition root. It builds the Game context and every room on it, connects
// the rooms' doors, and is the one place that sees all rooms at once.
#include <memory>

#include "game/game.h"

namespace murko {

class Play;
class SpinSequence;
class WinCounter;
class FreeSpins;
class Wilds;
class Autoplay;
class Gamble;
class Lines;
class WinLines;
class PaylineViewer;
class CreditInput;
class Shell;
class Options;
class InfoScreens;
class AutoplayOptions;
class History;
class Announcer;
class MurkoScreen;

class House {
 public:
  House(Machine& machine, Host& host, RandomSource& rng, const art::Pictures& art);
  ~House();
  House(const House&) = delete;
  House& operator=(const House&) = delete;

  Game game;
  Machine& m;
  MurkoScreen* const screen;

 private:
  // The rooms, in the order their timers are made: timers due at the same moment fire in
  // that order, and the game's behaviour depends on it (the line flash before the scatter
  // flash, the wild before the win counter, autoplay last).
  std::unique_ptr<Lines> linesRoom_;
  std::unique_ptr<Play> playRoom_;
  std::unique_ptr<Gamble> gambleRoom_;

 public:
  // Each room's parts, as the rooms hold them.
  SpinSequence* const spin;
  FreeSpins* const freespins;
  Wilds* const wilds;
  WinCounter* const counter;
  Autoplay* const autoplay;
  Gamble* const gamble;
  WinLines* const lines;
  PaylineViewer* const viewer;
  const std::unique_ptr<CreditInput> credit;
  const std::unique_ptr<Shell> shell;
  const std::unique_ptr<AutoplayOptions> autoplayOptions;
  const std::unique_ptr<Options> options;
  const std::unique_ptr<InfoScreens> info;
  // Watches the game through its events; made last so it hears each event after the rooms.
  const std::unique_ptr<History> history;
  // Tells a screen reader what happens, from the same events.
  const std::unique_ptr<Announcer> announcer;
};

}  // namespace murko
