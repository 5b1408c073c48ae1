#include "shell/creditinput.h"

#include "core/tables.h"
#include "game/game.h"
#include "screen/cabinetcontrols.h"
#include "screen/murkoscreen.h"
#include "screen/panels.h"
#include "screen/widgets.h"

namespace murko {

CreditInput::CreditInput(Game& game) : g(game) {
  MurkoScreen& s = *g.screen;
  QObject::connect(s.controls().COINSIN(), &QAbstractButton::clicked, [this] { COINSIN_Click(); });
  QObject::connect(s.controls().notes(), &QAbstractButton::clicked, [this] { notes_Click(); });
  s.onKeyPress = [this](int& key) { Form_KeyPress(key); };
  s.onKeyDown = [this](int key, bool autoRepeat) { return Form_KeyDown(key, autoRepeat); };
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
  g.screen->creditPanel().setShown(false);
  g.events.announce(CreditBought{kCoinCredits, m.bank()});
  g.showCredit();
  g.savePlayer();
}

// The ceiling is checked before the credit changes, so no timer, repaint or save that
// runs while the refusal is open can ever see a credit above it.
void CreditInput::notes_Click() {
  Machine& m = g.m;
  if (m.inFreeSpins()) return;
  g.sound(122);
  if (static_cast<std::int64_t>(m.bank()) + kNoteCredits <= kNoteCeiling && m.buyCredit(kNoteCredits)) {
    g.screen->creditPanel().setShown(false);
    g.events.announce(CreditBought{kNoteCredits, m.bank()});
    g.showCredit();
    g.savePlayer();
  } else {
    g.host.messageBox(
        tr("Sorry... You've reached the limit, \rPlease lose some more first\r(Shouldn't take toooo long !!!)"),
        Game::messageTitle(), MessageIcon::Information);
  }
}

// The mode says which control a key presses; the press is the control's own click, so every rule
// of its handler holds as for the mouse.
bool CreditInput::Form_KeyDown(int KeyCode, bool autoRepeat) {
  CabinetControls& c = g.screen->controls();
  const GameKey key = g.mode.keyAction(KeyCode, autoRepeat);
  const auto press = [](QAbstractButton* b) {
    if (b->isVisible() && b->isEnabled()) b->click();
  };
  switch (key.act) {
    case KeyAct::None: return false;
    case KeyAct::Spin: {
      int ascii = ' ';
      Form_KeyPress(ascii);
      break;
    }
    case KeyAct::Play: press(c.play(key.index)); break;
    case KeyAct::Lines: {
      // The next number of lines, round from 25 to 1.
      int next = 1;
      for (int i = 1; i <= 5; ++i)
        if (kLinesPlayed[static_cast<std::size_t>(i - 1)] == g.m.linesplayed()) next = i % 5 + 1;
      press(c.payline(next));
      break;
    }
    case KeyAct::Coin: press(c.COINSIN()); break;
    case KeyAct::Note: press(c.notes()); break;
    case KeyAct::Gamble: press(c.doublebutton()); break;
    case KeyAct::Autoplay: press(g.mode.autoplay() ? c.autoplayoff() : c.autoplayon()); break;
    case KeyAct::TakeWin: press(c.takewin()); break;
    case KeyAct::Red: press(c.betred()); break;
    case KeyAct::Black: press(c.betblack()); break;
    case KeyAct::Suit: press(c.suitbet(key.index)); break;
    case KeyAct::Collect: press(c.cancelbet()); break;
    case KeyAct::ReturnToGame: press(c.Btnreturn2game()); break;
    case KeyAct::AutoplaySettings: emit c.autoplayon()->customContextMenuRequested(QPoint()); break;
  }
  return true;
}

void CreditInput::Form_KeyPress(int& KeyAscii) {
  Machine& m = g.m;
  // Keys act in the player's own turn only: no key spins in a series, a gamble or a window.
  if (!g.mode.keysAct()) return;
  if (m.stake() > m.bank()) {
    g.host.playSound(119, false);
    g.screen->creditPanel().setShown(true);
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
