#pragma once
// A whole game on the test host: real screen and art, in-memory settings, virtual time,
// and a random source that replays the outcomes a test asks for.
#include <memory>

#include "art/pictures.h"
#include "core/machine.h"
#include "core/random.h"
#include "app/house.h"
#include "host/settings/store.h"
#include "screen/murkoscreen.h"
#include "testhost.h"

namespace murko {

const art::Pictures& testArtwork();

struct GameFixture {
  // Outcomes not queued by the test come from `outcomes`, or from a seeded source.
  explicit GameFixture(RandomSource* outcomes = nullptr);
  ~GameFixture();

  // Queues one spin's outcome: five stops, then the payout regulation's draw.
  void queueSpin(int s1, int s2, int s3, int s4, int s5, int regulation = 1);
  // Presses play(index) as the player would and lets the event loop run for ms.
  void pressPlay(int index, int ms = 0);
  // Puts the machine into a free-spin series of `total` spins with `played` of them played.
  void enterFreeSpins(int total = 10, int played = 0);
  // Runs the event loop on virtual time.
  void run(int ms) { host.advance(ms); }

  MemorySettingsStore store;
  TestHost host{store};
  GameRandom fallback = GameRandom::withSeed(7);
  ScriptedRandom rng;
  Machine m;
  std::unique_ptr<House> game;
  MurkoScreen& screen() { return *game->screen; }
};

}  // namespace murko
