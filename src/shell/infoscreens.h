#pragma once
// The menu commands of the information screens: the pay table `murkopays` and the about box
// `aboutmurko`, each made fresh for each opening, the main window set aside meanwhile.
#include <functional>
#include <memory>

namespace murko {

class Game;
class MurkoPays;
class AboutMurko;
class CabinetDialog;
struct PayTableSetting;
template <class Window>
class WindowAhead;

class InfoScreens {
 public:
  explicit InfoScreens(Game& game);
  ~InfoScreens();

  void mnuptble_Click();
  void mnuabout_Click();

  // The open windows, or nullptr.
  MurkoPays* payTable() const { return pays_; }
  AboutMurko* about() const { return about_; }

  // The bet, lines and payout level in force with their exact figures.
  PayTableSetting settingInForce() const;

 private:
  Game& g;
  MurkoPays* pays_ = nullptr;
  AboutMurko* about_ = nullptr;
  std::unique_ptr<WindowAhead<MurkoPays>> paysAhead_;
  std::unique_ptr<WindowAhead<AboutMurko>> aboutAhead_;
};

}  // namespace murko
