#pragma once
// The six stored players and the autoplay notice flag.
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "core/machine.h"
#include "host/settings/store.h"

namespace murko {

inline constexpr auto kPlayerApp = "zelto";
inline constexpr auto kNoticeApp = "zizuzazir";
inline constexpr auto kNoticeSection = "notice";
inline constexpr auto kNoticeKey = "autoplay";

struct PlayerKey {
  const char* key;
  std::variant<std::int16_t PlayerRecord::*, std::int32_t PlayerRecord::*, std::string PlayerRecord::*> field;
  // An amount the game only ever writes as 0 or more: a negative one is as unreadable as text.
  bool neverNegative = false;
};

// The eleven keys of a player section, in the order they are always read and written.
inline constexpr std::array<PlayerKey, 11> kPlayerKeys{{
    {"howmanyspins", &PlayerRecord::howmanyspins},
    {"soundonoff", &PlayerRecord::soundonoff},
    {"machinepay", &PlayerRecord::machinepay},
    {"winroll", &PlayerRecord::winroll},
    {"reelspeed", &PlayerRecord::reelspeed},
    {"amountinvested", &PlayerRecord::amountinvested, true},
    {"wager", &PlayerRecord::wager, true},
    {"total", &PlayerRecord::total},
    {"bank", &PlayerRecord::bank, true},
    {"games", &PlayerRecord::games},
    {"currentplayer", &PlayerRecord::currentplayer},
}};

// Sets the variable only when the text is a decimal number that fits its width
// (blanks around it are allowed); otherwise leaves it as it was and returns false.
bool takeNumber(const QString& text, std::int16_t& variable);
bool takeNumber(const QString& text, std::int32_t& variable);

// A free-spin series still owed to the player (running, or complete and not taken) is kept
// with the player under these keys; a section without them holds no series.
inline constexpr std::array<const char*, 5> kSeriesKeys = {"freespinstotal", "freespinsplayed", "freespinwin",
                                                           "freespinbet", "freespinlines"};

// The autoplay limits a player set, kept with the player under these keys; a section without
// them has none, and a value that is not one the limit can take is ignored.
inline constexpr std::array<const char*, 4> kAutoplayKeys = {"autoplayspins", "autoplaylosslimit", "autoplaywinlimit",
                                                             "autoplaystopfreespins"};

// "Reduce motion", kept with the player as "1" or "0"; a section without it has it off.
inline constexpr auto kReduceMotionKey = "reducemotion";

// A name is 1 to 12 characters, as the name box counts them; empty for a vacant slot.
inline constexpr qsizetype kLongestName = 12;
// A stored name as far as a name goes: a longer one is cut to its first 12 characters, never
// inside one (a surrogate pair stays whole); a shorter one is kept as it stands.
QString boundedName(const QString& stored);

// "player1" .. "player6" for a slot "1" .. "6"; any other slot gives the bare "player".
QString playerSection(const std::string& playerslot);

// The whole player to the current slot's section, in one write. `owed` is what the game
// owes the player beyond `bank` (booked in `total`, not yet credited): it is saved as part
// of the bank, so the stored books always balance. An owed series goes with it, and a series
// stored earlier and since taken is stored as none.
bool savePlayer(const Machine& m, SettingsStore& store, std::int64_t owed = 0);
// The credit as saved: `bank` plus what is owed, kept within a Long.
std::int32_t settledBank(const Machine& m, std::int64_t owed);
// What a load found that the player must hear of.
struct LoadNotes {
  // Something stored could not be read as the game writes it (the file, or a value of the
  // section): a copy of the file is kept before anything is saved over it.
  bool unclean = false;
  // A stored series the game cannot play on was settled: its win credited as a take would.
  bool seriesSettled = false;
  std::int32_t settledWin = 0;
};

// The current slot's eleven keys into their variables; unusable numbers are left alone,
// except that one unreadable amount of the books (bank, total, wager or amountinvested; a
// negative one but the total) is the one the others and a stored series say it was. A whole
// stored series is loaded (see loadSeries); one the game cannot play on is settled.
LoadNotes loadPlayer(Machine& m, SettingsStore& store);
// The current slot's stored series, when it is a whole one (see seriesResumable): its
// counters, its win and its bet and lines. False, and nothing changed, when there is none.
bool loadSeries(Machine& m, SettingsStore& store);
// Makes slot 1..6 current: money, statistics, win counter, reel speed and name start
// empty, free-spin count, sound and payout carry over, then the slot is loaded.
LoadNotes selectSlot(Machine& m, SettingsStore& store, int slot);

// The keys the game keeps in each player section; anything else in the store is not its own.
QStringList playerSectionKeys();
// Clears the money and statistics (not the name or the options) and saves.
bool deletePlayerDetails(Machine& m, SettingsStore& store);
// The name stored in a slot, bounded as a loaded one; empty for a vacant one.
QString slotName(SettingsStore& store, int slot);

// The autoplay notice: noticeseen becomes -1 once the flag is stored, else stays as it is.
void loadNoticeFlag(std::int16_t& noticeseen, SettingsStore& store);
bool saveNoticeFlag(SettingsStore& store);

}  // namespace murko
