#pragma once
// The controls the cabinet's mode switches on and off: the bet, lines, credit, gamble, autoplay
// and take-win buttons, the gamble's bets, the payline viewer's markers and way back, and the
// menu commands. Rooms wire their clicks and press them as the keys say; only the mode owner
// shows, hides, lights or darkens them.
#include <array>
#include <cstdint>

class QAction;
class QWidget;

namespace murko {

namespace art {
class PictureBox;
}  // namespace art
class PictureButton;

class CabinetControls {
 public:
  // Takes the controls by their names: the buttons from the cabinet, the menu commands from the window.
  CabinetControls(QWidget& window, QWidget& cabinet);

  PictureButton* play(int i) const { return play_[static_cast<std::size_t>(i)]; }
  PictureButton* payline(int i) const { return payline_[static_cast<std::size_t>(i)]; }
  PictureButton* COINSIN() const { return COINSIN_; }
  PictureButton* notes() const { return notes_; }
  PictureButton* doublebutton() const { return doublebutton_; }
  PictureButton* autoplayon() const { return autoplayon_; }
  PictureButton* autoplayoff() const { return autoplayoff_; }
  PictureButton* takewin() const { return takewin_; }
  PictureButton* Btnreturn2game() const { return Btnreturn2game_; }
  PictureButton* betred() const { return betred_; }
  PictureButton* betblack() const { return betblack_; }
  PictureButton* suitbet(int i) const { return suitbet_[static_cast<std::size_t>(i)]; }
  PictureButton* cancelbet() const { return cancelbet_; }
  art::PictureBox* marker(int i) const { return lin_[static_cast<std::size_t>(i)]; }

  QAction* mnuplayer() const { return mnuplayer_; }
  QAction* mnuhistory() const { return mnuhistory_; }  // follows Options: open exactly when Options is
  QAction* mnuptble() const { return mnuptble_; }
  QAction* mnuabout() const { return mnuabout_; }
  QAction* Mnupaylines() const { return Mnupaylines_; }
  QAction* mnuexit() const { return mnuexit_; }
  // The menu commands that lead away from the game (exit stays).
  std::array<QAction*, 4> leavingMenus() const { return {Mnupaylines_, mnuplayer_, mnuabout_, mnuptble_}; }

  // The names a screen reader says for the play and lines buttons at `lines` lines.
  void nameBetButtons(int lines);
  // TAKE WIN's name, with the series' wins it takes.
  void nameTakeWin(std::int64_t win);
  // AUTOPLAY OFF's name, with the spins a limited run has left (-1: no limit).
  void nameAutoplayOff(int spinsLeft);

 private:
  std::array<PictureButton*, 7> play_{};
  std::array<PictureButton*, 6> payline_{};
  PictureButton* COINSIN_;
  PictureButton* notes_;
  PictureButton* doublebutton_;
  PictureButton* autoplayon_;
  PictureButton* autoplayoff_;
  PictureButton* takewin_;
  PictureButton* Btnreturn2game_;
  PictureButton* betred_;
  PictureButton* betblack_;
  std::array<PictureButton*, 5> suitbet_{};
  PictureButton* cancelbet_;
  std::array<art::PictureBox*, 27> lin_{};
  QAction* mnuplayer_;
  QAction* mnuhistory_;
  QAction* mnuptble_;
  QAction* mnuabout_;
  QAction* Mnupaylines_;
  QAction* mnuexit_;
};

}  // namespace murko
