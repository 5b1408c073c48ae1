#include "game/cabinetmode.h"

#include <QAction>

#include "art/picturebox.h"
#include "screen/murkoscreen.h"
#include "screen/widgets.h"

namespace murko {

CabinetMode::CabinetMode(MurkoScreen& screen) : s_(screen) { apply(); }

void CabinetMode::enter(Mode mode) {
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
  if (windows_ > 0) --windows_;
  apply();
}

bool CabinetMode::keysAct() const { return controls().keys; }

bool CabinetMode::ownTurn() const { return mode_ == Mode::Idle && !autoplay_; }

// The table of what each mode shows and lets the player press. The player's own turn is Idle
// with no autoplay run; the reels, the award and the gamble keep the buttons in view but dark.
CabinetMode::Controls CabinetMode::controls() const {
  Controls c{};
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
  c.betEnabled = c.creditEnabled = own;
  c.gambleEnabled = own && gambleOffered_;
  // A run can be turned off while the reels turn and the award shows, not only between spins.
  c.autoplayEnabled =
      autoplay_ ? mode_ == Mode::Idle || mode_ == Mode::Spinning || mode_ == Mode::Award : own;
  c.takeWin = mode_ == Mode::TakeWin;
  c.cards = mode_ == Mode::Gamble;
  c.menusShown = mode_ != Mode::Viewer;
  c.viewer = mode_ == Mode::Viewer;
  c.keys = own && windows_ == 0;
  return c;
}

bool CabinetMode::mayOpen(Door door) const {
  if (windows_ > 0 || mode_ == Mode::ShuttingDown) return false;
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
  MurkoScreen& s = s_;
  for (int i = 1; i <= 6; ++i) {
    s.play[i]->setVisible(c.betShown);
    s.play[i]->setEnabled(c.betEnabled);
  }
  for (int i = 1; i <= 5; ++i) {
    s.payline[i]->setVisible(c.betShown);
    s.payline[i]->setEnabled(c.betEnabled);
  }
  for (PictureButton* b : {s.COINSIN, s.notes}) {
    b->setVisible(c.creditShown);
    b->setEnabled(c.creditEnabled);
  }
  s.doublebutton->setVisible(c.gambleShown);
  s.doublebutton->setEnabled(c.gambleEnabled);
  s.autoplayon->setVisible(c.autoplayShown && !autoplay_);
  s.autoplayon->setEnabled(c.autoplayEnabled && !autoplay_);
  s.autoplayoff->setVisible(c.autoplayShown && autoplay_);
  s.autoplayoff->setEnabled(c.autoplayEnabled && autoplay_);
  s.takewin->setVisible(c.takeWin);
  s.takewin->setEnabled(c.takeWin);
  if (c.takeWin) s.takewin->raise();  // above the caption's row
  for (PictureButton* b : {s.betred, s.betblack, s.cancelbet}) b->setEnabled(c.cards);
  for (int i = 1; i <= 4; ++i) s.suitbet[i]->setEnabled(c.cards);
  for (QAction* a : s.leavingMenus()) a->setVisible(c.menusShown);
  s.mnuplayer->setEnabled(mayOpen(Door::Options));
  s.Mnupaylines->setEnabled(mayOpen(Door::PayLines));
  s.mnuptble->setEnabled(mayOpen(Door::PayTable));
  s.mnuabout->setEnabled(mayOpen(Door::About));
  for (int i = 1; i <= 26; ++i) s.lin[i]->setEnabled(c.viewer);
  s.Btnreturn2game->setVisible(c.viewer);
  s.KeyPreview = c.keys;
  // The game screen takes no input while a window is over it.
  s.setEnabled(windows_ == 0);
}

}  // namespace murko
