#include "screen/highlights.h"

#include "art/picturebox.h"
#include "core/tables.h"
#include "screen/paylinedrawing.h"

namespace murko {

Highlights::Highlights(QWidget& cabinet, LineLayer& layer, std::array<LineShape, 7>& shapes)
    : layer_(layer), shapes_(shapes) {
  for (int cell = 1; cell <= kCells; ++cell)
    flasher_[static_cast<std::size_t>(cell)] = namedControl<art::PictureBox>(cabinet, QString("flasher(%1)").arg(cell));
  for (int i = 1; i <= 26; ++i)
    lin_[static_cast<std::size_t>(i)] = namedControl<art::PictureBox>(cabinet, QString("lin(%1)").arg(i));
}

void Highlights::hideCells() {
  for (int cell = 1; cell <= kCells; ++cell) flasher_[static_cast<std::size_t>(cell)]->hide();
}

void Highlights::resetCells(const art::PictureList& list, int number) {
  for (int cell = 1; cell <= kCells; ++cell) {
    flasher_[static_cast<std::size_t>(cell)]->hide();
    flasher_[static_cast<std::size_t>(cell)]->setPicture(list, number);
  }
}

void Highlights::setCellShown(int cell, bool shown) { flasher_[static_cast<std::size_t>(cell)]->setVisible(shown); }

void Highlights::setCellPicture(int cell, const art::PictureList& list, int number) {
  flasher_[static_cast<std::size_t>(cell)]->setPicture(list, number);
}

void Highlights::showCellPicture(int cell, const art::PictureList& list, int number) {
  flasher_[static_cast<std::size_t>(cell)]->setPicture(list, number);
  flasher_[static_cast<std::size_t>(cell)]->show();
}

void Highlights::showCellOverlay(int cell, const art::PictureList& list, int picture, int overlay) {
  flasher_[static_cast<std::size_t>(cell)]->show();
  flasher_[static_cast<std::size_t>(cell)]->setOverlay(list, picture, overlay);
}

void Highlights::hideLines(bool redraw) {
  for (int k = 1; k <= 6; ++k) shapes_[static_cast<std::size_t>(k)].visible = false;
  if (redraw) layer_.refresh();
}

void Highlights::drawLine(int line, QColor color, bool visible, bool alone) {
  const PaylineDrawing& drawing = kPaylineDrawing[line - 1];
  for (int k = 1; k <= 6; ++k) {
    LineShape& shape = shapes_[static_cast<std::size_t>(k)];
    if (k <= drawing.segments) {
      const Segment& e = drawing.ends[k - 1];
      shape.setEnds(e.X1, e.Y1, e.X2, e.Y2);
      shape.color = color;
      shape.pattern = paylinePattern(line);
      shape.visible = visible;
    } else if (alone) {
      shape.visible = false;
    }
  }
  layer_.setNumber(line);
  layer_.refresh();
}

void Highlights::showMarkers() {
  for (int i = 1; i <= 26; ++i) lin_[static_cast<std::size_t>(i)]->show();
}

void Highlights::setMarkerShown(int marker, bool shown) { lin_[static_cast<std::size_t>(marker)]->setVisible(shown); }

void Highlights::setMarkerPicture(int marker, const art::PictureList& list, int number) {
  lin_[static_cast<std::size_t>(marker)]->setPicture(list, number);
}

}  // namespace murko
