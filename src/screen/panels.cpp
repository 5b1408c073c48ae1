/*
 * Wraps a few cabinet controls, each fetched once by its name in a constructor, so the rooms can
 * show, hide, caption and watch them without knowing the widgets. Each class keeps only raw
 * pointers to its labels or picture boxes, so the cabinet must be built before these are made and
 * outlive them.
 */
#include "screen/panels.h"

#include <QLabel>

#include "art/picturebox.h"
#include "screen/murkoscreen.h"
#include "screen/widgets.h"

namespace murko {

CreditPanel::CreditPanel(QWidget& cabinet) : pannomoney_(namedControl<QLabel>(cabinet, "pannomoney")) {}

void CreditPanel::setShown(bool shown) { pannomoney_->setVisible(shown); }
// Installs `watcher` as an event filter, so it sees the label's show and hide events before the
// label does.
void CreditPanel::watch(QObject& watcher) { pannomoney_->installEventFilter(&watcher); }
bool CreditPanel::is(const QObject* watched) const { return watched == pannomoney_; }

SeriesPanel::SeriesPanel(QWidget& cabinet)
    : panfreespins_(namedControl<art::PictureBox>(cabinet, "panfreespins")),
      spinsleft_(namedControl<QLabel>(cabinet, "spinsleft")) {}

void SeriesPanel::showPanelFrame(const art::PictureList& list, int picture, int overlay) {
  panfreespins_->setOverlay(list, picture, overlay);
  panfreespins_->show();
  // Raised above its siblings so the panel is drawn over the reels and other controls already on
  // the cabinet.
  panfreespins_->raise();
}

void SeriesPanel::hidePanel() { panfreespins_->hide(); }

void SeriesPanel::placeCaption(int left, int top, int width, int height) {
  MurkoScreen::placeTwips(spinsleft_, left, top, width, height);
}

void SeriesPanel::setCaptionStyle(const QString& sheet) { spinsleft_->setStyleSheet(sheet); }
void SeriesPanel::setCaption(const QString& text) { spinsleft_->setText(text); }
void SeriesPanel::setCaptionShown(bool shown) { spinsleft_->setVisible(shown); }

AutoplayBadge::AutoplayBadge(QWidget& cabinet)
    : autoplayleft_(namedControl<QLabel>(cabinet, "autoplayleft")),
      autoplaystop_(namedControl<QLabel>(cabinet, "autoplaystop")) {}

void AutoplayBadge::showSpinsLeft(bool shown, int spins) {
  autoplayleft_->setVisible(shown);
  // The text is set even when `shown` is false, so a hidden badge still holds the count, but
  // spinsLeft reports -1 for it.
  autoplayleft_->setText(QString::number(spins));
}

void AutoplayBadge::hideSpinsLeft() { autoplayleft_->hide(); }

int AutoplayBadge::spinsLeft() const {
  // Visibility is judged against the parent, so the label counts as on show even while the window
  // itself is hidden. Shown with text "7" gives 7, hidden gives -1.
  return autoplayleft_->isVisibleTo(autoplayleft_->parentWidget()) ? autoplayleft_->text().toInt() : -1;
}

void AutoplayBadge::tellWhyStopped(const QString& reason) {
  // An empty reason only hides the line and keeps its old text, so whyStopped still returns the
  // last reason afterwards.
  if (reason.isEmpty()) return autoplaystop_->hide();
  autoplaystop_->setText(reason);
  autoplaystop_->show();
  autoplaystop_->raise();
}

QString AutoplayBadge::whyStopped() const { return autoplaystop_->text(); }
void AutoplayBadge::watchWhyStopped(QObject& watcher) { autoplaystop_->installEventFilter(&watcher); }
bool AutoplayBadge::isWhyStopped(const QObject* watched) const { return watched == autoplaystop_; }

}  // namespace murko
