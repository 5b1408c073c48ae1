// The players' store (zelto.ini) as a damaged or hand-edited file may leave it: every slot
// loaded and corrected as the game does, at start-up and from Options. What must hold after each
// load: every value the game plays with is within its range, the books are as sound as the file
// left them (balanced if they were, and solved when one amount could not be read), and a save
// followed by a load gives the same player.
#include <cstdint>
#include <limits>
#include <optional>

#include "core/corrections.h"
#include "core/machine.h"
#include "core/reelspeed.h"
#include "core/series.h"
#include "core/tables.h"
#include "fuzzsupport.h"
#include "game/players.h"
#include "host/settings/store.h"

using namespace murko;

namespace {

const QString kApp = QLatin1String(kPlayerApp);

// The books as the section holds them, before a load: what each amount reads as, and the
// imbalance bank + series win - (amountinvested + total - wager) where every amount reads.
struct StoredBooks {
  int unreadable = 0;  // amounts present that are not numbers of their width
  std::optional<std::int64_t> imbalance;
  std::optional<std::int64_t> solvable;  // with one amount unreadable: its value that balances them
};

StoredBooks storedBooks(SettingsStore& store, const QString& section) {
  const char* const keys[] = {"bank", "amountinvested", "total", "wager"};
  std::int64_t values[4] = {};
  int missing = -1;
  StoredBooks books;
  for (int i = 0; i < 4; ++i) {
    std::int32_t v = 0;
    if (takeNumber(store.read(kApp, section, QLatin1String(keys[i])), v)) {
      values[i] = v;
    } else if (store.contains(kApp, section, QLatin1String(keys[i]))) {
      ++books.unreadable;
      missing = i;
    }
  }
  // A series win that cannot be read is taken as what the books say it is.
  std::int32_t win = 0;
  const QString winText = store.read(kApp, section, QStringLiteral("freespinwin"));
  if (!winText.isEmpty() && !takeNumber(winText, win)) return books;
  const auto [bank, invested, total, wager] = values;
  if (books.unreadable == 0) books.imbalance = bank + win - (invested + total - wager);
  if (books.unreadable == 1) {
    const std::int64_t solved[] = {invested + total - wager - win, bank + win - total + wager,
                                   bank + win - invested + wager, invested + total - bank - win};
    books.solvable = solved[missing];
  }
  return books;
}

std::int64_t imbalance(const Machine& m) {
  const std::int64_t owed = m.freespinstotal() > 0 ? m.freespinwin() : 0;
  return std::int64_t{m.bank()} + owed - (std::int64_t{m.amountinvested()} + m.total() - m.wager());
}

bool fits(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

void requireInRange(const Machine& m) {
  FUZZ_REQUIRE(m.machinepay() >= 3 && m.machinepay() <= 5);
  FUZZ_REQUIRE(isReelSpeed(m.reelspeed()));
  FUZZ_REQUIRE(m.soundonoff() == kTrue || m.soundonoff() == kFalse);
  FUZZ_REQUIRE(m.winroll() == 0 || m.winroll() == 1);
  FUZZ_REQUIRE(isAutoplaySpinCount(m.autoplaylimits().spins));
  FUZZ_REQUIRE(m.autoplaylimits().lossLimit >= 0 && m.autoplaylimits().winLimit >= 0);
  if (m.freespinstotal() > 0) {
    FUZZ_REQUIRE(
        seriesResumable(m.freespinstotal(), m.freespinsplayed(), m.freespinwin(), m.betperline(), m.linesplayed()));
    FUZZ_REQUIRE(BetPerLine::valid(m.betperline()) && LinesPlayed::valid(m.linesplayed()));
  } else {
    FUZZ_REQUIRE(m.freespinstotal() == 0 && m.freespinsplayed() == 0 && m.freespinwin() == 0);
  }
}

void requireSamePlayer(const Machine& a, const Machine& b) {
  PlayerRecord kept = b.record();
  if (a.freespinstotal() <= 0) {  // the bet and lines are kept only with a series
    kept.betperline = a.betperline();
    kept.linesplayed = a.linesplayed();
  }
  FUZZ_REQUIRE(a.record() == kept);
}

// One slot made current, as start-up (the first) or Options (the others) does, then checked.
void loadAndCheck(Machine& m, SettingsStore& store, int slot) {
  const QString section = playerSection(std::to_string(slot));
  const StoredBooks before = storedBooks(store, section);
  LoadNotes notes;
  if (slot == 1) {
    m.setPlayerSlot("1");
    notes = loadPlayer(m, store);
  } else {
    notes = selectSlot(m, store, slot);
  }
  if (notes.unclean) store.keepCopy(kApp);  // as the notice to the player does first
  applyStartupCorrections(m);
  requireInRange(m);
  if (before.imbalance == 0) FUZZ_REQUIRE(imbalance(m) == 0);
  if (before.solvable && fits(*before.solvable)) FUZZ_REQUIRE(imbalance(m) == 0);

  FUZZ_REQUIRE(savePlayer(m, store));
  Machine again;
  again.setPlayerSlot(m.playerslot());
  const LoadNotes second = loadPlayer(again, store);
  FUZZ_REQUIRE(!second.unclean && !second.seriesSettled);
  applyStartupCorrections(again);
  requireSamePlayer(m, again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Scratch folder;
  folder.holdSettings();
  IniSettingsStore store;
  folder.put(QStringLiteral("zelto.ini"), data, size);
  FUZZ_REQUIRE(IniSettingsStore::fileName(kApp) == folder.file(QStringLiteral("zelto.ini")));
  Machine m;
  for (int slot = 1; slot <= 6; ++slot) loadAndCheck(m, store, slot);
  return 0;
}
