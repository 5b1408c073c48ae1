#include "game/game.h"

#include "core/credit.h"
#include "core/gamble.h"
#include "gamble/gamble.h"
#include "game/players.h"
#include "lines/paylineviewer.h"
#include "lines/winlines.h"
#include "play/autoplay.h"
#include "play/freespins.h"
#include "play/spinsequence.h"
#include "play/wilds.h"
#include "play/wincounter.h"
#include "screen/murkoscreen.h"
#include "shell/creditinput.h"
#include "shell/infoscreens.h"
#include "shell/options.h"
#include "shell/startup.h"

namespace murko {

Game::Game(Machine& machine, Host& h, RandomSource& random, const art::Pictures& artwork)
    : m(machine), host(h), rng(random), art(artwork), screen(std::make_unique<MurkoScreen>(artwork)) {
  // Timers fire in the order they were made when due together: line flash, scatters and
  // free spins, wilds, win counter, autoplay.
  lines = std::make_unique<WinLines>(*this);
  spin = std::make_unique<SpinSequence>(*this);
  freespins = std::make_unique<FreeSpins>(*this);
  wilds = std::make_unique<Wilds>(*this);
  counter = std::make_unique<WinCounter>(*this);
  autoplay = std::make_unique<Autoplay>(*this);
  gamble = std::make_unique<Gamble>(*this);
  credit = std::make_unique<CreditInput>(*this);
  shell = std::make_unique<Shell>(*this);
  options = std::make_unique<Options>(*this);
  info = std::make_unique<InfoScreens>(*this);
  viewer = std::make_unique<PaylineViewer>(*this);
}

Game::~Game() = default;

void Game::sound(int number, bool loop) {
  if (m.soundonoff == kTrue || number == 119) host.playSound(number, loop);
}

void Game::showCredit() {
  screen->PANELBANK->setText(QString::number(m.bank));
  screen->Lblcredit->setText(QString::fromStdString(moneyText(m.bank)));
}

int Game::playButtonOfBet() const { return murko::playButtonOfBet(m.betperline); }

void Game::pressPlayOfBet() {
  if (const int button = playButtonOfBet()) spin->play_Click(button);
}

// The spin's win between its booking and its crediting. Free spins add a series'
// `freespinwin` here, the gamble its open `atrisk`, each while it is outside the bank.
// What the player is owed beyond the bank: a spin's win on its way to the credit and an open
// gamble's stake. Every save stores the bank with these settled.
std::int64_t Game::owedToPlayer() const { return spin->owedWin() + (bankWithOpenStake(m) - m.bank); }

bool Game::savePlayer() {
  if (!playerLoaded) return false;
  const bool saved = murko::savePlayer(m, host.settings(), owedToPlayer());
  saveWatch.afterSave(host, saved);
  return saved;
}

}  // namespace murko
