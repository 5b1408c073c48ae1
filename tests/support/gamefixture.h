#pragma once
// A whole game on the test host: real screen and art, in-memory settings, virtual time,
// and a random source that replays the outcomes a test asks for.
#include <functional>
#include <memory>

#include "art/pictures.h"
#include "core/machine.h"
#include "core/random.h"
#include "app/house.h"
#include "host/settings/store.h"
#include "screen/cabinetcontrols.h"
#include "screen/highlights.h"
#include "screen/meters.h"
#include "screen/murkoscreen.h"
#include "screen/reels.h"
#include "control.h"
#include "testhost.h"

namespace murko {

const art::Pictures& testArtwork();

struct GameFixture {
  // Outcomes not queued by the test come from `outcomes`, or from a seeded source.
  explicit GameFixture(RandomSource* outcomes = nullptr);
  ~GameFixture();

  // Queues one spin's outcome: five stops, then the payout regulation's draw.
  void queueSpin(int s1, int s2, int s3, int s4, int s5, int regulation = 1);
  // Queues one free spin's outcome: five stops, the multiplier's draw, the regulation's draw.
  void queueFreeSpin(const int (&stops)[5], int multiplierDraw = 25);
  // Runs virtual time in steps until `done`, at most `ms`; whether it came.
  bool runUntil(const std::function<bool()>& done, int ms = 300'000);
  // Presses play(index) as the player would, lets the spin run to its end (the award's pause
  // included), then lets the event loop run for ms.
  void pressPlay(int index, int ms = 0);
  // Runs the event loop one event at a time until the answers due to boxes are in and the spin
  // under way has ended; what it posted at its end (autoplay's next press) is left to run.
  void finishSpin();
  // Puts the machine into a free-spin series of `total` spins with `played` of them played.
  void enterFreeSpins(int total = 10, int played = 0);
  // Builds the house again with its data files in `folder`, as a restart finds the last run's.
  void rebuildOn(const QString& folder);
  // Autoplay running or not, as its room sets it: the controls follow.
  void setAutoplay(bool on);
  CabinetMode& mode() { return game->game.mode; }
  // Runs the event loop on virtual time.
  void run(int ms) { host.advance(ms); }

  MemorySettingsStore store;
  TestHost host{store};
  GameRandom fallback = GameRandom::withSeed(7);
  ScriptedRandom rng;
  Machine m;
  std::unique_ptr<House> game;
  MurkoScreen& screen() { return *game->screen; }

 private:
  void buildHouse();
};

}  // namespace murko
