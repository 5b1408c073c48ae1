#pragma once
// The History window: recall of the player's last ten games, spin by spin and card by card,
// under a RECALL banner (Left and Right step, Escape closes), and a statistics page.
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <array>
#include <functional>
#include <vector>

#include "history/gamerecord.h"
#include "history/recalldrawing.h"
#include "history/statistics.h"
#include "screen/cabinetlook.h"

namespace murko::art {
class Pictures;
}

namespace murko::history {

class RecallWindow : public CabinetDialog {
  Q_OBJECT
 public:
  // `games` newest first. The statistics page waits for its figures, counted elsewhere.
  RecallWindow(const art::Pictures& art, std::vector<GameRecord> games, QString player, QWidget* parent = nullptr);

  // A step is one spin of one game; they run from the oldest game's paid spin to the newest
  // game's last free spin. The window opens on the newest game's paid spin.
  void stepBack();     // Left: earlier in time
  void stepForward();  // Right: later in time
  int stepCount() const { return static_cast<int>(steps_.size()); }
  int currentStep() const { return step_; }
  const GameRecord* currentGame() const;
  const SpinRecord* currentSpin() const;
  void showStatistics(bool on);
  bool statisticsShown() const;
  // The statistics page's figures and chart, once counted; until then the page says so.
  void showFigures(const Figures& figures, GainSeries series);
  bool figuresShown() const { return figuresShown_; }

  // Save as CSV...: the file is asked for, then written by `exportTo`.
  std::function<void()> onSaveCsv;
  // Once, after the window's first frame is drawn: the time to start counting the figures.
  std::function<void()> onFirstFrame;

  QLabel* lblbanner = nullptr;
  QLabel* lblgame = nullptr;
  QLabel* lbltime = nullptr;
  QLabel* lblstep = nullptr;
  QLabel* lblbet = nullptr;
  QLabel* lbllines = nullptr;
  QLabel* lblstake = nullptr;
  QLabel* lblcreditbefore = nullptr;
  QLabel* lblcreditafter = nullptr;
  QLabel* lblwin = nullptr;
  QLabel* lblspinwin = nullptr;
  QLabel* lblwins = nullptr;
  QLabel* lblgamble = nullptr;
  QWidget* gamblecards = nullptr;
  RecallReels* reels = nullptr;
  CreditChart* chart = nullptr;
  // Staked / won, your return, the machine's, the band, hits, series, biggest win, longest run.
  static constexpr int kFigureCount = 8;
  std::array<QLabel*, kFigureCount> figures{};
  QLabel* lblverdict = nullptr;
  QLabel* lblmeaning = nullptr;
  QPushButton* cmdolder = nullptr;
  QPushButton* cmdnewer = nullptr;
  QPushButton* cmdstatistics = nullptr;
  QPushButton* cmdsave = nullptr;
  QPushButton* cmdclose = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildRecall();
  QWidget* buildStatistics();
  void showStep();

  const art::Pictures& art_;
  std::vector<GameRecord> games_;
  QString player_;
  bool figuresShown_ = false;
  bool framed_ = false;
  QString figuresNote_;
  struct Step {
    int game;  // index in games_
    int spin;
  };
  std::vector<Step> steps_;
  int step_ = -1;
  QStackedWidget* pages_ = nullptr;
};

}  // namespace murko::history
