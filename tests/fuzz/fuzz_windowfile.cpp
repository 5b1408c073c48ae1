// The game's own settings file (zizuzazir.ini: the window's place, the display mode to go back
// to, the language, the autoplay notice) as anything may leave it. What must hold: a window place
// taken from it has a real size, no smaller than the window can be and no larger than the screen
// can show half of, and lies at least half on the screen it was asked for; a display mode taken
// from it is one a screen can have; the language is one the game speaks, or none.
#include <cstdint>
#include <optional>

#include "fuzzsupport.h"
#include "game/players.h"
#include "host/language.h"
#include "host/settings/store.h"
#include "shell/storedplace.h"

using namespace murko;

namespace {

// A desktop of two screens side by side, the second below and left of the first's origin, and
// the least size of the game window.
const QRect kScreens[] = {{0, 0, 1920, 1080}, {-800, 1080, 800, 600}};
const QSize kLeast(400, 300);

void requireFits(const WindowPlace& place, const QRect& area) {
  const QRect& frame = place.geometry;
  FUZZ_REQUIRE(frame.isValid());
  FUZZ_REQUIRE(frame.width() >= kLeast.width() && frame.height() >= kLeast.height());
  FUZZ_REQUIRE(frame.width() <= 2 * area.width() && frame.height() <= 2 * area.height());
  const QRect seen = frame & area;
  FUZZ_REQUIRE(2 * qint64{seen.width()} * seen.height() >= qint64{frame.width()} * frame.height());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Scratch folder;
  folder.holdSettings();
  folder.put(QStringLiteral("zizuzazir.ini"), data, size);
  IniSettingsStore store;
  for (const QRect& area : kScreens)
    if (const std::optional<WindowPlace> place = storedWindowPlace(store, area, kLeast)) requireFits(*place, area);
  if (const std::optional<QSize> mode = storedOriginalMode(store)) {
    FUZZ_REQUIRE(mode->width() >= 320 && mode->height() >= 200);
    FUZZ_REQUIRE(mode->width() <= 32768 && mode->height() <= 32768);
  }
  const QString language = storedLanguage(store);
  FUZZ_REQUIRE(language.isEmpty() || kLanguages.contains(language));
  std::int16_t noticeseen = 0;
  loadNoticeFlag(noticeseen, store);
  return 0;
}
