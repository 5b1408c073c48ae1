#include "screen/cabinetcontrols.h"

#include <QAction>

#include "art/picturebox.h"
#include "core/tables.h"
#include "screen/spokennames.h"
#include "screen/widgets.h"

namespace murko {

namespace {
// Each change of a name is sent to a screen reader: a name is set only when it changes.
void name(QWidget* w, const QString& text) {
  if (w->accessibleName() != text) w->setAccessibleName(text);
}
}  // namespace

CabinetControls::CabinetControls(QWidget& window, QWidget& cabinet)
    : COINSIN_(namedControl<PictureButton>(cabinet, "COINSIN")),
      notes_(namedControl<PictureButton>(cabinet, "notes")),
      doublebutton_(namedControl<PictureButton>(cabinet, "doublebutton")),
      autoplayon_(namedControl<PictureButton>(cabinet, "autoplayon")),
      autoplayoff_(namedControl<PictureButton>(cabinet, "autoplayoff")),
      takewin_(namedControl<PictureButton>(cabinet, "takewin")),
      Btnreturn2game_(namedControl<PictureButton>(cabinet, "Btnreturn2game")),
      betred_(namedControl<PictureButton>(cabinet, "betred")),
      betblack_(namedControl<PictureButton>(cabinet, "betblack")),
      cancelbet_(namedControl<PictureButton>(cabinet, "cancelbet")),
      mnuplayer_(namedControl<QAction>(window, "mnuplayer")),
      mnuhistory_(namedControl<QAction>(window, "mnuhistory")),
      mnuptble_(namedControl<QAction>(window, "mnuptble")),
      mnuabout_(namedControl<QAction>(window, "mnuabout")),
      Mnupaylines_(namedControl<QAction>(window, "Mnupaylines")),
      mnuexit_(namedControl<QAction>(window, "mnuexit")) {
  for (std::size_t i = 1; i <= 6; ++i) play_[i] = namedControl<PictureButton>(cabinet, QString("play(%1)").arg(i));
  for (std::size_t i = 1; i <= 5; ++i)
    payline_[i] = namedControl<PictureButton>(cabinet, QString("payline(%1)").arg(i));
  for (std::size_t i = 1; i <= 4; ++i)
    suitbet_[i] = namedControl<PictureButton>(cabinet, QString("suitbet(%1)").arg(i));
  for (std::size_t i = 1; i <= 26; ++i) lin_[i] = namedControl<art::PictureBox>(cabinet, QString("lin(%1)").arg(i));
}

void CabinetControls::nameBetButtons(int lines) {
  for (int i = 1; i <= 6; ++i) name(play(i), playButtonName(kBetPerLine[static_cast<std::size_t>(i - 1)], lines));
  for (int i = 1; i <= 5; ++i) {
    const int choice = kLinesPlayed[static_cast<std::size_t>(i - 1)];
    name(payline(i), linesButtonName(choice, choice == lines));
  }
}

void CabinetControls::nameTakeWin(std::int64_t win) { takewin_->setAccessibleName(takeWinName(win)); }

void CabinetControls::nameAutoplayOff(int spinsLeft) { name(autoplayoff_, autoplayOffName(spinsLeft)); }

}  // namespace murko
