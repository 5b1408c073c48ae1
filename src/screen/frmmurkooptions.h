#pragma once
// The options dialog `frmmurkooptions`: player slots, name entry, the player's statistics,
// sound, payout, reel speed, win counter, screen size and language. Controls under their names, no
// handlers; control arrays keep the game's indices (machine[1..6], sounds[1..2],
// Amtpayout[0..2], setspeed[0..4], wincounter[1..2]).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <functional>

#include "screen/cabinetlook.h"

class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;

namespace murko {

class FrmMurkoOptions : public CabinetDialog {
  Q_OBJECT
 public:
  explicit FrmMurkoOptions(QWidget* parent = nullptr);

  QGroupBox* Framemain = nullptr;
  std::array<QRadioButton*, 7> machine{};
  QLineEdit* player1 = nullptr;
  QLabel* lblplayername = nullptr;
  QLabel* lblcurrentplayer = nullptr;
  QLabel* lblgames = nullptr;
  QLabel* lblwager = nullptr;
  QLabel* lbltotalwon = nullptr;
  QLabel* lblwinlose = nullptr;
  QLabel* lblreturned = nullptr;
  QLabel* lblinvested = nullptr;
  QLabel* lblfreespins = nullptr;
  QPushButton* Btndeletedetails = nullptr;
  // The game's language: the desktop's or one of those the game speaks (filled by its handler),
  // and the note that a change is used from the next start.
  QGroupBox* Framelanguage = nullptr;
  QComboBox* cmblanguage = nullptr;
  QLabel* lbllanguagenote = nullptr;
  QGroupBox* soundonof = nullptr;
  std::array<QRadioButton*, 3> sounds{};
  QGroupBox* payout = nullptr;
  std::array<QRadioButton*, 3> Amtpayout{};
  QGroupBox* Framespeed = nullptr;
  std::array<QRadioButton*, 5> setspeed{};
  QLabel* fastslow = nullptr;
  QLabel* speedlab = nullptr;
  QGroupBox* Framecounter = nullptr;
  std::array<QRadioButton*, 3> wincounter{};
  QGroupBox* Framemotion = nullptr;
  QCheckBox* chkreducemotion = nullptr;
  QPushButton* btnokplayer = nullptr;
  QPushButton* cmdautoplay = nullptr;
  QGroupBox* Frame1 = nullptr;
  QPushButton* cmdlargescreen = nullptr;
  QPushButton* cmdorigonal = nullptr;
  QPushButton* cmdfullscreen = nullptr;
  QLabel* Text1 = nullptr;

  // The name box's key handler sees every key typed into it first; it may change the key,
  // and a key it sets to 0 never reaches the box.
  std::function<void(int& keyAscii)> onPlayer1KeyPress;

  // Selects an option button as the game does by program (the caller runs its click handler).
  static void select(QRadioButton* option);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QGroupBox* buildPlayerFrame();
  QVBoxLayout* buildPlayerEntry();
  QVBoxLayout* buildStatistics();
  QHBoxLayout* buildOptionsRow();
  QGroupBox* buildSound();
  QGroupBox* buildPayout();
  QGroupBox* buildSpeed();
  QGroupBox* buildCounter();
  QGroupBox* buildMotion();
  QHBoxLayout* buildBottomRow();
  QGroupBox* buildScreenSize();
  QGroupBox* buildLanguage();
};

}  // namespace murko
