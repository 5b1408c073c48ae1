#pragma once
// The "Autoplay settings" window: the limits a run of autoplay stops at. A form: controls under
// their names, no handlers.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "core/autoplaylimits.h"
#include "screen/cabinetlook.h"

namespace murko {

class AutoplaySettings : public CabinetDialog {
  Q_OBJECT
 public:
  explicit AutoplaySettings(QWidget* parent = nullptr);

  // The limits shown, and read back as the player set them (an empty amount is no limit).
  void setLimits(const AutoplayLimits& limits);
  AutoplayLimits limits() const;

  // spincount[0..5]: 10 .. 500 spins; spincount[6]: no limit.
  std::array<QRadioButton*, kAutoplaySpinCounts.size() + 1> spincount{};
  QLineEdit* losslimit = nullptr;
  QLineEdit* winlimit = nullptr;
  QCheckBox* stopfreespins = nullptr;
  QPushButton* cmdok = nullptr;
  QPushButton* cmdcancel = nullptr;

 private:
  QWidget* buildSpinCount();
  QWidget* buildAmounts();
};

}  // namespace murko
