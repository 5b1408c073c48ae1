#include "gamefixture.h"
#include "play/autoplay.h"
#include "play/wincounter.h"

#include "play/spinsequence.h"
#include "machinebuilder.h"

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
  buildHouse();
  given(m).machinepay(5).reelspeed(1);
}

void GameFixture::buildHouse() {
  game.reset();
  game = std::make_unique<House>(m, host, rng, testArtwork());
  game->screen->loadPanelPictures();
  game->game.playerLoaded = true;  // the test makes its player; Form_Load starts over from the store
}

void GameFixture::rebuildOn(const QString& folder) {
  host.dataFolderOverride = folder;
  buildHouse();
}

GameFixture::~GameFixture() = default;

void GameFixture::queueSpin(int s1, int s2, int s3, int s4, int s5, int regulation) {
  rng.pushStops(s1, s2, s3, s4, s5);
  rng.push(regulation);
}

void GameFixture::queueFreeSpin(const int (&stops)[5], int multiplierDraw) {
  rng.pushStops(stops[0], stops[1], stops[2], stops[3], stops[4]);
  rng.push(multiplierDraw);
  rng.push(1);
}

bool GameFixture::runUntil(const std::function<bool()>& done, int ms) {
  for (int t = 0; t < ms && !done(); t += 10) host.advance(10);
  return done();
}

void GameFixture::setAutoplay(bool on) {
  game->autoplay->setRunning(on);
}

void GameFixture::enterFreeSpins(int total, int played) {
  given(m).series(static_cast<std::int16_t>(total), static_cast<std::int16_t>(played)).freespinmode(true);
  mode().enter(Mode::Series);
}

void GameFixture::pressPlay(int index, int ms) {
  game->spin->play_Click(index);
  finishSpin();
  host.advance(ms);
}

void GameFixture::finishSpin() {
  // A box the handler opened is answered first: what it says may start the spin.
  for (int step = 0; step < 1'000'000 && (host.answerPending() || game->spin->spinRunning()); ++step)
    host.runOneEvent();
}

}  // namespace murko
