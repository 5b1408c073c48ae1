#include "shell/game.h"

#include <QAction>

#include "core/credit.h"
#include "lines/winlines.h"
#include "play/spinsequence.h"
#include "play/wincounter.h"
#include "shell/creditinput.h"
#include "shell/murkoscreen.h"
#include "shell/settings/players.h"
#include "shell/startup.h"

namespace murko {

Game::Game(Machine& machine, Host& h, RandomSource& random, const art::Pictures& artwork)
    : m(machine), host(h), rng(random), art(artwork), screen(std::make_unique<MurkoScreen>(artwork)) {
  spin = std::make_unique<SpinSequence>(*this);
  counter = std::make_unique<WinCounter>(*this);
  lines = std::make_unique<WinLines>(*this);
  credit = std::make_unique<CreditInput>(*this);
  MurkoScreen& s = *screen;

  s.tmrlineflash = &host.createTimer("tmrlineflash", 100, [this] { lines->tmrlineflash_Timer(); });
  s.Timerscatters = &host.createTimer("Timerscatters", 100, [] {});
  s.Timer4 = &host.createTimer("Timer4", 100, [] {});
  s.timerwild = &host.createTimer("timerwild", 100, [] {});
  s.Timerfreespins = &host.createTimer("Timerfreespins", 100, [] {});
  s.Timerwincounter = &host.createTimer("Timerwincounter", 50, [this] { counter->Timerwincounter_Timer(); });
  s.tmrcounttimes = &host.createTimer("tmrcounttimes", 100, [this] { counter->tmrcounttimes_Timer(); });
  s.Timerrespin = &host.createTimer("Timerrespin", 200, [] {});
  s.tmrautospin = &host.createTimer("tmrautospin", 400, [] {});

  for (int i = 1; i <= 6; ++i) QObject::connect(s.play[i], &QAbstractButton::clicked, [this, i] { spin->play_Click(i); });
  for (int i = 1; i <= 5; ++i) QObject::connect(s.payline[i], &QAbstractButton::clicked, [this, i] { spin->payline_Click(i); });
  QObject::connect(s.COINSIN, &QAbstractButton::clicked, [this] { credit->COINSIN_Click(); });
  QObject::connect(s.notes, &QAbstractButton::clicked, [this] { credit->notes_Click(); });
  QObject::connect(s.takewin, &QAbstractButton::clicked, [this] { counter->takewin_Click(); });
  s.onKeyPress = [this](int& key) { credit->Form_KeyPress(key); };
  shell = std::make_unique<Shell>(*this);
  QObject::connect(s.mnuexit, &QAction::triggered, [this] { shell->mnuexit_Click(); });
  s.onClose = [this] { shell->Form_QueryUnload(); };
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

void Game::savePlayer() { murko::savePlayer(m, host.settings()); }

}  // namespace murko
