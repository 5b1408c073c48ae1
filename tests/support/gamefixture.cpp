#include "gamefixture.h"

#include "play/spinsequence.h"

namespace murko {

const art::Pictures& testArtwork() {
  // Rendered in full before first use: a test that ends sooner must not leave render
  // workers painting while the application object is torn down.
  static const art::Pictures& art = []() -> const art::Pictures& {
    static const art::Pictures pictures(1.0);
    pictures.waitUntilComplete();
    return pictures;
  }();
  return art;
}

GameFixture::GameFixture(RandomSource* outcomes) : rng(outcomes ? outcomes : &fallback) {
  game = std::make_unique<House>(m, host, rng, testArtwork());
  game->screen->loadPanelPictures();
  game->game.playerLoaded = true;  // the test makes its player; Form_Load starts over from the store
  m.machinepay = 5;
  m.reelspeed = 1;
}

GameFixture::~GameFixture() = default;

void GameFixture::queueSpin(int s1, int s2, int s3, int s4, int s5, int regulation) {
  rng.pushStops(s1, s2, s3, s4, s5);
  rng.push(regulation);
}

void GameFixture::enterFreeSpins(int total, int played) {
  m.freespinmode = kTrue;
  m.freespinstotal = static_cast<std::int16_t>(total);
  m.freespinsplayed = static_cast<std::int16_t>(played);
}

void GameFixture::pressPlay(int index, int ms) {
  game->spin->play_Click(index);
  host.advance(ms);
}

}  // namespace murko
