#include "shell/creditinput.h"

#include "gamble/gamble.h"
#include "game/game.h"
#include "screen/murkoscreen.h"

namespace murko {

CreditInput::CreditInput(Game& game) : g(game) {
  MurkoScreen& s = *g.screen;
  QObject::connect(s.COINSIN, &QAbstractButton::clicked, [this] { COINSIN_Click(); });
  QObject::connect(s.notes, &QAbstractButton::clicked, [this] { notes_Click(); });
  s.onKeyPress = [this](int& key) { Form_KeyPress(key); };
}

void CreditInput::COINSIN_Click() {
  Machine& m = g.m;
  g.screen->pannomoney->hide();
  checkedAdd(m.bank, kCoinCredits);
  checkedAdd(m.amountinvested, kCoinCredits);
  g.showCredit();
  g.screen->KeyPreview = true;
  g.savePlayer();
}

// The ceiling is checked before the credit changes, so no timer, repaint or save that
// runs while the refusal is open can ever see a credit above it.
void CreditInput::notes_Click() {
  Machine& m = g.m;
  if (m.inFreeSpins()) return;
  g.sound(122);
  if (static_cast<std::int64_t>(m.bank) + kNoteCredits <= kNoteCeiling) {
    m.bank += kNoteCredits;
    g.screen->pannomoney->hide();
    checkedAdd(m.amountinvested, kNoteCredits);
    g.showCredit();
    g.screen->KeyPreview = true;
    g.savePlayer();
  } else {
    g.host.messageBox(
        QStringLiteral(
            "Sorry... You've reached the limit, \rPlease lose some more first\r(Shouldn't take toooo long !!!)"),
        QStringLiteral("Slot_Murko"), MessageIcon::Information);
  }
}

void CreditInput::Form_KeyPress(int& KeyAscii) {
  Machine& m = g.m;
  MurkoScreen& s = *g.screen;
  // The open gamble owns the screen: no key spins while its stake is out of the bank.
  if (m.inFreeSpins() || g.gamble->panelShown()) return;
  if (m.stake() > m.bank) {
    g.host.playSound(119, false);
    s.pannomoney->show();
    return;
  }
  s.autoplayon->setEnabled(false);
  ++m.keypresscount;
  if (m.keypresscount >= 2) return;
  if (KeyAscii == ' ') {
    // With a bet no button carries, nothing is pressed and the next key is dropped once.
    if (g.playButtonOfBet() != 0) {
      g.pressPlayOfBet();
      m.keypresscount = 0;
    }
  } else {
    KeyAscii = ' ';
    m.keypresscount = 0;
  }
  s.autoplayon->setEnabled(true);
}

}  // namespace murko
