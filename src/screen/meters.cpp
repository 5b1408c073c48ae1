/*
 * Keeps the cabinet's eight meter labels, looked up once under the object names the screen gave
 * them, and writes the game's numbers into them; later calls only set text or visibility. A series
 * does not move labels: it hides the LAST BET pair and shows the THIS WIN pair, which stand in the
 * same place.
 */
#include "screen/meters.h"

#include <QLabel>

#include "screen/meterlabel.h"
#include "screen/widgets.h"

namespace murko {

Meters::Meters(QWidget& cabinet)
    : PANELBANK_(namedControl<QLabel>(cabinet, "PANELBANK")),
      Lblcredit_(namedControl<QLabel>(cabinet, "Lblcredit")),
      LABWIN_(namedControl<QLabel>(cabinet, "LABWIN")),
      lblwin_(namedControl<QLabel>(cabinet, "lblwin")),
      LABLASTBET_(namedControl<QLabel>(cabinet, "LABLASTBET")),
      lbllast_(namedControl<QLabel>(cabinet, "lbllast")),
      LABTHISWIN_(namedControl<QLabel>(cabinet, "LABTHISWIN")),
      Lblcurrentwin_(namedControl<QLabel>(cabinet, "Lblcurrentwin")) {}

void Meters::showCredit(std::int32_t bank) {
  PANELBANK_->setText(QString::number(bank));
  Lblcredit_->setText(money(bank));
}

// The figure and its money line always change together, through showWinText.
void Meters::showWin(std::int32_t amount) { showWinText(QString::number(amount), money(amount)); }

void Meters::showWinText(const QString& figure, const QString& moneyLine) {
  LABWIN_->setText(figure);
  lblwin_->setText(moneyLine);
}

void Meters::showLastBet(std::int32_t stake) { lbllast_->setText(QString::number(stake)); }

// Exactly one of the two caption-and-figure pairs shows at a time.
void Meters::showSeriesMeters(bool on) {
  LABLASTBET_->setVisible(!on);
  lbllast_->setVisible(!on);
  LABTHISWIN_->setVisible(on);
  Lblcurrentwin_->setVisible(on);
}

void Meters::showThisWin(const QString& text) { Lblcurrentwin_->setText(text); }

}  // namespace murko
