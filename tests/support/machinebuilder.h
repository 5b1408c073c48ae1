#pragma once
// A test's situation of the machine, set through the acts the game itself uses or, for what
// only play or a stored player reaches, through the values a load or a moment of play gives:
//   given(m).credit(500).bet(2).lines(25);
// Books that do not add up come only from unbalancedBooks(), said on purpose.
#include <QtGlobal>

#include <cstdint>
#include <string>
#include <utility>

#include "core/machine.h"

namespace murko {

class Given {
 public:
  explicit Given(Machine& m) : m_(m) {}

  // The credit, bought (or given back) so that amountinvested moves with it.
  Given& credit(std::int32_t bank) {
    if (!m_.buyCredit(bank - m_.bank())) qFatal("a credit of %d does not fit the books", bank);
    return *this;
  }
  // The books as a stored player has them; they must add up (freespinwin counts as owed).
  Given& books(std::int32_t bank, std::int32_t amountinvested, std::int32_t total, std::int32_t wager) {
    if (std::int64_t{bank} + m_.freespinwin() != std::int64_t{amountinvested} + total - wager)
      qFatal("books that do not add up: say unbalancedBooks()");
    return unbalancedBooks(bank, amountinvested, total, wager);
  }
  // Books that do not add up, as a damaged or hand-edited store has them.
  Given& unbalancedBooks(std::int32_t bank, std::int32_t amountinvested, std::int32_t total, std::int32_t wager) {
    return edit([&](PlayerRecord& r) {
      r.bank = bank;
      r.amountinvested = amountinvested;
      r.total = total;
      r.wager = wager;
    });
  }
  // Won and lost spins played before, booked both ways: total and wager grow alike.
  Given& played(std::int32_t wager, std::int32_t games = 0) {
    return edit([&](PlayerRecord& r) {
      r.wager += wager;
      r.total += wager;
      r.games += games;
    });
  }
  // A win booked in `total` and credited to the bank, as a spin or a taken series leaves it.
  Given& won(std::int32_t win) {
    return edit([&](PlayerRecord& r) {
      r.total += win;
      r.bank += win;
    });
  }
  Given& games(std::int32_t games) {
    return edit([&](PlayerRecord& r) { r.games = games; });
  }
  Given& howmanyspins(std::int16_t series) {
    return edit([&](PlayerRecord& r) { r.howmanyspins = series; });
  }

  // --- options ---
  Given& bet(std::int16_t betperline) {
    m_.setBetPerLine(betperline);
    return *this;
  }
  Given& lines(std::int16_t linesplayed) {
    m_.setLinesPlayed(linesplayed);
    return *this;
  }
  Given& machinepay(std::int16_t machinepay) {
    m_.setMachinePay(machinepay);
    return *this;
  }
  // The reel speed as stored, a value the game would mend included.
  Given& reelspeed(std::int16_t reelspeed) {
    return edit([&](PlayerRecord& r) { r.reelspeed = reelspeed; });
  }
  // The sound switch as stored: -1 on, 0 off, or what a hand-edited file holds.
  Given& soundonoff(std::int16_t soundonoff) {
    return edit([&](PlayerRecord& r) { r.soundonoff = soundonoff; });
  }
  Given& winroll(std::int16_t winroll) {
    return edit([&](PlayerRecord& r) { r.winroll = winroll; });
  }
  Given& reducemotion(bool on) {
    m_.setReduceMotion(on);
    return *this;
  }
  Given& autoplaylimits(const AutoplayLimits& limits) {
    m_.setAutoplayLimits(limits);
    return *this;
  }
  Given& currentplayer(std::string name) {
    m_.setCurrentPlayer(std::move(name));
    return *this;
  }
  Given& playerslot(std::string slot) {
    m_.setPlayerSlot(std::move(slot));
    return *this;
  }

  // --- a series ---
  // A series of `total` spins with `played` of them played, as stored with the player.
  Given& series(std::int16_t total, std::int16_t played) {
    return edit([&](PlayerRecord& r) {
      r.freespinstotal = total;
      r.freespinsplayed = played;
    });
  }
  Given& freespinstotal(std::int16_t total) {
    return edit([&](PlayerRecord& r) { r.freespinstotal = total; });
  }
  Given& freespinsplayed(std::int16_t played) {
    return edit([&](PlayerRecord& r) { r.freespinsplayed = played; });
  }
  // The series has won `win` so far, booked in `total` spin by spin as play books it.
  Given& seriesWin(std::int32_t win) {
    return edit([&](PlayerRecord& r) {
      r.total += win - r.freespinwin;
      r.freespinwin = win;
    });
  }
  // freespinmode: the series plays (or waits for the take).
  Given& freespinmode(bool on) {
    if (on)
      m_.startSeries();
    else
      m_.stopSeries();
    return *this;
  }

  // --- a moment of play, which no save keeps ---
  // The last spin's win, credited already.
  Given& spinwin(std::int32_t win) {
    return wins([&](WinsInPlay& w) { w.spinwin = win; });
  }
  // A series total just taken.
  Given& collectedwin(std::int32_t win) {
    return wins([&](WinsInPlay& w) { w.collectedwin = win; });
  }
  // The gamble's stake; an open one is out of the bank and owed to the player.
  Given& atrisk(std::int32_t stake, bool open) {
    return wins([&](WinsInPlay& w) {
      w.atrisk = stake;
      w.gambleopen = open;
    });
  }

 private:
  template <class F>
  Given& edit(F f) {
    PlayerRecord r = m_.record();
    f(r);
    m_.restore(r);
    return *this;
  }
  // A moment of play is made anew; the options and the reels as they stood stay.
  template <class F>
  Given& wins(F f) {
    WinsInPlay w{m_.spinwin(), m_.collectedwin(), m_.atrisk(), m_.gambleopen(), m_.inFreeSpins()};
    f(w);
    Machine made(m_.record(), w);
    made.setScreenDpi(m_.screendpi());
    for (Reel reel : every<Reel>)
      if (m_.stop(reel) >= 1) made.setReelStop(reel, Stop(m_.stop(reel)));
    m_ = made;
    return *this;
  }
  Machine& m_;
};

inline Given given(Machine& m) { return Given(m); }

}  // namespace murko
