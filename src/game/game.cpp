#include "game/game.h"

#include <QAction>
#include <QPointer>

#include "core/credit.h"
#include "core/gamble.h"
#include "game/players.h"
#include "screen/cabinetlook.h"
#include "screen/meters.h"
#include "screen/murkoscreen.h"

namespace murko {

namespace {
struct CreditMovement {
  Credits operator()(const GameStarted& e) const { return -e.stake; }
  Credits operator()(const GambleEntered& e) const { return -e.stake; }
  Credits operator()(const WinCredited& e) const { return e.amount; }
  Credits operator()(const CreditBought& e) const { return e.amount; }
  Credits operator()(const auto&) const { return 0; }
};
}  // namespace

Game::Game(Machine& machine, Host& h, RandomSource& random, const art::Pictures& artwork)
    : m(machine),
      host(h),
      rng(random),
      art(artwork),
      screen(std::make_unique<MurkoScreen>(artwork)),
      mode(*screen) {
  screen->windowManagerKeepsState = [this] { return host.windowManagerKeepsState(); };
  host.onMessageBoxes = [this](bool up) { mode.messageBoxesUp(up); };
}

Game::~Game() { host.onMessageBoxes = nullptr; }

// With the sound off only the refusal is ever heard: no other clip is made ready.
void Game::sound(int number, bool loop) {
  if (m.soundonoff() == kTrue) host.prepareSounds();
  if (m.soundonoff() == kTrue || number == 119) host.playSound(number, loop);
}

void Game::showCredit() { screen->meters().showCredit(m.bank()); }

int Game::playButtonOfBet() const { return murko::playButtonOfBet(m.betperline()); }

int Game::focusButtonOfBet() const { return m.betperline() == 20 ? 5 : playButtonOfBet(); }

void Game::showWin(std::int32_t amount) { screen->meters().showWin(amount); }

void Game::stopWinDisplay() {
  if (lines) lines->clearWinLines();
  if (play) play->stopWinAnimation();
}

void Game::present(CabinetDialog& window, std::function<void()> closed, QWidget* over) {
  MurkoScreen& s = *screen;
  QPointer<QWidget> below = over ? over : &s;
  mode.windowOpened();
  window.setWindowIcon(s.windowIcon());
  window.onClose = [this, &window, closed, below] {
    window.hide();
    window.deleteLater();
    mode.windowClosed();
    closed();
    if (below) windowOnScreen(*below).activateWindow();
  };
  QWidget& shown = fitOver(window, *below, host.availableScreenArea());
  shown.setWindowModality(Qt::ApplicationModal);
  window.show();
  shown.show();
}

QString Game::messageTitle() { return QStringLiteral("Slot_Murko"); }

std::int64_t Game::owedToPlayer() const { return (play ? play->owedWin() : 0) + (bankWithOpenStake(m) - m.bank()); }

bool Game::savePlayer() {
  if (!playerLoaded) return false;
  // Listeners that keep their own record of play write it first: a kill between the two
  // leaves the record at most one save ahead, which the next load can tell and undo.
  events.announce(PlayerSaving{playerSlotOf(m.playerslot()), booksMark()});
  const bool saved = murko::savePlayer(m, host.settings(), owedToPlayer());
  saveWatch.afterSave(host, saved);
  return saved;
}

BooksMark Game::booksMark() const { return {m.wager(), m.total(), m.freespinsplayed(), m.freespinstotal()}; }

PlayerChanged Game::playerOnMachine(bool detailsDeleted) const {
  return {playerSlotOf(m.playerslot()),
          m.currentplayer(),
          m.bank(),
          booksMark(),
          m.betperline(),
          m.linesplayed(),
          m.machinepay(),
          detailsDeleted};
}

// The credit moves with the stake of a paid spin, every credited win, bought credit and a
// gamble's stake; a change of player replaces the books and is measured from there.
Credits creditMovement(const GameEvent& event) { return std::visit(CreditMovement{}, event); }

GameEvents::Subscription GameEvents::subscribe(Listener listener) {
  auto token = std::make_shared<int>(0);
  listeners_.push_back({token, std::move(listener)});
  return token;
}

void GameEvents::announce(const GameEvent& event) {
  // A listener may subscribe another, or cause another announcement, while it is told: the
  // new listener hears from the next event on, and the list is tidied only at the outermost call.
  ++depth_;
  const std::size_t count = listeners_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (listeners_[i].alive.expired()) continue;
    const Listener listener = listeners_[i].listener;
    listener(event);
  }
  if (--depth_ == 0) std::erase_if(listeners_, [](const Entry& e) { return e.alive.expired(); });
}

}  // namespace murko
