#include "gamble/gamble.h"

#include <QAction>

#include "art/picturebox.h"
#include "art/pictures.h"
#include "game/game.h"
#include "screen/cabinetcontrols.h"
#include "screen/gamblepanel.h"
#include "screen/meters.h"
#include "screen/murkoscreen.h"
#include "screen/widgets.h"

namespace murko {

namespace {
// The win sound of each kind of bet, in the order of CardBet::Kind.
constexpr int kWinSounds[] = {110, 109, 114};
constexpr int kPressSound = 122, kLoseSound = 121, kCollectSound = 111;
constexpr int kLossPauseMs = 3000;
}  // namespace

Gamble::Gamble(Game& game) : g(game), panel_(g.screen->gamblePanel()) {
  CabinetControls& c = g.screen->controls();
  QObject::connect(c.doublebutton(), &QAbstractButton::clicked, [this] { doublebutton_Click(); });
  QObject::connect(c.betred(), &QAbstractButton::clicked, [this] { betred_Click(); });
  QObject::connect(c.betblack(), &QAbstractButton::clicked, [this] { betblack_Click(); });
  for (int i = 1; i <= 4; ++i)
    QObject::connect(c.suitbet(i), &QAbstractButton::clicked, [this, i] { suitbet_Click(i); });
  QObject::connect(c.cancelbet(), &QAbstractButton::clicked, [this] { cancelbet_Click(); });
}

void Gamble::doublebutton_Click() {
  Machine& m = g.m;
  // Only a win that lit GAMBLE, outside autoplay and free spins, may be gambled, and once.
  if (!g.mode.controls().gambleEnabled || m.gambleopen()) return;
  g.sound(kPressSound);
  panel_.showCard(g.art.imagelistcards(), kJokerPicture);
  for (int i = 1; i <= 4; ++i) panel_.setSuitPicture(i, g.art.imagelistcards(), suitPicture(i));
  g.lines->hideHighlights();
  g.stopWinDisplay();
  g.mode.offerGamble(false);
  g.mode.enter(Mode::Gamble);
  panel_.open();
  const std::int32_t before = m.bank();
  m.enterGamble();
  g.events.announce(GambleEntered{Credits(before) - m.bank(), m.bank()});
  g.savePlayer();
  g.showWin(m.atrisk());
  panel_.setOddsShown(true);
  showStake();
  g.showCredit();
}

void Gamble::betred_Click() { bet({CardBet::Red}); }
void Gamble::betblack_Click() { bet({CardBet::Black}); }
void Gamble::suitbet_Click(int Index) {
  if (Index >= 1 && Index <= kCardValues) bet({CardBet::Suit, Index});
}

// One sequence for all three kinds of bet. The outcome is booked and stored before the
// card is shown, so a game that ends while the card shows undoes nothing.
void Gamble::bet(CardBet bet) {
  Machine& m = g.m;
  if (betting_ || !m.gambleopen()) return;
  betting_ = true;
  g.sound(kPressSound);
  panel_.hideWinBanner();
  historycount = nextHistoryCount(historycount);
  panel_.setRiskText(tr("At Risk", "the stake in the gamble") + QStringLiteral("  ") + QString::number(m.atrisk()));
  const int card = drawCard(g.rng);
  advanceHistory(suitPicture(card));
  const bool won = betWins(bet, card);
  const std::int32_t stake = m.atrisk();
  if (won)
    m.winGambleBet(payoutMultiple(bet.kind));
  else
    m.loseGambleBet();
  g.events.announce(GambleBet{stake, bet, card, won, won ? m.atrisk() : 0});
  g.savePlayer();
  panel_.showCard(g.art.imagelistcards(), cardFacePicture(card));
  if (!won) {
    lossPause_.start(showLoss());
    return;
  }
  showWin(bet);
  betting_ = false;
}

void Gamble::showWin(CardBet bet) {
  g.sound(kWinSounds[bet.kind]);
  showStake();
  panel_.dropBanner(true);
}

// The lost card stays on show for a while; the panel closes after it and play comes back.
Step Gamble::showLoss() {
  g.mode.enter(Mode::GambleLost);
  g.sound(kLoseSound);
  panel_.dropBanner(false);
  panel_.setOddsShown(false);
  panel_.setRiskText(tr("No Win", "the gamble was lost") + QStringLiteral("  "));
  // The stake is gone the moment the card shows: the WIN meter says so through the pause.
  g.screen->meters().showWinText(tr("No Win", "the gamble was lost"), QStringLiteral(" "));
  co_await pause(g.host, kLossPauseMs);
  panel_.close();
  g.showCredit();
  g.mode.enter(Mode::Idle);
  betting_ = false;
}

void Gamble::cancelbet_Click() {
  Machine& m = g.m;
  if (betting_ || !m.gambleopen()) return;
  panel_.close();
  // Each bet booked its result already: leaving only pays the stake back.
  collect();
  g.sound(kCollectSound);
  g.showCredit();
  g.showWin(m.atrisk());
  g.mode.enter(Mode::Idle);
  g.savePlayer();
}

void Gamble::collect() {
  Machine& m = g.m;
  if (!m.gambleopen()) return;
  const std::int32_t before = m.bank();
  m.leaveGamble();
  g.events.announce(WinCredited{WinCredited::Collect, Credits(m.bank()) - before, m.bank()});
}

void Gamble::collectBeforeShutdown() {
  if (!g.m.gambleopen()) return;
  collect();
  panel_.close();
  g.showCredit();
}

// The stake and what each kind of win would make of it. A win that would not fit keeps
// the stake, and the labels say so rather than show a wrapped number.
void Gamble::showStake() {
  const Machine& m = g.m;
  panel_.showStake(tr("At Risk", "the stake in the gamble") + QStringLiteral("  ") + QString::number(m.atrisk()),
                   tr("Black/Red Win = ") + QString::number(stakeAfterWin(m, 2)),
                   tr("Suit Win = ") + QString::number(stakeAfterWin(m, 4)));
}

// Filling: the newest card goes to the right of the row. Rotating: the buttons move one
// slot left and the one that held the oldest card takes the newest at the right end.
void Gamble::advanceHistory(int picture) {
  if (historycount > 5) {
    for (int slot = 1; slot <= 5; ++slot) panel_.placeHistory(historyButtonInSlot(historycount, slot), slot);
  }
  panel_.showHistoryCard(historyButtonOfBet(historycount), g.art.imagelistcards(), picture);
}

}  // namespace murko
