#pragma once
// The five reel windows Picture1..Picture5 and the strips reel1..reel5 turning in them.
#include <QRect>

#include <array>
#include <cstdint>

class QWidget;

namespace murko {

class CabinetView;
class ReelStrip;

class Reels {
 public:
  Reels(QWidget& cabinet, CabinetView& view);

  // Reel `reel` (1..5) shows its strip from `twips` down.
  void setTopTwips(int reel, std::int32_t twips);
  const ReelStrip& strip(int reel) const { return *reel_[static_cast<std::size_t>(reel)]; }
  // The reel area and everything drawn over it, repainted now (an animation step).
  void repaint();
  // The reels in view, or taken away for the payline viewer.
  void setShown(bool shown);
  bool shown() const;
  // Reel `reel`'s window on the cabinet.
  QRect place(int reel) const;
  QRect area() const { return place(1).united(place(5)); }
  QWidget* window(int reel) const { return Picture_[static_cast<std::size_t>(reel)]; }

 private:
  std::array<QWidget*, 6> Picture_{};
  std::array<ReelStrip*, 6> reel_{};
  CabinetView& view_;
};

}  // namespace murko
