#include "play/autoplay.h"

#include <QAction>

#include "game/game.h"
#include "game/players.h"
#include "core/series.h"
#include "play/play.h"
#include "play/spinsequence.h"
#include "play/wincounter.h"
#include "screen/murkoscreen.h"

namespace murko {

namespace {
const char* const kNoticeLines[] = {" ..............PLEASE READ.................",
                                    " When you use this function all other Functions are",
                                    "   unavailable to you until you turn the Autoplay OFF ",
                                    " To turn Autoplay OFF Click on the Autoplayoff button.",
                                    "  ",
                                    "  This message will not appear again"};
constexpr std::int16_t kAutoplayOn = 10;
}  // namespace

Autoplay::Autoplay(Game& game, Play& play)
    : g(game), p(play), tmrautospin(g.host.createTimer("tmrautospin", 400, [this] { tmrautospin_Timer(); })) {
  MurkoScreen& s = *g.screen;
  QObject::connect(s.autoplayon, &QAbstractButton::clicked, [this] { autoplayon_Click(); });
  QObject::connect(s.autoplayoff, &QAbstractButton::clicked, [this] { autoplayoff_Click(); });
}

void Autoplay::startAutoSpin() { tmrautospin.setEnabled(true); }
void Autoplay::stopAutoSpin() { tmrautospin.setEnabled(false); }

void Autoplay::autoplayon_Click() {
  Machine& m = g.m;
  MurkoScreen& s = *g.screen;
  s.KeyPreview = false;
  loadNoticeFlag(noticeseen, g.host.settings());
  if (noticeseen == 0) {
    QStringList lines;
    for (const char* line : kNoticeLines) lines << QString::fromLatin1(line);
    g.host.messageBox(lines.join('\r'), Game::messageTitle(), MessageIcon::Information);
  }
  noticeseen = kTrue;
  saveNoticeFlag(g.host.settings());
  startAutoSpin();
  g.setMenusEnabled(false);
  if (g.playButtonOfBet() != 0) {
    m.autoplay = kAutoplayOn;
    s.autoplayoff->show();
    s.autoplayoff->setEnabled(true);
    s.autoplayon->hide();
    p.pressPlayOfBet();
  }
}

void Autoplay::tmrautospin_Timer() {
  Machine& m = g.m;
  if (m.autoplay < 1 || m.counttimes < m.autopause) return;
  p.counter->stopTicking();
  m.counttimes = 0;
  m.autopause = 0;
  if (m.betperline == 1) g.host.yield();
  p.pressPlayOfBet();
}

void Autoplay::autoplayoff_Click() {
  MurkoScreen& s = *g.screen;
  if (p.spin->spinRunning()) {
    // Mid-spin (the award's pause included) nothing else can act yet: the buttons swap, and
    // the rest comes back when the spin is over.
    g.m.autoplay = 0;
    stopAutoSpin();
    s.autoplayoff->hide();
    s.autoplayon->show();
    s.autoplayon->setEnabled(false);
    stopWhenSpinEnds_ = true;
    return;
  }
  stop();
}

void Autoplay::spinEnded() {
  if (!stopWhenSpinEnds_) return;
  stopWhenSpinEnds_ = false;
  // A series the spin awarded keeps the screen; its TAKE WIN brings the rest back.
  if (!seriesOwed(g.m)) stop();
}

void Autoplay::stop() {
  Machine& m = g.m;
  MurkoScreen& s = *g.screen;
  stopWhenSpinEnds_ = false;
  g.setMenusEnabled(true);
  m.autoplay = 0;
  s.autoplayon->show();
  s.autoplayon->setEnabled(true);
  s.autoplayoff->hide();
  s.setBetButtonsEnabled(true);
  s.COINSIN->setEnabled(true);
  s.notes->setEnabled(true);
  stopAutoSpin();
  s.KeyPreview = true;
  const int button = g.focusButtonOfBet();
  if (button != 0) s.play[button]->setFocus();
}

}  // namespace murko
