// A second process for the settings tests: it sees the files only as they are on disk.
//   load <slot>   prints the slot's player, one "key=value" line each (the name in hex)
//   save-fresh    saves a first-run player and the notice flag
//   save-loop     saves players 1, 2, 3, ... to slot 1 until killed; all numbers of
//                 player n are n, the name is "p<n>"
#include <QCoreApplication>
#include <QTextStream>

#include <cstdint>
#include <type_traits>

#include "core/corrections.h"
#include "game/players.h"
#include "machinebuilder.h"

using namespace murko;

namespace {
void print(const Machine& m) {
  QTextStream out(stdout);
  for (const PlayerKey& k : kPlayerKeys) {
    out << k.key << '=';
    std::visit(
        [&](auto field) {
          if constexpr (std::is_same_v<decltype(field), std::string PlayerRecord::*>)
            out << QByteArray::fromStdString(m.record().*field).toHex();
          else
            out << m.record().*field;
        },
        k.field);
    out << '\n';
  }
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  IniSettingsStore store;
  Machine m;
  if (args.size() == 2 && args[0] == "load") {
    given(m).playerslot(args[1].toStdString());
    loadPlayer(m, store);
    print(m);
    return 0;
  }
  if (args == QStringList{"save-fresh"}) {
    applyStartupCorrections(m);
    return savePlayer(m, store) && saveNoticeFlag(store) ? 0 : 1;
  }
  if (args == QStringList{"save-loop"}) {
    for (std::int16_t n = 1;; n = static_cast<std::int16_t>(n % 30000 + 1)) {
      PlayerRecord r = m.record();
      r.howmanyspins = r.soundonoff = r.machinepay = r.winroll = r.reelspeed = n;
      r.amountinvested = r.wager = r.total = r.bank = r.games = n;
      r.currentplayer = QStringLiteral("p%1").arg(n).toStdString();
      m.restore(r);
      savePlayer(m, store);
    }
  }
  return 2;
}
