#include "shell/autoplayoptions.h"

#include <QPointer>

#include "core/series.h"
#include "game/game.h"
#include "screen/autoplaysettings.h"
#include "screen/murkoscreen.h"

namespace murko {

AutoplayOptions::AutoplayOptions(Game& game) : g(game) {
  MurkoScreen& s = *g.screen;
  QObject::connect(s.autoplayon, &QWidget::customContextMenuRequested, [this] { autoplayon_ContextMenu(); });
}

AutoplayOptions::~AutoplayOptions() { delete dialog_; }

void AutoplayOptions::autoplayon_ContextMenu() {
  MurkoScreen& s = *g.screen;
  // Only where AUTOPLAY ON itself could be pressed: not in a spin, a series or a gamble.
  if (dialog_ || !s.autoplayon->isEnabled() || s.autoplayon->isHidden() || !s.isEnabled() ||
      g.play->spinRunning() || seriesOwed(g.m) || g.gamble->gambleOpen() || g.m.autoplay != 0)
    return;
  g.sound(122);
  s.setEnabled(false);  // the main window set aside while the window is open
  open(s, [this] {
    MurkoScreen& screen = *g.screen;
    screen.setEnabled(true);
    screen.activateWindow();
  });
}

void AutoplayOptions::cmdautoplay_Click(QWidget& options) {
  if (dialog_) return;
  g.sound(122);
  // Options may be gone by the time this window closes (it is deleted once closed).
  open(options, [alive = QPointer<QWidget>(&options)] {
    if (alive) alive->activateWindow();
  });
}

void AutoplayOptions::open(QWidget& over, std::function<void()> afterClose) {
  dialog_ = new AutoplaySettings;
  AutoplaySettings& d = *dialog_;
  d.setWindowIcon(g.screen->windowIcon());
  d.setWindowModality(Qt::ApplicationModal);
  d.setLimits(g.m.autoplaylimits);
  QObject::connect(d.cmdok, &QAbstractButton::clicked, [this] { cmdok_Click(); });
  QObject::connect(d.cmdcancel, &QAbstractButton::clicked, [this] { cmdcancel_Click(); });
  d.onClose = [this, afterClose] {
    dialog_->hide();
    dialog_->deleteLater();
    dialog_ = nullptr;
    afterClose();
  };
  placeOver(d, over, g.host.availableScreenArea());
  d.show();
}

void AutoplayOptions::cmdok_Click() {
  if (!dialog_) return;
  g.m.autoplaylimits = dialog_->limits();
  g.savePlayer();
  dialog_->close();
}

void AutoplayOptions::cmdcancel_Click() {
  if (dialog_) dialog_->close();
}

}  // namespace murko
