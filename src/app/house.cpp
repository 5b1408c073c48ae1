/*
 * Builds the Game context, then the three rooms on it, takes pointers to the parts the rooms hold,
 * and makes the remaining pieces on the same Game. Only at the end does the Game get pointers back
 * to the rooms.
 */
#include "app/house.h"

#include "gamble/gamble.h"
#include "history/history.h"
#include "lines/lines.h"
#include "play/play.h"
#include "shell/autoplayoptions.h"
#include "shell/creditinput.h"
#include "shell/infoscreens.h"
#include "shell/options.h"
#include "shell/startup.h"
#include "speech/announcer.h"

namespace murko {

// Members start in the header's declaration order, not this list's. The part pointers read the
// rooms, so they must stay declared after the three rooms.
House::House(Machine& machine, Host& host, RandomSource& rng, const art::Pictures& art)
    : game(machine, host, rng, art),
      m(machine),
      screen(game.screen.get()),
      linesRoom_(std::make_unique<Lines>(game)),
      playRoom_(std::make_unique<Play>(game)),
      gambleRoom_(std::make_unique<Gamble>(game)),
      spin(playRoom_->spin.get()),
      freespins(playRoom_->freespins.get()),
      wilds(playRoom_->wilds.get()),
      counter(playRoom_->counter.get()),
      autoplay(playRoom_->autoplay.get()),
      gamble(gambleRoom_.get()),
      lines(linesRoom_->winlines.get()),
      viewer(linesRoom_->viewer.get()),
      credit(std::make_unique<CreditInput>(game)),
      shell(std::make_unique<Shell>(game)),
      autoplayOptions(std::make_unique<AutoplayOptions>(game)),
      options(std::make_unique<Options>(game, *autoplayOptions)),
      info(std::make_unique<InfoScreens>(game)),
      history(std::make_unique<History>(game)),
      announcer(std::make_unique<Announcer>(game)) {
  // Set only after all three rooms exist, so these are not yet set while any room's constructor
  // runs.
  game.lines = linesRoom_.get();
  game.play = playRoom_.get();
  game.gamble = gambleRoom_.get();
}

// The rooms go before the Game context they stand on; the shell first, as it was made last.
House::~House() = default;

}  // namespace murko
