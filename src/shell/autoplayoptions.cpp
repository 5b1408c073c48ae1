#include "shell/autoplayoptions.h"

#include <QPointer>

#include "core/series.h"
#include "game/game.h"
#include "screen/autoplaysettings.h"
#include "screen/cabinetcontrols.h"
#include "screen/murkoscreen.h"
#include "screen/widgets.h"
#include "shell/windowahead.h"

namespace murko {

AutoplayOptions::AutoplayOptions(Game& game)
    : g(game), ahead_(std::make_unique<WindowAhead<AutoplaySettings>>(game, [] { return new AutoplaySettings; })) {
  MurkoScreen& s = *g.screen;
  QObject::connect(s.controls().autoplayon(), &QWidget::customContextMenuRequested,
                   [this] { autoplayon_ContextMenu(); });
}

AutoplayOptions::~AutoplayOptions() { delete dialog_; }

void AutoplayOptions::autoplayon_ContextMenu() {
  // Only where AUTOPLAY ON itself could be pressed: not in a spin, a series or a gamble.
  if (dialog_ || !g.mode.mayOpen(Door::AutoplaySettings)) return;
  g.sound(122);
  open(*g.screen);
}

void AutoplayOptions::cmdautoplay_Click(QWidget& options) {
  if (dialog_) return;
  g.sound(122);
  open(options);
}

void AutoplayOptions::open(QWidget& over) {
  dialog_ = ahead_->take();
  AutoplaySettings& d = *dialog_;
  d.setLimits(g.m.autoplaylimits());
  QObject::connect(d.cmdok, &QAbstractButton::clicked, [this] { cmdok_Click(); });
  QObject::connect(d.cmdcancel, &QAbstractButton::clicked, [this] { cmdcancel_Click(); });
  g.present(d, [this] { dialog_ = nullptr; }, &over);
}

void AutoplayOptions::cmdok_Click() {
  if (!dialog_) return;
  g.m.setAutoplayLimits(dialog_->limits());
  g.savePlayer();
  dialog_->close();
}

void AutoplayOptions::cmdcancel_Click() {
  if (dialog_) dialog_->close();
}

}  // namespace murko
