/*
 * Holds the five reel windows and their strips in 1-based arrays whose slot 0 stays empty,
 * matching the game's numbering.
 */
#include "screen/reels.h"

#include "screen/cabinetview.h"
#include "screen/widgets.h"

namespace murko {

Reels::Reels(QWidget& cabinet, CabinetView& view) : view_(view) {
  for (std::size_t r = 1; r <= 5; ++r) {
    // Each strip is looked up inside its own window, not on the whole cabinet.
    Picture_[r] = namedControl<QWidget>(cabinet, QString("Picture%1").arg(r));
    reel_[r] = namedControl<ReelStrip>(*Picture_[r], QString("reel%1").arg(r));
  }
}

void Reels::setTopTwips(int reel, std::int32_t twips) { reel_[static_cast<std::size_t>(reel)]->setTopTwips(twips); }

void Reels::repaint() { view_.repaintNow(area()); }

void Reels::setShown(bool shown) {
  for (std::size_t r = 1; r <= 5; ++r) {
    reel_[r]->setVisible(shown);
    Picture_[r]->setVisible(shown);
  }
}

// Only window 1 is asked, since setShown always changes all five together.
bool Reels::shown() const { return Picture_[1]->isVisible(); }

QRect Reels::place(int reel) const { return Picture_[static_cast<std::size_t>(reel)]->geometry(); }

}  // namespace murko
