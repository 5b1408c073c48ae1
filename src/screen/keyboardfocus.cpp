#include "screen/keyboardfocus.h"

#include <QWidget>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "art/picturebox.h"
#include "screen/cabinetcontrols.h"
#include "screen/widgets.h"

namespace murko {

namespace {
bool takesFocus(const QWidget* w) { return w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus); }
int centreX(const QWidget* w, const QWidget* cabinet) { return w->mapTo(cabinet, w->rect().center()).x(); }
// Through the view the focus reaches a control in two steps (the view's item, then the control);
// where the cabinet held none, the item may first hand it to the control it had before.
void giveFocus(QWidget* control, Qt::FocusReason reason) {
  control->setFocus(reason);
  if (control->window()->focusWidget() != control) control->setFocus(reason);
}
}  // namespace

KeyboardFocus::KeyboardFocus(QWidget& cabinet, CabinetControls& controls) : cabinet_(cabinet), controls_(controls) {
  QWidget* previous = nullptr;
  for (const auto& row : rows())
    for (QWidget* w : row) {
      if (previous) QWidget::setTabOrder(previous, w);
      previous = w;
    }
  ring_ = new FocusRing(&cabinet_);
}

std::vector<std::vector<QWidget*>> KeyboardFocus::rows() const {
  const CabinetControls& c = controls_;
  std::vector<std::vector<QWidget*>> rows;
  rows.push_back({c.betred(), c.betblack()});
  rows.push_back({c.suitbet(1), c.suitbet(2), c.suitbet(3), c.suitbet(4)});
  rows.push_back({c.cancelbet()});
  rows.emplace_back();
  for (int i = 1; i <= 26; ++i) rows.back().push_back(c.marker(i));
  rows.push_back({c.payline(1), c.payline(2), c.payline(3), c.payline(4), c.payline(5), c.COINSIN(), c.notes(),
                  c.doublebutton(), c.takewin(), c.autoplayon(), c.autoplayoff()});
  rows.push_back({c.play(1), c.play(2), c.play(3), c.play(4), c.play(5), c.play(6), c.Btnreturn2game()});
  return rows;
}

bool KeyboardFocus::move(int arrowKey) {
  const auto rows = this->rows();
  QWidget* current = cabinet_.focusWidget();
  std::size_t row = rows.size(), at = 0;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t i = 0; i < rows[r].size(); ++i)
      if (rows[r][i] == current) row = r, at = i;
  QWidget* next = nullptr;
  const auto along = [&](const std::vector<QWidget*>& line, std::size_t from, int step) -> QWidget* {
    const auto n = static_cast<long>(line.size());
    for (long k = 1; k < n; ++k) {
      QWidget* w = line[static_cast<std::size_t>(((static_cast<long>(from) + step * k) % n + n) % n)];
      if (takesFocus(w)) return w;
    }
    return nullptr;
  };
  const bool across = arrowKey == Qt::Key_Left || arrowKey == Qt::Key_Right;
  const int step = arrowKey == Qt::Key_Left || arrowKey == Qt::Key_Up ? -1 : 1;
  const bool markers = row < rows.size() && rows[row].front() == controls_.marker(1);
  if (row == rows.size()) {  // nothing of the cabinet has the focus yet: the first (or last) lit control
    for (const auto& line : rows)
      for (QWidget* w : line)
        if (takesFocus(w) && (!next || step < 0)) next = w;
  } else if (across || markers) {
    next = along(rows[row], at, step);  // the markers go by number, up and down as along
  } else {
    // The nearest lit control of the next row that has one.
    for (long r = static_cast<long>(row) + step; !next && r >= 0 && r < static_cast<long>(rows.size()); r += step) {
      int best = INT_MAX;
      for (QWidget* w : rows[static_cast<std::size_t>(r)])
        if (takesFocus(w) && std::abs(centreX(w, &cabinet_) - centreX(current, &cabinet_)) < best) {
          best = std::abs(centreX(w, &cabinet_) - centreX(current, &cabinet_));
          next = w;
        }
    }
  }
  if (!next) return false;
  lastFocus_ = next;
  giveFocus(next, Qt::TabFocusReason);
  return true;
}

void KeyboardFocus::tab(bool forward) {
  std::vector<QWidget*> order;
  for (const auto& row : rows())
    for (QWidget* w : row)
      if (takesFocus(w)) order.push_back(w);
  if (order.empty()) return;
  const auto at = std::find(order.begin(), order.end(), cabinet_.focusWidget());
  const auto n = static_cast<long>(order.size());
  long next = forward ? 0 : n - 1;  // the first Tab into the cabinet
  if (at != order.end()) next = ((at - order.begin()) + (forward ? 1 : -1) + n) % n;
  // What the keyboard chose, kept apart from where Qt moves the focus as the controls go dark.
  lastFocus_ = order[static_cast<std::size_t>(next)];
  giveFocus(lastFocus_, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void KeyboardFocus::arrived(QWidget* control, Qt::FocusReason reason) {
  // Only the keys set the ring going: Qt hands the focus on with Tab's reason too, as it moves
  // it off a control a spin darkens.
  if (reason == Qt::MouseFocusReason) keyboardFocus_ = false;
  ring_->follow(keyboardFocus_ ? control : nullptr);
}

void KeyboardFocus::mousePressed() {
  if (!keyboardFocus_) return;
  keyboardFocus_ = false;  // the mouse is back: no ring until the keyboard moves the focus again
  ring_->follow(nullptr);
}

void KeyboardFocus::keep() {
  if (!keyboardFocus_) return;
  QWidget* current = cabinet_.focusWidget();
  if (takesFocus(lastFocus_) && current != lastFocus_) return giveFocus(lastFocus_, Qt::OtherFocusReason);
  if (takesFocus(current)) {
    ring_->follow(current);  // it may have moved or come back into view
    return;
  }
  // What the keyboard had is gone (the viewer hides the buttons): the first lit control in reading order.
  for (const auto& row : rows())
    for (QWidget* w : row)
      if (takesFocus(w)) return giveFocus(w, Qt::OtherFocusReason);
  ring_->follow(nullptr);
}

}  // namespace murko
