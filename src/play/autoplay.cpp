#include "play/autoplay.h"

#include <QAction>
#include <QLabel>

#include <algorithm>

#include "core/series.h"
#include "game/game.h"
#include "game/players.h"
#include "play/play.h"
#include "play/spinsequence.h"
#include "play/wincounter.h"
#include "screen/cabinetcontrols.h"
#include "screen/murkoscreen.h"
#include "screen/panels.h"
#include "screen/widgets.h"

namespace murko {

namespace {
// Each line keeps its own leading blanks; the blank line between is no text to translate.
const char* const kNoticeLines[] = {
    QT_TRANSLATE_NOOP("murko::Autoplay", " ..............PLEASE READ................."),
    QT_TRANSLATE_NOOP("murko::Autoplay", " When you use this function all other Functions are"),
    QT_TRANSLATE_NOOP("murko::Autoplay", "   unavailable to you until you turn the Autoplay OFF "),
    QT_TRANSLATE_NOOP("murko::Autoplay", " To turn Autoplay OFF Click on the Autoplayoff button."),
    "  ",
    QT_TRANSLATE_NOOP("murko::Autoplay", "  This message will not appear again")};
constexpr std::int16_t kAutoplayOn = 10;
}  // namespace

Autoplay::Autoplay(Game& game, Play& play)
    : g(game), p(play), tmrautospin(g.host.createTimer("tmrautospin", 400, [this] { tmrautospin_Timer(); })) {
  CabinetControls& c = g.screen->controls();
  QObject::connect(c.autoplayon(), &QAbstractButton::clicked, [this] { autoplayon_Click(); });
  QObject::connect(c.autoplayoff(), &QAbstractButton::clicked, [this] { autoplayoff_Click(); });
  listening_ = g.events.subscribe([this](const GameEvent& e) { hear(e); });
}

// A run counts its paid spins and remembers each one's win; a series won ends it at once when
// the player asked for that.
void Autoplay::hear(const GameEvent& event) {
  // The line that said why the last run stopped goes with the next spin.
  if (std::holds_alternative<GameStarted>(event)) g.screen->autoplayBadge().tellWhyStopped({});
  if (!running()) return;
  if (std::holds_alternative<GameStarted>(event)) {
    ++run_.spinsPlayed;
    run_.lastWin = 0;
    showSpinsLeft();
  } else if (const auto* credited = std::get_if<WinCredited>(&event)) {
    if (credited->kind != WinCredited::Collect) run_.lastWin = credited->amount.count();
  } else if (const auto* awarded = std::get_if<SeriesAwarded>(&event)) {
    if (!awarded->retrigger && run_.limits.stopOnFreeSpins) {
      run_.reason = AutoplayStop::FreeSpinsWon;
      autoplayoff_Click();
    }
  }
}

void Autoplay::showSpinsLeft() {
  g.screen->autoplayBadge().showSpinsLeft(running() && run_.limits.spins > 0,
                                          std::max(0, run_.limits.spins - run_.spinsPlayed));
}

void Autoplay::tellWhyStopped(AutoplayStop reason) {
  QString line;
  switch (reason) {
    case AutoplayStop::None:
      break;
    case AutoplayStop::SpinsPlayed:
      line = tr("Autoplay stopped: %n spins played", nullptr, run_.spinsPlayed);
      break;
    case AutoplayStop::LossLimit:
      line = tr("Autoplay stopped: the credit fell by %1 or more").arg(run_.limits.lossLimit);
      break;
    case AutoplayStop::WinLimit:
      line = tr("Autoplay stopped: a win of %1").arg(run_.lastWin);
      break;
    case AutoplayStop::FreeSpinsWon:
      line = tr("Autoplay stopped: free spins won");
      break;
  }
  g.screen->autoplayBadge().tellWhyStopped(line);
}

void Autoplay::setRunning(bool on) {
  autoplay = on ? kAutoplayOn : 0;
  g.mode.setAutoplay(on);
}

void Autoplay::startAutoSpin() { tmrautospin.setEnabled(true); }
void Autoplay::stopAutoSpin() { tmrautospin.setEnabled(false); }

void Autoplay::autoplayon_Click() {
  loadNoticeFlag(noticeseen, g.host.settings());
  if (noticeseen == 0) {
    QStringList lines;
    for (const char* line : kNoticeLines)
      lines << (QByteArray(line).trimmed().isEmpty() ? QString::fromLatin1(line) : tr(line));
    // The run begins once the notice is read.
    g.host.messageBox(lines.join('\r'), Game::messageTitle(), MessageIcon::Information, MessageButtons::Ok,
                      MessageAnswer::Ok, [this](MessageAnswer) {
                        if (g.mode.mode() != Mode::ShuttingDown) startRun();
                      });
    return;
  }
  startRun();
}

void Autoplay::startRun() {
  Machine& m = g.m;
  noticeseen = kTrue;
  saveNoticeFlag(g.host.settings());
  // With a bet no play button carries there is nothing to press again and again.
  if (g.playButtonOfBet() == 0) return;
  startAutoSpin();
  run_ = {m.autoplaylimits(), 0, m.bank(), 0, AutoplayStop::None};
  tellWhyStopped(AutoplayStop::None);
  setRunning(true);
  showSpinsLeft();
  p.pressPlayOfBet();
}

void Autoplay::tmrautospin_Timer() {
  if (!running() || p.counter->counttimes < autopause) return;
  p.counter->stopTicking();
  p.counter->counttimes = 0;
  autopause = 0;
  p.pressPlayOfBet();
}

void Autoplay::autoplayoff_Click() {
  if (p.spin->spinRunning()) {
    // Mid-spin (the award's pause included) nothing else can act yet: the buttons swap, and
    // the rest comes back when the spin is over.
    setRunning(false);
    stopAutoSpin();
    g.screen->autoplayBadge().hideSpinsLeft();
    stopWhenSpinEnds_ = true;
    return;
  }
  stop();
}

void Autoplay::spinEnded() {
  const Machine& m = g.m;
  if (stopWhenSpinEnds_) {
    stopWhenSpinEnds_ = false;
    tellWhyStopped(run_.reason);
    // A series the spin awarded keeps the screen; its TAKE WIN brings the rest back.
    if (!seriesOwed(m)) stop();
    return;
  }
  if (!running() || seriesOwed(m)) return;
  run_.reason = autoplayStopAfter(run_.limits, run_.spinsPlayed, run_.creditAtStart, m.bank(), run_.lastWin);
  if (run_.reason == AutoplayStop::None) return;
  tellWhyStopped(run_.reason);
  stop();
}

void Autoplay::stop() {
  stopWhenSpinEnds_ = false;
  g.screen->autoplayBadge().hideSpinsLeft();
  setRunning(false);
  stopAutoSpin();
  const int button = g.focusButtonOfBet();
  if (button != 0) g.screen->controls().play(button)->setFocus();
}

}  // namespace murko
