/*
 * Turns game events into sentences for a screen reader. announcement maps each event type to a
 * translated sentence through std::visit. Announcer subscribes to the game's events and holds spin
 * outcomes and free-spin awards until ReelsStopped, then says them together. say gathers every
 * sentence of one turn into a shared list and posts one task that announces them joined. A
 * StatusWatcher event filter speaks status lines as they are shown. nameControls renames the bet
 * and autoplay controls on each event and on each payline click.
 */
#include "speech/announcer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QStringList>

#include "screen/accessibility.h"
#include "screen/cabinetcontrols.h"
#include "screen/murkoscreen.h"
#include "screen/panels.h"
#include "screen/spokennames.h"
#include "screen/widgets.h"

namespace murko {

namespace {

// The translation context of what is announced.
class Announcements {
  Q_DECLARE_TR_FUNCTIONS(murko::Announcer)
};

QString winText(const OutcomeSettled& e) {
  if (e.spinwin <= 0) return Announcements::tr("No win");
  QStringList parts;
  for (const LineWin& w : e.lineWins)
    parts << Announcements::tr("line %1, %2, %3").arg(w.line).arg(spokenRun(w.symbol, w.run)).arg(w.pay);
  if (e.scatterPay > 0)
    parts << Announcements::tr("%1 pay %2").arg(spokenRun(Symbol::Moon, e.scatters)).arg(e.scatterPay);
  const QString win = Announcements::tr("Win %1").arg(e.spinwin);
  return parts.isEmpty() ? win : Announcements::tr("%1: %2").arg(win, parts.join(QStringLiteral("; ")));
}

QString settledText(const OutcomeSettled& e) {
  // A freeSpin of 0 marks a spin outside a series.
  if (e.freeSpin == 0) return winText(e);
  // Counted as the player counts them: the spin that won the series is not one of its free spins.
  QString spin = Announcements::tr("Free spin %1 of %2").arg(e.freeSpin - 1).arg(e.freeSpinsTotal - 1);
  if (e.multiplier > 1) spin = Announcements::tr("%1, multiplier %2").arg(spin).arg(e.multiplier);
  return Announcements::tr("%1. %2").arg(spin, winText(e));
}

QString choiceText(const CardBet& bet) {
  switch (bet.kind) {
    case CardBet::Red:
      return Announcements::tr("red");
    case CardBet::Black:
      return Announcements::tr("black");
    case CardBet::Suit:
      return spokenSuit(bet.suit);
  }
  // A kind outside the three cases gives empty text.
  return {};
}

// An event filter on the status lines the game shows by itself.
class StatusWatcher : public QObject {
 public:
  StatusWatcher(MurkoScreen& screen, std::function<void(const QString&)> say)
      : credit_(screen.creditPanel()), badge_(screen.autoplayBadge()), say_(std::move(say)) {
    credit_.watch(*this);
    badge_.watchWhyStopped(*this);
  }
  // The filter only listens for Show events on the credit panel and on autoplay's why-stopped
  // line. It returns false, so the event still reaches the watched widget.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (credit_.is(watched)) say_(notEnoughCreditText());
      if (badge_.isWhyStopped(watched)) say_(badge_.whyStopped());
    }
    return false;
  }

 private:
  CreditPanel& credit_;
  AutoplayBadge& badge_;
  std::function<void(const QString&)> say_;
};

}  // namespace

QString notEnoughCreditText() { return Announcements::tr("Not enough credit"); }

