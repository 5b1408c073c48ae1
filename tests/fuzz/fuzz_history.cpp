// The history database (history.sqlite) as anything may leave it: opened as the game opens it,
// a player reconciled with the store, the last games read for recall, the summaries for the
// statistics, the CSV export. What must hold: the file is either used in place (no other file
// set aside), or set aside whole, under its ".unreadable-" name with exactly the bytes it had,
// and a new history started; never half of either. Nothing crashes or waits.
#include <QBuffer>
#include <QDir>
#include <QFile>

#include <cstdint>

#include "fuzzsupport.h"
#include "history/historystore.h"

using namespace murko;
using namespace murko::history;

namespace {

QStringList setAside(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("history.sqlite.unreadable-*")}, QDir::Files);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Scratch folder;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString file = folder.put(QStringLiteral("history.sqlite"), data, size);
  {
    HistoryStore store(folder.path());
    const HistoryStore::Opened opened = store.open();
    FUZZ_REQUIRE(opened == HistoryStore::Opened::Existing || opened == HistoryStore::Opened::SetAside);
    FUZZ_REQUIRE(store.isOpen() && !store.waiting());
    if (opened == HistoryStore::Opened::Existing) {
      FUZZ_REQUIRE(setAside(folder.path()).isEmpty());
    } else {
      const QStringList names = setAside(folder.path());
      FUZZ_REQUIRE(names.size() == 1 && folder.file(names[0]) == store.setAsideName());
      FUZZ_REQUIRE(fuzz::bytesOf(store.setAsideName()) == bytes);
    }
    // The player as the store has it: books marks from a few plays, one of them none at all.
    const BooksMark marks[] = {{0, 0, 0, 0}, {250, 100, 0, 0}, {1000, 4000, 3, 10}};
    for (int slot = 1; slot <= 3; ++slot) {
      store.reconcile(slot, marks[slot - 1]);
      for (const GameRecord& g : store.lastGames(slot, 10)) {
        FUZZ_REQUIRE(g.slot == slot);
        FUZZ_REQUIRE(g.spinsWritten <= g.spins.size() && g.betsWritten <= g.bets.size());
        g.summary();
      }
      store.summaries(slot);
      QBuffer csv;
      FUZZ_REQUIRE(csv.open(QIODevice::WriteOnly));
      FUZZ_REQUIRE(store.exportCsv(slot, csv));
      FUZZ_REQUIRE(csv.data().startsWith("game,time (UTC),player,"));
    }
    FUZZ_REQUIRE(!store.waiting());
  }
  FUZZ_REQUIRE(QFile::exists(file));
  return 0;
}
