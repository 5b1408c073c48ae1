/*
 * Builds the autoplay settings dialog and converts between its controls and an AutoplayLimits.
 * Radio buttons pick a spin count or no limit, two number fields hold a loss limit and a
 * single-win limit, and a check box sets the stop on free spins. setLimits fills the controls and
 * limits() reads them back; an empty field stands for 0 in both directions. OK is the default
 * button.
 */
#include "screen/autoplaysettings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QVBoxLayout>

namespace murko {

namespace {
// An empty field shows "no limit"; the validator accepts whole numbers from 0 to 2,000,000,000.
QLineEdit* amount(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setPlaceholderText(AutoplaySettings::tr("no limit"));
  edit->setValidator(new QIntValidator(0, 2'000'000'000, edit));
  edit->setMaximumWidth(140);
  return edit;
}

// Empty, non-numeric or 0 text all give 0: for example "" fails toInt, while "250" gives 250.
std::int32_t amountOf(const QLineEdit* edit) {
  bool ok = false;
  const int value = edit->text().toInt(&ok);
  return ok && value > 0 ? value : 0;
}
}  // namespace

AutoplaySettings::AutoplaySettings(QWidget* parent) : CabinetDialog(parent) {
  setObjectName("autoplaysettings");
  setWindowTitle(tr("Autoplay settings"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(24, 20, 24, 18);
  outer->setSpacing(12);
  auto* title = new QLabel(tr("AUTOPLAY SETTINGS"), this);
  title->setProperty("role", "title");
  title->setAlignment(Qt::AlignCenter);
  outer->addWidget(title);
  outer->addWidget(buildSpinCount());
  outer->addWidget(buildAmounts());
  stopfreespins = new QCheckBox(tr("Stop when free spins are won"), this);
  stopfreespins->setObjectName("stopfreespins");
  outer->addWidget(stopfreespins);
  auto* buttons = new QHBoxLayout;
  cmdok = new QPushButton(tr("OK"), this);
  cmdok->setObjectName("cmdok");
  cmdok->setDefault(true);
  cmdcancel = new QPushButton(tr("Cancel"), this);
  cmdcancel->setObjectName("cmdcancel");
  buttons->addStretch();
  buttons->addWidget(cmdok);
  buttons->addWidget(cmdcancel);
  outer->addLayout(buttons);
  // Fixes the dialog at its layout's size, so it cannot be resized.
  outer->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* AutoplaySettings::buildSpinCount() {
  auto* box = new QGroupBox(tr("Stop after"), this);
  box->setObjectName("framespins");
  auto* grid = new QGridLayout(box);
  // Four buttons per row: count i goes to row i / 4, column i % 4, so i = 5 lands in row 1, column
  // 1.
  for (std::size_t i = 0; i < kAutoplaySpinCounts.size(); ++i) {
    spincount[i] = new QRadioButton(tr("%n spins", nullptr, kAutoplaySpinCounts[i]), box);
    spincount[i]->setObjectName(QString("spincount(%1)").arg(i));
    grid->addWidget(spincount[i], static_cast<int>(i) / 4, static_cast<int>(i) % 4);
  }
  // spincount holds one more button than kAutoplaySpinCounts; the last one, No limit, spans two
  // columns from row 1, column 2.
  spincount.back() = new QRadioButton(tr("No limit"), box);
  spincount.back()->setObjectName(QString("spincount(%1)").arg(kAutoplaySpinCounts.size()));
  grid->addWidget(spincount.back(), 1, 2, 1, 2);
  return box;
}

QWidget* AutoplaySettings::buildAmounts() {
  auto* box = new QGroupBox(tr("Stop when"), this);
  box->setObjectName("frameamounts");
  auto* grid = new QGridLayout(box);
  losslimit = amount("losslimit", box);
  winlimit = amount("winlimit", box);
  losslimit->setAccessibleName(tr("Stop when the credit has fallen by"));
  winlimit->setAccessibleName(tr("Stop when one win reaches"));
  grid->addWidget(new QLabel(tr("the credit has fallen by"), box), 0, 0);
  grid->addWidget(losslimit, 0, 1);
  grid->addWidget(new QLabel(tr("one win reaches"), box), 1, 0);
  grid->addWidget(winlimit, 1, 1);
  return box;
}

void AutoplaySettings::setLimits(const AutoplayLimits& limits) {
  // No limit is checked first. Radio buttons sharing the group box are exclusive, so a matching
  // count below replaces it, and a spin count not in the list leaves No limit on.
  spincount.back()->setChecked(true);
  for (std::size_t i = 0; i < kAutoplaySpinCounts.size(); ++i)
    if (limits.spins == kAutoplaySpinCounts[i]) spincount[i]->setChecked(true);
  // A limit of 0 or less shows as an empty field, which amountOf reads back as 0.
  losslimit->setText(limits.lossLimit > 0 ? QString::number(limits.lossLimit) : QString());
  winlimit->setText(limits.winLimit > 0 ? QString::number(limits.winLimit) : QString());
  stopfreespins->setChecked(limits.stopOnFreeSpins);
}

AutoplayLimits AutoplaySettings::limits() const {
  AutoplayLimits limits;
  // With No limit checked, no count matches and spins keeps AutoplayLimits' default.
  for (std::size_t i = 0; i < kAutoplaySpinCounts.size(); ++i)
    if (spincount[i]->isChecked()) limits.spins = kAutoplaySpinCounts[i];
  limits.lossLimit = amountOf(losslimit);
  limits.winLimit = amountOf(winlimit);
  limits.stopOnFreeSpins = stopfreespins->isChecked();
  return limits;
}

}  // namespace murko
