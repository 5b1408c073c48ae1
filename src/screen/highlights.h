#pragma once
// The cell highlights and the line layer over the reels: the cells flasher(1..15), the
// segments Lineflash(1..6) on the line layer, and the line markers lin(1..26) beside the reels.
#include <QColor>

#include <array>
#include <cstdint>

#include "screen/widgets.h"

class QWidget;

namespace murko {

namespace art {
class PictureBox;
class PictureList;
}  // namespace art

class Highlights {
 public:
  Highlights(QWidget& cabinet, LineLayer& layer, std::array<LineShape, 7>& shapes);

  // Every cell highlight hidden.
  void hideCells();
  // Every cell hidden and showing `number` of `list` again, as before a spin.
  void resetCells(const art::PictureList& list, int number);
  void setCellShown(int cell, bool shown);
  void setCellPicture(int cell, const art::PictureList& list, int number);
  void showCellPicture(int cell, const art::PictureList& list, int number);
  void showCellOverlay(int cell, const art::PictureList& list, int picture, int overlay);

  // No segment drawn over the reels (`redraw`: the layer is painted again now).
  void hideLines(bool redraw = true);
  // Draws a payline's segments in a colour, shown or not; `alone` hides the segments beyond its own.
  void drawLine(int line, QColor color, bool visible, bool alone = false);
  const LineShape& segment(int k) const { return shapes_[static_cast<std::size_t>(k)]; }

  void showMarkers();
  void setMarkerShown(int marker, bool shown);
  // Marker `marker` (1..26) shows picture `number` of `list`.
  void setMarkerPicture(int marker, const art::PictureList& list, int number);
  art::PictureBox* marker(int i) const { return lin_[static_cast<std::size_t>(i)]; }
  art::PictureBox* cell(int i) const { return flasher_[static_cast<std::size_t>(i)]; }

 private:
  std::array<art::PictureBox*, 16> flasher_{};
  std::array<art::PictureBox*, 27> lin_{};
  LineLayer& layer_;
  std::array<LineShape, 7>& shapes_;
};

}  // namespace murko
