#pragma once
// A meter's figure: centred with a margin on either side, and drawn in a smaller font when the
// style's own would not fit, so every amount a Long can hold (and every caption) stays whole
// inside its window.
#include <QLabel>

#include <cstdint>

namespace murko {

// A meter's money figure: "$ " and the credits in dollars.
QString money(std::int64_t credits);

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
