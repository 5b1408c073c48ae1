/*
 * Hands the game a single source of draws for test runs: a ScriptedRandom loaded once from the
 * file named by MURKO_TEST_OUTCOMES. It is built over the Moon-biased source when MURKO_TEST_MOONS
 * is set, and otherwise over a GameRandom seeded from MURKO_TEST_SEED or left unseeded.
 */
#include "outcomeseam.h"

#include "featurerandom.h"

#include <QFile>
#include <QString>
#include <QTextStream>

#include <memory>

namespace murko::seam {

namespace {
FeatureHeavyRandom& moons() {
  // MURKO_TEST_MOONS: how often in a hundred a reel shows a Moon, for runs that must meet the features.
  static FeatureHeavyRandom moons(qEnvironmentVariable("MURKO_TEST_SEED").toULongLong(),
                                  qEnvironmentVariableIntValue("MURKO_TEST_MOONS"));
  return moons;
}
}  // namespace

// Only once this is called are the machine's free spins left unbiased.
void watchFreeSpins(const Machine& machine) { moons().machine = &machine; }

RandomSource& outcomes() {
  static GameRandom fallback = qEnvironmentVariableIsSet("MURKO_TEST_SEED")
                                   ? GameRandom::withSeed(qEnvironmentVariable("MURKO_TEST_SEED").toULongLong())
                                   : GameRandom();
  static ScriptedRandom scripted(qEnvironmentVariableIsSet("MURKO_TEST_MOONS") ? static_cast<RandomSource*>(&moons())
                                                                               : &fallback);
  static const bool loaded = [] {
    if (qEnvironmentVariableIsEmpty("MURKO_TEST_OUTCOMES")) return false;
    QFile file(qEnvironmentVariable("MURKO_TEST_OUTCOMES"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream in(&file);
    while (!in.atEnd()) {
      // Reading stops at the first token that is not a whole number, and the values read before it
      // stay pushed.
      int value = 0;
      in >> value;
      if (in.status() != QTextStream::Ok) break;
      scripted.push(value);
    }
    return true;
  }();
  (void)loaded;
  return scripted;
}

}  // namespace murko::seam
