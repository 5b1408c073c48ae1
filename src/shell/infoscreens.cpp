#include "shell/infoscreens.h"

#include <QAction>

#include "art/pictures.h"
#include "core/par.h"
#include "game/game.h"
#include "screen/aboutmurko.h"
#include "screen/cabinetcontrols.h"
#include "screen/cabinetlook.h"
#include "screen/murkopays.h"
#include "screen/murkoscreen.h"
#include "screen/panels.h"
#include "shell/windowahead.h"

namespace murko {

InfoScreens::InfoScreens(Game& game)
    : g(game),
      paysAhead_(std::make_unique<WindowAhead<MurkoPays>>(
          game, [&art = game.art] { return new MurkoPays(art); }, [&art = game.art] { return art.scale(); })),
      aboutAhead_(std::make_unique<WindowAhead<AboutMurko>>(
          game, [&art = game.art] { return new AboutMurko(art); }, [&art = game.art] { return art.scale(); })) {
  CabinetControls& c = g.screen->controls();
  QObject::connect(c.mnuptble(), &QAction::triggered, [this] { mnuptble_Click(); });
  QObject::connect(c.mnuabout(), &QAction::triggered, [this] { mnuabout_Click(); });
}

InfoScreens::~InfoScreens() {
  delete pays_;
  delete about_;
}

PayTableSetting InfoScreens::settingInForce() const {
  const Machine& m = g.m;
  PayTableSetting setting;
  setting.betperline = m.betperline();
  setting.linesplayed = m.linesplayed();
  setting.machinepay = m.machinepay();
  int index = par::kSettings - 1;
  for (int i = 0; i < par::kSettings; ++i)
    if (kLinesPlayed[i] == m.linesplayed()) index = i;
  setting.figures = par::reportFor(par::exactAggregates(), index, std::max<int>(m.machinepay(), 1));
  setting.keys = CabinetMode::keyHelp();
  return setting;
}

void InfoScreens::mnuptble_Click() {
  if (pays_ || about_ || !g.mode.mayOpen(Door::PayTable)) return;
  g.sound(122);
  g.screen->creditPanel().setShown(false);
  pays_ = paysAhead_->take();
  pays_->setUp(settingInForce());
  g.present(*pays_, [this] { pays_ = nullptr; });
}

void InfoScreens::mnuabout_Click() {
  if (pays_ || about_ || !g.mode.mayOpen(Door::About)) return;
  g.sound(122);
  about_ = aboutAhead_->take();
  about_->setUp();
  g.present(*about_, [this] { about_ = nullptr; });
}

}  // namespace murko