QString announcement(const GameEvent& event) {
  return std::visit(
      [](const auto& e) -> QString {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, OutcomeSettled>) {
          return settledText(e);
        } else if constexpr (std::is_same_v<E, SeriesAwarded>) {
          // A retrigger subtracts one from the total, the same way settledText counts.
          return e.retrigger ? Announcements::tr("%1 more free spins, %2 in all").arg(e.awarded).arg(e.total - 1)
                             : Announcements::tr("%1 free spins won").arg(e.awarded);
        } else if constexpr (std::is_same_v<E, SeriesCompleted>) {
          return Announcements::tr("Free spins completed: %1 won. Take win to collect it").arg(e.win.count());
        } else if constexpr (std::is_same_v<E, GambleEntered>) {
          return Announcements::tr("Gamble %1: red or black doubles it, a suit quadruples it").arg(e.stake.count());
        } else if constexpr (std::is_same_v<E, GambleBet>) {
          return e.won ? Announcements::tr("Bet on %1: %2, won; stake %3")
                             .arg(choiceText(e.choice), spokenCard(e.card))
                             .arg(e.stakeAfter.count())
                       : Announcements::tr("Bet on %1: %2, lost").arg(choiceText(e.choice), spokenCard(e.card));
        } else if constexpr (std::is_same_v<E, WinCredited>) {
          if (e.kind == WinCredited::TakeWin)
            return Announcements::tr("Took %1, credit %2").arg(e.amount.count()).arg(e.creditAfter.count());
          if (e.kind == WinCredited::Collect)
            return Announcements::tr("Collected %1, credit %2").arg(e.amount.count()).arg(e.creditAfter.count());
          return {};  // a spin's win was said as it settled
        } else if constexpr (std::is_same_v<E, CreditBought>) {
          return Announcements::tr("Bought %1 credits, credit %2").arg(e.amount.count()).arg(e.creditAfter.count());
        } else if constexpr (std::is_same_v<E, PlayerChanged>) {
          return e.player.empty() ? Announcements::tr("Credit %1").arg(e.credit.count())
                                  : Announcements::tr("Player %1, credit %2")
                                        .arg(QString::fromStdString(e.player))
                                        .arg(e.credit.count());
        } else {
          // Every other event gives empty text, and say drops empty text.
          return {};
        }
      },
      event);
}

Announcer::Announcer(Game& game) : g(game) {
  MurkoScreen& s = *g.screen;
  listening_ = g.events.subscribe([this](const GameEvent& e) { hear(e); });
  watcher_ = std::make_unique<StatusWatcher>(s, [this](const QString& text) { say(text); });
  // After the lines handler, made before: the names follow the lines it chose.
  for (int i = 1; i <= 5; ++i)
    QObject::connect(s.controls().payline(i), &QAbstractButton::clicked, [this] { nameControls(); });
}

Announcer::~Announcer() = default;

void Announcer::hear(const GameEvent& event) {
  // The control names are refreshed before the sentence is built, so they follow the state the
  // event leaves.
  nameControls();
  // At the end of a series, the take-win button is named with the series win.
  if (const auto* completed = std::get_if<SeriesCompleted>(&event))
    g.screen->controls().nameTakeWin(completed->win.count());
  const QString text = announcement(event);
  // A spin's outcome is settled before its reels turn: it is said once they show it, as one.
  if (std::holds_alternative<OutcomeSettled>(event) || std::holds_alternative<SeriesAwarded>(event)) {
    if (!text.isEmpty()) untilReelsStop_ << text;
    return;
  }
  // If nothing was held, the join is empty and say drops it.
  if (std::holds_alternative<ReelsStopped>(event)) {
    say(untilReelsStop_.join(QStringLiteral(". ")));
    untilReelsStop_.clear();
    return;
  }
  say(text);
}

void Announcer::nameControls() {
  MurkoScreen& s = *g.screen;
  s.controls().nameBetButtons(g.m.linesplayed());
  s.controls().nameAutoplayOff(s.autoplayBadge().spinsLeft());
}

// What one turn of the game says is said as one: a screen reader reads the line when it shows,
// and two shown in one turn would both read as the last.
void Announcer::say(const QString& text) {
  if (text.isEmpty()) return;
  pending_->append(text);
  // Only the first sentence of a turn posts the task. Later sentences join the list it will read.
  if (pending_->size() > 1) return;
  // The weak pointer expires once the Announcer and its list are gone, so a task still queued then
  // does nothing.
  g.host.post([this, alive = std::weak_ptr<QStringList>(pending_)] {
    if (alive.expired()) return;
    g.screen->announce(pending_->join(QStringLiteral(". ")));
    // Clearing the list lets the next sentence post a new task.
    pending_->clear();
  });
}

}  // namespace murko
