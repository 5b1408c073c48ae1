#include "play/autoplay.h"

#include <QAction>

#include "game/game.h"
#include "game/players.h"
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

Autoplay::Autoplay(Game& game) : g(game) {
  MurkoScreen& s = *g.screen;
  s.tmrautospin = &g.host.createTimer("tmrautospin", 400, [this] { tmrautospin_Timer(); });
  QObject::connect(s.autoplayon, &QAbstractButton::clicked, [this] { autoplayon_Click(); });
  QObject::connect(s.autoplayoff, &QAbstractButton::clicked, [this] { autoplayoff_Click(); });
}

void Autoplay::autoplayon_Click() {
  Machine& m = g.m;
  MurkoScreen& s = *g.screen;
  s.KeyPreview = false;
  loadNoticeFlag(noticeseen, g.host.settings());
  if (noticeseen == 0) {
    QStringList lines;
    for (const char* line : kNoticeLines) lines << QString::fromLatin1(line);
    g.host.messageBox(lines.join('\r'), QStringLiteral("Slot_Murko"), MessageIcon::Information);
  }
  noticeseen = kTrue;
  saveNoticeFlag(g.host.settings());
  s.tmrautospin->setEnabled(true);
  for (QAction* a : {s.Mnupaylines, s.mnuplayer, s.mnuabout, s.mnuptble}) a->setEnabled(false);
  if (g.playButtonOfBet() != 0) {
    m.autoplay = kAutoplayOn;
    s.autoplayoff->show();
    s.autoplayoff->setEnabled(true);
    s.autoplayon->hide();
    g.pressPlayOfBet();
  }
}

void Autoplay::tmrautospin_Timer() {
  Machine& m = g.m;
  MurkoScreen& s = *g.screen;
  if (m.autoplay < 1 || m.counttimes < m.autopause) return;
  s.tmrcounttimes->setEnabled(false);
  m.counttimes = 0;
  m.autopause = 0;
  if (m.betperline == 1) g.host.yield();
  g.pressPlayOfBet();
}

void Autoplay::autoplayoff_Click() {
  Machine& m = g.m;
  MurkoScreen& s = *g.screen;
  for (QAction* a : {s.Mnupaylines, s.mnuplayer, s.mnuabout, s.mnuptble}) a->setEnabled(true);
  m.autoplay = 0;
  s.autoplayon->show();
  s.autoplayoff->hide();
  s.setBetButtonsEnabled(true);
  s.COINSIN->setEnabled(true);
  s.notes->setEnabled(true);
  s.tmrautospin->setEnabled(false);
  s.KeyPreview = true;
  // 20 credits a line takes the focus to the same button as 10.
  const int button = m.betperline == 20 ? 5 : g.playButtonOfBet();
  if (button != 0) s.play[button]->setFocus();
}

}  // namespace murko
