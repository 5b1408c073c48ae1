#pragma once
// What the recall window draws: a spin's 5 x 3 window with the game's own symbol pictures,
// its paying lines, scatters and wilds; and the credit over the player's games.
#include <QWidget>

#include <optional>
#include <vector>

#include "history/gamerecord.h"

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
