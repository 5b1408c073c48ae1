/*
 * Keeps the cabinet's mode and its autoplay, gamble-offer, open-window and message-box flags, and
 * turns them into what the game screen shows and accepts. Each setter changes one piece of that
 * state and then calls apply, which derives the whole Controls table from controls() and writes it
 * onto every button, menu and marker. No widget keeps a state of its own between calls. keyAction
 * and mayOpen answer from the same derived table, so keys and menus follow the buttons. Once
 * ShuttingDown is entered, enter ignores every later mode.
 */
#include "game/cabinetmode.h"

#include <QAction>

#include "art/picturebox.h"
#include "screen/cabinetcontrols.h"
#include "screen/murkoscreen.h"
#include "screen/widgets.h"

namespace murko {

// Calling apply here puts the widgets in step with the default state before any setter runs.
CabinetMode::CabinetMode(MurkoScreen& screen) : s_(screen) { apply(); }

void CabinetMode::enter(Mode mode) {
  // A later enter from any room leaves both the mode and the screen as they are.
  if (mode_ == Mode::ShuttingDown) return;
  mode_ = mode;
  apply();
}

void CabinetMode::setAutoplay(bool on) {
  autoplay_ = on;
  apply();
}

void CabinetMode::offerGamble(bool on) {
  gambleOffered_ = on;
  apply();
}

void CabinetMode::windowOpened() {
  ++windows_;
  apply();
}

void CabinetMode::windowClosed() {
  // An unmatched close leaves the count at 0. A negative count would fail windows_ == 0 in apply
  // and keep the screen disabled.
  if (windows_ > 0) --windows_;
  apply();
}

void CabinetMode::messageBoxesUp(bool up) {
  boxesUp_ = up;
  apply();
}

bool CabinetMode::keysAct() const { return controls().keys; }

bool CabinetMode::ownTurn() const { return mode_ == Mode::Idle && !autoplay_; }

// The table of what each mode shows and lets the player press. The player's own turn is Idle
// with no autoplay run; the reels, the award and the gamble keep the buttons in view but dark.
CabinetMode::Controls CabinetMode::controls() const {
  Controls c{};
  // own is false whenever autoplay runs. For example, Idle with autoplay_ true gives own false, so
  // the bet, credit and gamble controls go dark while the autoplay branch below still enables the
  // off button.
  const bool own = ownTurn();
  switch (mode_) {
    case Mode::Idle:
    case Mode::Spinning:
    case Mode::Award:
    case Mode::Gamble:
    case Mode::GambleLost:
      c.betShown = c.creditShown = c.gambleShown = c.autoplayShown = true;
      break;
    case Mode::Series:
    case Mode::TakeWin:
    case Mode::Viewer:
    case Mode::ShuttingDown:
      break;
  }
  // In Spinning, Award and the gamble modes, the bet and credit buttons stay visible but disabled.
  c.betEnabled = c.creditEnabled = own;
  c.gambleEnabled = own && gambleOffered_;
  // A run can be turned off while the reels turn and the award shows, not only between spins.
  c.autoplayEnabled =
      autoplay_ ? mode_ == Mode::Idle || mode_ == Mode::Spinning || mode_ == Mode::Award : own;
  c.takeWin = mode_ == Mode::TakeWin;
  c.cards = mode_ == Mode::Gamble;
  c.menusShown = mode_ != Mode::Viewer;
  c.viewer = mode_ == Mode::Viewer;
  // The keyboard is live only on the player's own turn with nothing covering the screen.
  c.keys = own && !covered();
  return c;
}

GameKey CabinetMode::keyAction(int key, bool autoRepeat) const {
  const Controls c = controls();
  // This mirrors the enabled flags per action, each also refused while something covers the
  // screen; Spin's flag c.keys already includes that check.
  const auto lit = [&](KeyAct act) {
    switch (act) {
      case KeyAct::None: return false;
      case KeyAct::Spin: return c.keys;
      case KeyAct::Play:
      case KeyAct::Lines:
        return c.betEnabled && !covered();
      case KeyAct::Coin:
      case KeyAct::Note:
        return c.creditEnabled && !covered();
      case KeyAct::Gamble:
        return c.gambleEnabled && !covered();
      case KeyAct::Autoplay:
        return c.autoplayEnabled && c.autoplayShown && !covered();
      case KeyAct::TakeWin:
        return c.takeWin && !covered();
      case KeyAct::Red:
      case KeyAct::Black:
      case KeyAct::Suit:
      case KeyAct::Collect:
        return c.cards && !covered();
      case KeyAct::ReturnToGame:
        return c.viewer && !covered();
      case KeyAct::AutoplaySettings: return mayOpen(Door::AutoplaySettings);
    }
    return false;
  };
  // The first kGameKeys entry for the key whose action is currently lit wins. This lets one key,
  // such as C for coin and for clubs, act differently by mode.
  for (const GameKey& k : kGameKeys)
    if (k.key == key && lit(k.act)) {
      // Only Spin acts on an auto-repeated key; a held key for any other action comes back as
      // None.
      if (autoRepeat && k.act != KeyAct::Spin) return {key, KeyAct::None, 0};
      return k;
    }
  return {key, KeyAct::None, 0};
}

QString CabinetMode::keyHelp() {
  return tr("Keys: Tab and the arrows move between the buttons, Enter presses the one lit. Space spins again at the "
            "same bet and takes the win of a series. 1 to 6 bet and spin, L lines, C coin, N note, G gamble, "
            "A autoplay, T take win. In the gamble: R red, B black, H hearts, C clubs, D diamonds, S spades, T "
            "collect. F1 pay table, F2 Options, F3 PayLines (Escape returns), F4 History, F5 autoplay settings, F11 "
            "full screen.");
}

bool CabinetMode::mayOpen(Door door) const {
  // Nothing opens while covered or shutting down, whatever the door.
  if (covered() || mode_ == Mode::ShuttingDown) return false;
  switch (door) {
    case Door::PayTable:
    case Door::About:
      // Reading matter may be opened over an open gamble too: it leaves the stake where it is.
      return ownTurn() || mode_ == Mode::Gamble;
    case Door::Options:
    case Door::History:
    case Door::PayLines:
    case Door::AutoplaySettings:
      return ownTurn();
  }
  return false;
}

void CabinetMode::apply() {
  const Controls c = controls();
  CabinetControls& s = s_.controls();
  for (int i = 1; i <= 6; ++i) {
    s.play(i)->setVisible(c.betShown);
    s.play(i)->setEnabled(c.betEnabled);
  }
  for (int i = 1; i <= 5; ++i) {
    s.payline(i)->setVisible(c.betShown);
    s.payline(i)->setEnabled(c.betEnabled);
  }
  for (PictureButton* b : {s.COINSIN(), s.notes()}) {
    b->setVisible(c.creditShown);
    b->setEnabled(c.creditEnabled);
  }
  s.doublebutton()->setVisible(c.gambleShown);
  s.doublebutton()->setEnabled(c.gambleEnabled);
  // The on and off buttons share one place; autoplay_ picks which of the two is visible and
  // enabled.
  s.autoplayon()->setVisible(c.autoplayShown && !autoplay_);
  s.autoplayon()->setEnabled(c.autoplayEnabled && !autoplay_);
  s.autoplayoff()->setVisible(c.autoplayShown && autoplay_);
  s.autoplayoff()->setEnabled(c.autoplayEnabled && autoplay_);
  s.takewin()->setVisible(c.takeWin);
  s.takewin()->setEnabled(c.takeWin);
  if (c.takeWin) s.takewin()->raise();  // above the caption's row
  for (PictureButton* b : {s.betred(), s.betblack(), s.cancelbet()}) b->setEnabled(c.cards);
  for (int i = 1; i <= 4; ++i) s.suitbet(i)->setEnabled(c.cards);
  for (QAction* a : s.leavingMenus()) a->setVisible(c.menusShown);
  s.mnuplayer()->setEnabled(mayOpen(Door::Options));
  s.Mnupaylines()->setEnabled(mayOpen(Door::PayLines));
  s.mnuptble()->setEnabled(mayOpen(Door::PayTable));
  s.mnuabout()->setEnabled(mayOpen(Door::About));
  // Markers 1 to 26 are only live in the viewer.
  for (int i = 1; i <= 26; ++i) {
    s.marker(i)->setEnabled(c.viewer);
    // In the viewer the keyboard goes from marker to marker; outside it no marker is a stop.
    s.marker(i)->setFocusPolicy(c.viewer ? Qt::TabFocus : Qt::NoFocus);
  }
  s.Btnreturn2game()->setVisible(c.viewer);
  // KeyPreview follows c.keys, so the screen sees keys only when keyAction could light one of its
  // own-turn actions.
  s_.KeyPreview = c.keys;
  // The game screen takes no input while a window is over it.
  s_.setEnabled(windows_ == 0);
  s_.keepKeyboardFocus();
}

}  // namespace murko
