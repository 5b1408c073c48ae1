#pragma once
// What the recall window draws: a spin's 5 x 3 window with the game's own symbol pictures,
// its paying lines, scatters and wilds; and what the player gained or lost over the games.
#include <QWidget>

#include <optional>
#include <vector>

#include "history/gamerecord.h"
#include "history/statistics.h"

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

// What the player gained or lost game by game, on an axis fitted to it with its line of no gain,
// and a mark under the games before which credit was bought.
class CreditChart : public QWidget {
 public:
  explicit CreditChart(QWidget* parent = nullptr);
  void setSeries(GainSeries series);
  const GainSeries& series() const { return series_; }
  QSize sizeHint() const override { return {560, 220}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  GainSeries series_;
  bool counted_ = false;
};

}  // namespace murko::history
