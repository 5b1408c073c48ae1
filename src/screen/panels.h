#pragma once
// The small panels over the cabinet: the credit refusal (pannomoney), the series' panel and
// caption (panfreespins, spinsleft) and the autoplay badge (autoplayleft on AUTOPLAY OFF, and
// autoplaystop, the line that says why a run stopped by itself).
#include <QString>

class QLabel;
class QObject;
class QWidget;

namespace murko {

namespace art {
class PictureBox;
class PictureList;
}  // namespace art

class CreditPanel {
 public:
  explicit CreditPanel(QWidget& cabinet);
  // "Not enough credit !" over the reels, or taken away.
  void setShown(bool shown);
  // `watcher` hears the panel shown and hidden (a screen reader's announcement).
  void watch(QObject& watcher);
  bool is(const QObject* watched) const;

 private:
  QLabel* pannomoney_;
};

class SeriesPanel {
 public:
  explicit SeriesPanel(QWidget& cabinet);
  // The award's panel at one of its frames, above everything, or taken away.
  void showPanelFrame(const art::PictureList& list, int picture, int overlay);
  void hidePanel();
  // The series' caption (spinsleft), at its place in twips and in its own style.
  void placeCaption(int left, int top, int width, int height);
  void setCaptionStyle(const QString& sheet);
  void setCaption(const QString& text);
  void setCaptionShown(bool shown);

 private:
  art::PictureBox* panfreespins_;
  QLabel* spinsleft_;
};

class AutoplayBadge {
 public:
  explicit AutoplayBadge(QWidget& cabinet);
  // The spins a limited run has left, on AUTOPLAY OFF.
  void showSpinsLeft(bool shown, int spins);
  void hideSpinsLeft();
  // What the badge says to a screen reader: the spins left, -1 while it is not on show.
  int spinsLeft() const;
  // Why a run stopped by itself, on a line of its own; an empty reason takes the line away.
  void tellWhyStopped(const QString& reason);
  QString whyStopped() const;
  void watchWhyStopped(QObject& watcher);
  bool isWhyStopped(const QObject* watched) const;

 private:
  QLabel* autoplayleft_;
  QLabel* autoplaystop_;
};

}  // namespace murko
