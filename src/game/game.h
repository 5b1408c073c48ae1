#pragma once
// src/game: the Game context, on top of core, art, host and screen; the handler rooms sit above it.
// The running game: the machine state, the host, the random source, the screen `murko`,
// the subsystems whose handlers act on them, and what two or more subsystems share (sound,
// the credit display, the play button of the bet, saving the player). Each subsystem wires
// its own timers and controls; handlers live in their room: play/ (spin, win counter, free
// spins, wilds, autoplay), gamble/, lines/ (win-line flashing, the payline viewer), shell/
// (credit and keyboard, start-up and shutdown, the options dialog, the information screens).
#include <memory>

#include "core/machine.h"
#include "core/random.h"
#include "game/notices.h"
#include "host/host.h"

namespace murko {

namespace art {
class Pictures;
class PictureBox;
}  // namespace art
class MurkoScreen;
class SpinSequence;
class WinCounter;
class FreeSpins;
class Wilds;
class Autoplay;
class Gamble;
class WinLines;
class CreditInput;
class Shell;
class Options;
class InfoScreens;
class PaylineViewer;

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
  std::unique_ptr<SpinSequence> spin;
  std::unique_ptr<WinCounter> counter;
  std::unique_ptr<FreeSpins> freespins;
  std::unique_ptr<Wilds> wilds;
  std::unique_ptr<Autoplay> autoplay;
  std::unique_ptr<Gamble> gamble;
  std::unique_ptr<WinLines> lines;
  std::unique_ptr<CreditInput> credit;
  std::unique_ptr<Shell> shell;
  std::unique_ptr<Options> options;
  std::unique_ptr<InfoScreens> info;
  std::unique_ptr<PaylineViewer> viewer;

  // Sound N: plays when sounds are on; sound 119 (credit refused) always.
  void sound(int number, bool loop = false);
  // PANELBANK shows bank as a whole number, Lblcredit as money.
  void showCredit();
  // The play button of the bet in force, 1..6; 0 when the bet is not one of the six.
  int playButtonOfBet() const;
  // Presses the play button of the bet in force, as autoplay, the space bar and respins do.
  void pressPlayOfBet();
  // What the game owes the player beyond `bank` right now: credits booked in `total` but not
  // yet credited. Every subsystem that holds such credits adds its share in owedToPlayer().
  std::int64_t owedToPlayer() const;
  // Every save goes through here: the player as the books stand, with what is owed counted
  // in the bank. Nothing is written unless a player is loaded (or was deliberately made).
  bool savePlayer();
  // True once start-up has loaded the player from the store; a shutdown before that saves
  // nothing, and once the shutdown has saved, nothing the game still does reaches the store.
  bool playerLoaded = false;
  // Whether the last save failed, and the player told of it.
  SaveWatch saveWatch;
};

}  // namespace murko
