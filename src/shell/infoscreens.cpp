#include "shell/infoscreens.h"

#include <QAction>

#include "core/par.h"
#include "game/game.h"
#include "screen/aboutmurko.h"
#include "screen/murkopays.h"
#include "screen/murkoscreen.h"

namespace murko {

namespace {
template <typename Window>
void placeOver(Window& window, const QWidget& main) {
  window.adjustSize();
  window.move(main.frameGeometry().center() - window.rect().center());
}
}  // namespace

InfoScreens::InfoScreens(Game& game) : g(game) {
  MurkoScreen& s = *g.screen;
  QObject::connect(s.mnuptble, &QAction::triggered, [this] { mnuptble_Click(); });
  QObject::connect(s.mnuabout, &QAction::triggered, [this] { mnuabout_Click(); });
  // The exact figures take a tenth of a second: they are counted while the player plays.
  par::startExactAggregates();
}

InfoScreens::~InfoScreens() {
  delete pays_;
  delete about_;
}

PayTableSetting InfoScreens::settingInForce() const {
  const Machine& m = g.m;
  PayTableSetting setting;
  setting.betperline = m.betperline;
  setting.linesplayed = m.linesplayed;
  setting.machinepay = m.machinepay;
  int index = par::kSettings - 1;
  for (int i = 0; i < par::kSettings; ++i)
    if (kLinesPlayed[i] == m.linesplayed) index = i;
  setting.figures = par::reportFor(par::exactAggregates(), index, std::max<int>(m.machinepay, 1));
  return setting;
}

void InfoScreens::mnuptble_Click() {
  MurkoScreen& s = *g.screen;
  if (g.m.inFreeSpins() || pays_ || about_) return;
  g.sound(122);
  s.pannomoney->hide();
  s.setEnabled(false);
  pays_ = new MurkoPays(g.art);
  pays_->setWindowIcon(s.windowIcon());
  pays_->setWindowModality(Qt::ApplicationModal);
  pays_->onClose = [this] {
    pays_->hide();
    pays_->deleteLater();
    pays_ = nullptr;
    bringBackMainWindow();
  };
  pays_->setUp(settingInForce());
  placeOver(*pays_, s);
  pays_->show();
  g.host.paintWhenShown(*pays_);
}

void InfoScreens::mnuabout_Click() {
  MurkoScreen& s = *g.screen;
  if (g.m.inFreeSpins() || pays_ || about_) return;
  g.sound(122);
  s.setEnabled(false);
  about_ = new AboutMurko(g.art);
  about_->setWindowIcon(s.windowIcon());
  about_->setWindowModality(Qt::ApplicationModal);
  about_->onClose = [this] {
    about_->hide();
    about_->deleteLater();
    about_ = nullptr;
    bringBackMainWindow();
  };
  about_->setUp();
  placeOver(*about_, s);
  about_->show();
  g.host.paintWhenShown(*about_);
}

void InfoScreens::bringBackMainWindow() {
  MurkoScreen& s = *g.screen;
  s.setEnabled(true);
  s.show();
  s.activateWindow();
}

}  // namespace murko
