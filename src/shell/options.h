#pragma once
// The Options menu command and the handlers of the options dialog `frmmurkooptions`:
// choosing, naming and clearing a player, the statistics, and the sound, payout, reel
// speed, win counter, screen-size and language settings. The dialog is made fresh for each opening.
#include <QCoreApplication>
#include <QString>

#include <memory>

#include "host/host.h"

namespace murko {

class Game;
class FrmMurkoOptions;
class AutoplayOptions;
// (Unnamed: Qt's lupdate reads a named `class` parameter as a class of its own.)
template <typename>
class WindowAhead;

class Options {
  Q_DECLARE_TR_FUNCTIONS(murko::Options)

 public:
  Options(Game& game, AutoplayOptions& autoplayOptions);
  ~Options();

  void mnuplayer_Click();
  // The dialog's handlers; option handlers take the index of the option clicked.
  void Form_Load();
  void Form_QueryUnload();
  void machine_Click(int Index);
  void player1_KeyPress(int& KeyAscii);
  void cmblanguage_Click(int Index);
  void Btndeletedetails_Click();
  void btnokplayer_Click();
  void sounds_Click(int Index);
  void Amtpayout_Click(int Index);
  void setspeed_Click(int Index);
  void wincounter_Click(int Index);
  void chkreducemotion_Click(bool on);
  void cmdlargescreen_Click();
  void cmdorigonal_Click();
  void cmdfullscreen_Click();

  // The open dialog, or nullptr.
  FrmMurkoOptions* dialog() const { return dialog_; }

 private:
  // Tells the display cannot switch; the dialog closes once it is answered.
  void tellCannotSwitch();
  // Deletes the player's details when the player said Yes; the dialog closes either way.
  void deleteDetailsAnswered(MessageAnswer answer);
  enum class Moment { Opening, SlotChange };
  void connectControls();
  void showStatistics(Moment moment);
  void selectWinCounterAndSpeed();
  void showLanguages();
  void closeDialog();
  void forgetPendingWin();
  QString playerInCapitals() const;
  Game& g;
  AutoplayOptions& autoplayOptions_;
  FrmMurkoOptions* dialog_ = nullptr;
  std::unique_ptr<WindowAhead<FrmMurkoOptions>> ahead_;
};

// "Returned To Player": total / wager x 100 rounded down to a whole number; wager must not be 0.
long long returnedPercent(long long total, long long wager);

}  // namespace murko
