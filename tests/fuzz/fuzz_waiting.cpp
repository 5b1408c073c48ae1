// The list of history writes that waited for a busy file (history.sqlite.waiting), as a crash,
// a full disk or anything else may leave it. The first byte chooses what the rest is: the whole
// file, or only what its checksum covers, which the target wraps with a true checksum so that
// the calls themselves are reached. What must hold: either calls come back, and saved and loaded
// again they are the same calls, or none come back and the reason is given; never some of them.
// Calls that come back are then taken in by the history as a restart does.
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>

#include <cstdint>
#include <optional>

#include "fuzzsupport.h"
#include "history/historystore.h"
#include "history/waitingfile.h"

using namespace murko;
using namespace murko::history;

namespace {

QByteArray withChecksum(const QByteArray& payload) {
  QByteArray file;
  QDataStream out(&file, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_6_4);
  out << quint32(0x6d6b7771) << quint32(1) << payload << QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const fuzz::Scratch folder;
  const QByteArray rest(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
  const QByteArray bytes = data[0] & 1 ? withChecksum(rest) : rest;
  const QString file = folder.put(QStringLiteral("history.sqlite.waiting"),
                                  reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size());
  QString why;
  const std::optional<WaitingCalls> calls = loadWaiting(file, why);
  if (!calls) {
    FUZZ_REQUIRE(!why.isEmpty());
    return 0;
  }
  FUZZ_REQUIRE(why.isEmpty());
  FUZZ_REQUIRE(calls->empty() || !bytes.isEmpty());

  // Saved and loaded again: the same calls, so the same bytes once saved again.
  const QString saved = folder.file(QStringLiteral("saved.waiting")), again = folder.file(QStringLiteral("again"));
  FUZZ_REQUIRE(saveWaiting(saved, *calls));
  const std::optional<WaitingCalls> reloaded = loadWaiting(saved, why);
  FUZZ_REQUIRE(reloaded && reloaded->size() == calls->size());
  FUZZ_REQUIRE(saveWaiting(again, *reloaded));
  FUZZ_REQUIRE(fuzz::bytesOf(saved) == fuzz::bytesOf(again));

  // The history takes them in at its next opening: written, and the list gone.
  {
    HistoryStore store(folder.path());
    const HistoryStore::Opened opened = store.open();
    FUZZ_REQUIRE(opened == HistoryStore::Opened::Fresh || opened == HistoryStore::Opened::SetAside);
    for (int slot = 1; slot <= 6; ++slot) {
      store.lastGames(slot, 10);
      store.summaries(slot);
    }
    FUZZ_REQUIRE(!store.waiting());
  }
  FUZZ_REQUIRE(!QFile::exists(file));
  return 0;
}
