#pragma once
// The pay-table window `murkopays`: the pay schedule drawn from the machine's own tables
// (line pays at the bet in force, scatter pays, the wild's rule, free spins, multipliers,
// the 25 paylines) and the exact return of the payout level and lines in force.
#include <QLabel>
#include <QPushButton>

#include <array>
#include <cstdint>
#include <functional>

#include "core/par.h"
#include "core/symbols.h"
#include "screen/cabinetlook.h"

namespace murko {

namespace art {
class Pictures;
}

// What the window shows beyond the fixed tables: the bet, the lines and the payout level in
// force, and the exact figures of that lines setting at that level.
struct PayTableSetting {
  std::int16_t betperline = 1;
  std::int16_t linesplayed = 25;
  std::int16_t machinepay = 5;
  par::SettingReport figures;
  QString keys;  // the help line: the game's keys
};

class MurkoPays : public CabinetDialog {
  Q_OBJECT
 public:
  explicit MurkoPays(const art::Pictures& art, QWidget* parent = nullptr);

  // The public set-up method: fills the window for the bet, lines and payout level in force.
  void setUp(const PayTableSetting& setting);
  const PayTableSetting& setting() const { return setting_; }

  // pays[symbol][run - 2]: the credits a run of 2..5 pays at the bet in force ("-" for none).
  std::array<std::array<QLabel*, 4>, kLineSymbolCount> pays{};
  std::array<QLabel*, 6> scatterpays{};  // by scattercount; 0 and 1 unused
  QLabel* lblbet = nullptr;
  QLabel* lblpayout = nullptr;  // what the payout level means, in plain words
  QLabel* lblreturn = nullptr;     // total return
  QLabel* lblbase = nullptr;       // base-game share
  QLabel* lblfreeshare = nullptr;  // free-spin share
  QLabel* lblhits = nullptr;       // hit frequency
  QLabel* lbltriggers = nullptr;   // free-spin frequency
  QLabel* lblkeys = nullptr;  // the help line of the game's keys
  QPushButton* cmdclose = nullptr;

 private:
  PayTableSetting setting_;
};

// A figure as the window prints it: a fraction as a percentage with two decimals.
QString percentText(double fraction);
// A frequency as "1 in N" with one decimal.
QString oneInText(double fraction);
// A symbol's and a payout level's name in the player's language.
QString symbolTitle(Symbol s);
QString payoutLevelTitle(int machinepay);

}  // namespace murko
