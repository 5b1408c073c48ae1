#pragma once
// A meter's figure: centred with a margin on either side, and drawn in a smaller font when the
// style's own would not fit, so every amount a Long can hold (and every caption) stays whole
// inside its window.
#include <QLabel>

#include <cstdint>
#include <utility>

namespace murko {

// A meter's money figure: "$ " and the credits in dollars.
QString money(std::int64_t credits);

// A statistic of the options dialog: its text stays the game's own, runs of blanks and all, but
// it is drawn as a caption on the left and its figure in a column on the right, a percentage
// with its sign after the number, so the figures of all the statistics line up.
class StatisticLabel : public QLabel {
  Q_OBJECT
 public:
  explicit StatisticLabel(QWidget* parent = nullptr) : QLabel(parent) {}
  // The caption and the figure as drawn.
  static std::pair<QString, QString> parts(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class MeterLabel : public QLabel {
  Q_OBJECT
 public:
  static constexpr int kMargin = 6;  // pixels kept clear at the left and the right

  explicit MeterLabel(QWidget* parent = nullptr) : QLabel(parent) {}
  // The font the text is drawn in now: the style's, or smaller where that is too wide.
  QFont fittedFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace murko
