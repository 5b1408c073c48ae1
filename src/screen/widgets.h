#pragma once
// The game screen's own kinds of control: picture buttons, the reel windows with their
// strips, and the straight-line shapes drawn over the reels.
#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

#include "art/picturelist.h"

namespace murko {

// The form's control named `name` on `parent`: each part of the screen takes its controls by name.
template <typename T>
T* namedControl(const QObject& parent, const QString& name) {
  T* found = parent.findChild<T*>(name);
  Q_ASSERT(found);
  return found;
}

inline constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// A button drawn from pictures: normal, pressed and disabled. Enter presses it when it has the
// keyboard's focus; the space bar belongs to the game screen.
class PictureButton : public QAbstractButton {
  Q_OBJECT
 public:
  struct Faces {
    QPixmap normal, pressed, disabled;
  };
  explicit PictureButton(QWidget* parent = nullptr);
  void setFaces(Faces faces);
  // Faces taken from `source` now and again on refreshFaces(), after the pictures were
  // rendered at another size.
  void setFaceSource(std::function<Faces()> source);
  void refreshFaces();
  // Picture `number` of `list` as every face (a card tile: nothing to press).
  void setPicture(const art::PictureList& list, int number);
  // A tile that is pressed (a suit to bet on) shows dark while it cannot be, as the faced buttons do.
  void setDimWhenDisabled(bool on) { dimWhenDisabled_ = on; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;

 private:
  Faces faces_;
  std::function<Faces()> source_;
  bool hover_ = false;
  bool dimWhenDisabled_ = false;
};

// A reel's strip (`reel1`..`reel5`) inside its window (`Picture1`..`Picture5`), positioned in
// twips as the game moves it. It draws the symbols the window shows from the symbol pictures,
// so no picture of the whole strip is kept at any size.
class ReelStrip : public QWidget {
  Q_OBJECT
 public:
  // `symbols`: the twelve symbol pictures in the order of Symbol; `reel` 1..5.
  ReelStrip(QWidget* window, const art::PictureList& symbols, int reel);
  void setTopTwips(std::int32_t twips);
  std::int32_t topTwips() const { return top_; }
  int reelNumber() const { return reel_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  art::PictureList symbols_;
  int reel_;
  std::int32_t top_ = 0;
};

// One of the straight-line shapes `Lineflash(1..6)`: end points in twips, a colour, visibility.
struct LineShape {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  QColor color;
  int pattern = 0;  // the payline's pattern (kPaylineDashes)
  bool visible = false;
  void setEnds(int x1, int y1, int x2, int y2) {
    X1 = x1;
    Y1 = y1;
    X2 = x2;
    Y2 = y2;
  }
};

// The keyboard's focus on the cabinet: an ember glow around the control that has it, painted on
// the cabinet so it scales with it. Shown only while the keyboard moves the focus.
class FocusRing : public QWidget {
  Q_OBJECT
 public:
  explicit FocusRing(QWidget* cabinet);
  // Around `control` (on the cabinet, at any depth), or hidden for none.
  void follow(QWidget* control);
  QWidget* following() const { return control_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QWidget* control_ = nullptr;
};

// Paints the visible line shapes over the reels; mouse events pass through it.
class LineLayer : public QWidget {
  Q_OBJECT
 public:
  explicit LineLayer(QWidget* parent, std::array<LineShape, 7>& shapes);
  // Repaint after the shapes changed; hides itself when no shape is visible.
  void refresh();
  // The number of the line the shapes draw, shown on it where it crosses the middle reel; 0 for none.
  void setNumber(int line) { number_ = line; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::array<LineShape, 7>& shapes_;
  int number_ = 0;
};

}  // namespace murko
