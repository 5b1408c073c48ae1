#include "outcomeseam.h"

#include <QFile>
#include <QString>
#include <QTextStream>

#include <memory>

namespace murko::seam {

RandomSource& outcomes() {
  static GameRandom fallback = qEnvironmentVariableIsSet("MURKO_TEST_SEED")
                                   ? GameRandom::withSeed(qEnvironmentVariable("MURKO_TEST_SEED").toULongLong())
                                   : GameRandom();
  static ScriptedRandom scripted(&fallback);
  static const bool loaded = [] {
    QFile file(qEnvironmentVariable("MURKO_TEST_OUTCOMES"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream in(&file);
    while (!in.atEnd()) {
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
