#pragma once
// What the recall window draws: a spin's 5 x 3 window with the game's own symbol pictures,
// its paying lines, scatters and wilds; the credit over the player's games; and the figures
// of the statistics page.
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "history/gamerecord.h"
#include "history/historystore.h"

namespace murko::art {
class Pictures;
}

namespace murko::history {

class RecallReels : public QWidget {
 public:
  RecallReels(const art::Pictures& art, QWidget* parent = nullptr);
  void show(const SpinRecord* spin, int linesplayed);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const art::Pictures& art_;
  std::optional<SpinRecord> spin_;
  int lines_ = 0;
};

// The statistics page's figures, from every kept game of a player.
struct Figures {
  int games = 0;
  std::int64_t staked = 0;
  std::int64_t won = 0;
  double actualReturn = 0;
  std::optional<double> theoreticalReturn;
  std::optional<double> band;  // half the width of the 95% band around the theoretical return
  double hitFrequency = 0;
  int series = 0;
  std::int64_t biggestWin = 0;
  int longestRunWithoutWin = 0;
  std::vector<std::int64_t> credit;  // the credit after each game whose start is known
};

// The exact return of a lines setting at a payout level, as a fraction of the stake.
using ExactReturn = std::function<std::optional<double>(int linesplayed, int machinepay)>;
Figures figuresOf(const std::vector<GameSummary>& games, const ExactReturn& exact);
// The core's exact enumeration, counted once.
ExactReturn machineReturn();

class CreditChart : public QWidget {
 public:
  explicit CreditChart(QWidget* parent = nullptr);
  void setCredit(std::vector<std::int64_t> credit);
  QSize sizeHint() const override { return {560, 220}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::vector<std::int64_t> credit_;
};

}  // namespace murko::history
