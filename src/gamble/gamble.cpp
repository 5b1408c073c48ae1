#include "gamble/gamble.h"

#include <QAction>

#include "art/picturebox.h"
#include "art/pictures.h"
#include "game/game.h"
#include "screen/meterlabel.h"
#include "screen/murkoscreen.h"

namespace murko {

namespace {
// The win sound of each kind of bet, in the order of CardBet::Kind.
constexpr int kWinSounds[] = {110, 109, 114};
constexpr int kPressSound = 122, kLoseSound = 121, kCollectSound = 111;
constexpr int kLossPauseMs = 3000;
// The banners drop from just under the panel's top edge to its foot.
constexpr int kBannerFirstTopTwips = 10;
}  // namespace

Gamble::Gamble(Game& game) : g(game) {
  MurkoScreen& s = *g.screen;
  QObject::connect(s.doublebutton, &QAbstractButton::clicked, [this] { doublebutton_Click(); });
  QObject::connect(s.betred, &QAbstractButton::clicked, [this] { betred_Click(); });
  QObject::connect(s.betblack, &QAbstractButton::clicked, [this] { betblack_Click(); });
  for (int i = 1; i <= 4; ++i)
    QObject::connect(s.suitbet[i], &QAbstractButton::clicked, [this, i] { suitbet_Click(i); });
  QObject::connect(s.cancelbet, &QAbstractButton::clicked, [this] { cancelbet_Click(); });
}


void Gamble::doublebutton_Click() {
  Machine& m = g.m;
  MurkoScreen& s = *g.screen;
  // Only a win that lit GAMBLE, outside autoplay and free spins, may be gambled, and once.
  if (!g.mode.controls().gambleEnabled || m.gambleopen()) return;
  g.sound(kPressSound);
  s.piccardholder->setPicture(g.art.imagelistcards(), kJokerPicture);
  for (int i = 1; i <= 4; ++i) s.suitbet[i]->setPicture(g.art.imagelistcards(), suitPicture(i));
  for (int cell = 1; cell <= kCells; ++cell) s.flasher[cell]->hide();
  g.stopWinDisplay();
  g.mode.offerGamble(false);
  g.mode.enter(Mode::Gamble);
  s.pandouble->raise();  // over the win lines still drawn on the reels
  s.pandouble->show();
  s.gamblewin->hide();
  s.gamblelose->hide();
  const std::int32_t before = m.bank();
  m.enterGamble();
  g.events.announce(GambleEntered{Credits(before) - m.bank(), m.bank()});
  g.savePlayer();
  g.showWin(m.atrisk());
  s.lblblackred->show();
  s.lblsuit->show();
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
  MurkoScreen& s = *g.screen;
  if (betting_ || !m.gambleopen()) return;
  betting_ = true;
  g.sound(kPressSound);
  s.gamblewin->hide();
  historycount = nextHistoryCount(historycount);
  s.risklab->setText(tr("At Risk", "the stake in the gamble") + QStringLiteral("  ") + QString::number(m.atrisk()));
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
  s.piccardholder->setPicture(g.art.imagelistcards(), cardFacePicture(card));
  if (!won) {
    lossPause_.start(showLoss());
    return;
  }
  showWin(bet);
  betting_ = false;
}

void Gamble::showWin(CardBet bet) {
  MurkoScreen& s = *g.screen;
  g.sound(kWinSounds[bet.kind]);
  showStake();
  dropBanner(*s.gamblewin);
}

// The lost card stays on show for a while; the panel closes after it and play comes back.
Step Gamble::showLoss() {
  MurkoScreen& s = *g.screen;
  g.mode.enter(Mode::GambleLost);
  g.sound(kLoseSound);
  dropBanner(*s.gamblelose);
  s.lblblackred->hide();
  s.lblsuit->hide();
  s.risklab->setText(tr("No Win", "the gamble was lost") + QStringLiteral("  "));
  // The stake is gone the moment the card shows: the WIN meter says so through the pause.
  s.LABWIN->setText(tr("No Win", "the gamble was lost"));
  s.lblwin->setText(QStringLiteral(" "));
  co_await pause(g.host, kLossPauseMs);
  s.pandouble->hide();
  g.showCredit();
  g.mode.enter(Mode::Idle);
  betting_ = false;
}

void Gamble::cancelbet_Click() {
  Machine& m = g.m;
  MurkoScreen& s = *g.screen;
  if (betting_ || !m.gambleopen()) return;
  s.pandouble->hide();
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
  g.screen->pandouble->hide();
  g.showCredit();
}

// The stake and what each kind of win would make of it. A win that would not fit keeps
// the stake, and the labels say so rather than show a wrapped number.
void Gamble::showStake() {
  const Machine& m = g.m;
  MurkoScreen& s = *g.screen;
  s.risklab->setText(tr("At Risk", "the stake in the gamble") + QStringLiteral("  ") + QString::number(m.atrisk()));
  s.lblblackred->setText(tr("Black/Red Win = ") + QString::number(stakeAfterWin(m, 2)));
  s.lblsuit->setText(tr("Suit Win = ") + QString::number(stakeAfterWin(m, 4)));
}

// Filling: the newest card goes to the right of the row. Rotating: the buttons move one
// slot left and the one that held the oldest card takes the newest at the right end.
void Gamble::advanceHistory(int picture) {
  MurkoScreen& s = *g.screen;
  if (historycount > 5) {
    for (int slot = 1; slot <= 5; ++slot)
      MurkoScreen::placeTwips(s.historypic[historyButtonInSlot(historycount, slot)],
                              MurkoScreen::kHistoryLeftTwips[slot], MurkoScreen::kHistoryTopTwips,
                              MurkoScreen::kHistorySizeTwips, MurkoScreen::kHistorySizeTwips);
  }
  PictureButton* button = s.historypic[historyButtonOfBet(historycount)];
  button->setPicture(g.art.imagelistcards(), picture);
  button->setProperty("picture", picture);
  button->show();
}

void dropBanner(art::PictureBox& banner) {
  for (int top = kBannerFirstTopTwips; top <= MurkoScreen::kBannerTopTwips; ++top) {
    banner.setVisible(true);
    banner.move(px(MurkoScreen::kBannerLeftTwips), px(top));
  }
}

}  // namespace murko
