#pragma once
// The meters across the cabinet's head: CREDIT (PANELBANK and Lblcredit), WIN (LABWIN and
// lblwin), LAST BET (LABLASTBET over lbllast), which a series turns into THIS WIN
// (LABTHISWIN over Lblcurrentwin).
#include <QString>

#include <cstdint>

class QLabel;
class QWidget;

namespace murko {

class Meters {
 public:
  // Takes the form's meters by their names.
  explicit Meters(QWidget& cabinet);

  // PANELBANK the credit as a whole number, Lblcredit as money.
  void showCredit(std::int32_t bank);
  // The WIN meter: LABWIN the amount as a whole number, lblwin as money.
  void showWin(std::int32_t amount);
  // The WIN meter's two lines as words ("Good Luck", "No Win") or blank.
  void showWinText(const QString& figure, const QString& money);
  void showLastBet(std::int32_t stake);
  // A series shows THIS WIN where LAST BET stood, and gives it back when it is taken.
  void showSeriesMeters(bool on);
  void showThisWin(const QString& text);

  // The figures a screen reader reads as meters, each with the money line it speaks for.
  QLabel* creditFigure() const { return PANELBANK_; }
  QLabel* creditMoney() const { return Lblcredit_; }
  QLabel* winFigure() const { return LABWIN_; }
  QLabel* winMoney() const { return lblwin_; }
  QLabel* lastBetFigure() const { return lbllast_; }
  QLabel* thisWinFigure() const { return Lblcurrentwin_; }

 private:
  QLabel* PANELBANK_;
  QLabel* Lblcredit_;
  QLabel* LABWIN_;
  QLabel* lblwin_;
  QLabel* LABLASTBET_;
  QLabel* lbllast_;
  QLabel* LABTHISWIN_;
  QLabel* Lblcurrentwin_;
};

}  // namespace murko
