#include "shell/creditinput.h"

#include "game/game.h"
#include "screen/murkoscreen.h"

namespace murko {

CreditInput::CreditInput(Game& game) : g(game) {
  MurkoScreen& s = *g.screen;
  QObject::connect(s.COINSIN, &QAbstractButton::clicked, [this] { COINSIN_Click(); });
  QObject::connect(s.notes, &QAbstractButton::clicked, [this] { notes_Click(); });
  s.onKeyPress = [this](int& key) { Form_KeyPress(key); };
  // Every spin, and a series taken, makes the next key act again.
  listening_ = g.events.subscribe([this](const GameEvent& e) {
    const auto* credited = std::get_if<WinCredited>(&e);
    if (std::holds_alternative<OutcomeSettled>(e) || (credited && credited->kind == WinCredited::TakeWin))
      keypresscount = 0;
  });
}


void CreditInput::COINSIN_Click() {
  Machine& m = g.m;
  if (!m.buyCredit(kCoinCredits)) return;
  g.screen->pannomoney->hide();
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
  if (static_cast<std::int64_t>(m.bank) + kNoteCredits <= kNoteCeiling && m.buyCredit(kNoteCredits)) {
    g.screen->pannomoney->hide();
    g.events.announce(CreditBought{kNoteCredits, m.bank});
    g.showCredit();
    g.savePlayer();
  } else {
    g.host.messageBox(
        tr("Sorry... You've reached the limit, \rPlease lose some more first\r(Shouldn't take toooo long !!!)"),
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
  ++keypresscount;
  if (keypresscount >= 2) return;
  if (KeyAscii == ' ') {
    // With a bet no button carries, nothing is pressed and the next key is dropped once.
    if (g.playButtonOfBet() != 0) {
      g.play->pressPlayOfBet();
      keypresscount = 0;
    }
  } else {
    KeyAscii = ' ';
    keypresscount = 0;
  }
}

}  // namespace murko
