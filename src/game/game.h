#pragma once
// src/game: the Game context, on top of core, art, host and screen; the handler rooms
// (play, gamble, lines, shell) each stand on it alone and never include one another.
// The running game as the rooms share it: the machine state, the host, the random source,
// the screen `murko`, the event stream, the doors to the rooms' named questions and commands,
// and the few facts two or more rooms need (sound, the credit display, the menus, saving).
#include <QString>

#include <functional>
#include <memory>

#include "core/machine.h"
#include "core/random.h"
#include "game/cabinetmode.h"
#include "game/events.h"
#include "game/rooms.h"
#include "game/notices.h"
#include "host/host.h"

namespace murko {

namespace art {
class Pictures;
}  // namespace art
class MurkoScreen;
class CabinetDialog;

class Game {
 public:
  Game(Machine& machine, Host& host, RandomSource& rng, const art::Pictures& art);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Machine& m;
  Host& host;
  RandomSource& rng;
  const art::Pictures& art;
  std::unique_ptr<MurkoScreen> screen;
  GameEvents events;
  // What the cabinet is doing: the one owner of what the player may press.
  CabinetMode mode;

  // The rooms' doors, connected by the composition root before the game starts.
  PlayRoom* play = nullptr;
  GambleRoom* gamble = nullptr;
  LinesRoom* lines = nullptr;

  // Sound N: plays when sounds are on; sound 119 (credit refused) always.
  void sound(int number, bool loop = false);
  // PANELBANK shows bank as a whole number, Lblcredit as money.
  void showCredit();
  // The WIN meter: LABWIN the amount as a whole number, lblwin as money.
  void showWin(std::int32_t amount);
  // The play button of the bet in force, 1..6; 0 when the bet is not one of the six.
  int playButtonOfBet() const;
  // The play button that takes the focus after a series or autoplay: 20 credits a line goes to 10's.
  int focusButtonOfBet() const;
  // Every part of a win on show stops: the line flash (its line and markers cleared), the scatter
  // flash, the wild, the counter.
  void stopWinDisplay();
  // Shows a window of the cabinet over `over` (the game screen unless another window), which
  // takes no input while it is open; closing it runs `closed` and brings `over` back. The
  // window deletes itself. One larger than the screen's usable area is shown scaled to fit.
  void present(CabinetDialog& window, std::function<void()> closed, QWidget* over = nullptr);
  // The title of every message box of the game's own.
  static QString messageTitle();

  // What the game owes the player beyond `bank` right now: a spin's win booked in `total` but
  // not yet credited, and an open gamble's stake. A series' `freespinwin` is counted by the
  // save itself (it is stored with the series).
  std::int64_t owedToPlayer() const;
  // Every save goes through here: the player as the books stand, with what is owed counted
  // in the bank. Nothing is written unless a player is loaded (or was deliberately made).
  bool savePlayer();
  // The player on the machine as PlayerChanged announces them.
  PlayerChanged playerOnMachine(bool detailsDeleted = false) const;
  BooksMark booksMark() const;
  // True once start-up has loaded the player from the store; a shutdown before that saves
  // nothing, and once the shutdown has saved, nothing the game still does reaches the store.
  bool playerLoaded = false;
  // Whether the last save failed, and the player told of it.
  SaveWatch saveWatch;
};

}  // namespace murko
