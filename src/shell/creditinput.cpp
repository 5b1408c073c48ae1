#include "shell/creditinput.h"

#include "game/game.h"
#include "screen/murkoscreen.h"

namespace murko {

CreditInput::CreditInput(Game& game) : g(game) {
  MurkoScreen& s = *g.screen;
  QObject::connect(s.COINSIN, &QAbstractButton::clicked, [this] { COINSIN_Click(); });
  QObject::connect(s.notes, &QAbstractButton::clicked, [this] { notes_Click(); });
  s.onKeyPress = [this](int& key) { Form_KeyPress(key); };
}

namespace {
// Credit is bought whole or not at all: a bank or an invested total that would pass the
// largest Long would leave one booked without the other.
bool fits(const Machine& m, std::int32_t credits) {
  std::int32_t bank = m.bank, invested = m.amountinvested;
  return checkedAdd(bank, credits) && checkedAdd(invested, credits);
}
}  // namespace

void CreditInput::COINSIN_Click() {
  Machine& m = g.m;
  if (!fits(m, kCoinCredits)) return;
  g.screen->pannomoney->hide();
  m.bank += kCoinCredits;
  m.amountinvested += kCoinCredits;
  g.events.announce(CreditBought{kCoinCredits, m.bank});
  g.showCredit();
  g.savePlayer();
}

// The ceiling is checked before the credit changes, so no timer, repaint or save that
// runs while the refusal is open can ever see a credit above it.
void CreditInput::notes_Click() {
  Machine& m = g.m;
  if (m.inFreeSpins()) return;
  g.sound(122);
  if (static_cast<std::int64_t>(m.bank) + kNoteCredits <= kNoteCeiling && fits(m, kNoteCredits)) {
    m.bank += kNoteCredits;
    g.screen->pannomoney->hide();
    m.amountinvested += kNoteCredits;
    g.events.announce(CreditBought{kNoteCredits, m.bank});
    g.showCredit();
    g.savePlayer();
  } else {
    g.host.messageBox(
        QStringLiteral(
            "Sorry... You've reached the limit, \rPlease lose some more first\r(Shouldn't take toooo long !!!)"),
        Game::messageTitle(), MessageIcon::Information);
  }
}

void CreditInput::Form_KeyPress(int& KeyAscii) {
  Machine& m = g.m;
  MurkoScreen& s = *g.screen;
  // Keys act in the player's own turn only: no key spins in a series, a gamble or a window.
  if (!g.mode.keysAct()) return;
  if (m.stake() > m.bank) {
    g.host.playSound(119, false);
    s.pannomoney->show();
    return;
  }
  ++m.keypresscount;
  if (m.keypresscount >= 2) return;
  if (KeyAscii == ' ') {
    // With a bet no button carries, nothing is pressed and the next key is dropped once.
    if (g.playButtonOfBet() != 0) {
      g.play->pressPlayOfBet();
      m.keypresscount = 0;
    }
  } else {
    KeyAscii = ' ';
    m.keypresscount = 0;
  }
}

}  // namespace murko
