#include "game/players.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "core/gamble.h"
#include "core/series.h"
#include "game/playerslot.h"

namespace murko {

namespace {
QString toText(std::int16_t v) { return QString::number(v); }
QString toText(std::int32_t v) { return QString::number(v); }
QString toText(const std::string& v) { return QString::fromStdString(v); }

// Sets the variable when the text reads as the game writes it; false, and the variable left
// alone, when it does not. The name is text: whatever is stored, an empty text included, is
// taken, but a name too long only as far as a name goes.
bool take(const QString& text, std::string& variable, bool) {
  variable = boundedName(text).toStdString();
  return text.size() <= kLongestName;
}
bool take(const QString& text, std::int16_t& variable, bool) { return takeNumber(text, variable); }
bool take(const QString& text, std::int32_t& variable, bool neverNegative) {
  std::int32_t value = 0;
  if (!takeNumber(text, value) || (neverNegative && value < 0)) return false;
  variable = value;
  return true;
}

// The books, bank + series win = amountinvested + total - wager, solved for one amount.
// Statistics come first: with two amounts unreadable the bank keeps what it had and a
// statistic takes up the difference, so credit is never made up. So too where the books would
// make the bank, the wager or the amount invested negative, which the game never writes.
void solveBooks(PlayerRecord& m, const QStringList& unreadable, std::int64_t seriesWin) {
  const std::int64_t bank = m.bank, invested = m.amountinvested, total = m.total, wager = m.wager;
  const struct {
    const char* key;
    std::int32_t PlayerRecord::*field;
    std::int64_t value;
  } solved[] = {{"total", &PlayerRecord::total, bank + seriesWin - invested + wager},
                {"wager", &PlayerRecord::wager, invested + total - bank - seriesWin},
                {"amountinvested", &PlayerRecord::amountinvested, bank + seriesWin - total + wager},
                {"bank", &PlayerRecord::bank, invested + total - wager - seriesWin}};
  for (const auto& [key, field, value] : solved) {
    if (!unreadable.contains(QLatin1String(key))) continue;
    if (value < 0 && field != &PlayerRecord::total) return solveBooks(m, {QStringLiteral("total")}, seriesWin);
    if (value >= INT32_MIN && value <= INT32_MAX) m.*field = static_cast<std::int32_t>(value);
    return;
  }
}

// What a save writes once a series is taken: every counter 0.
bool storedNoSeries(SettingsStore& store, const QString& section) {
  for (const char* key : kSeriesKeys) {
    std::int32_t v = -1;
    if (!takeNumber(store.read(kPlayerApp, section, QLatin1String(key)), v) || v != 0) return false;
  }
  return true;
}

bool anySeriesKey(SettingsStore& store, const QString& section) {
  for (const char* key : kSeriesKeys)
    if (store.contains(kPlayerApp, section, QLatin1String(key))) return true;
  return false;
}

bool loadSeriesInto(PlayerRecord& m, SettingsStore& store);

KeyValues autoplayValues(const AutoplayLimits& limits) {
  const std::array<std::int32_t, kAutoplayKeys.size()> values = {limits.spins, limits.lossLimit, limits.winLimit,
                                                                 limits.stopOnFreeSpins ? 1 : 0};
  KeyValues out;
  for (std::size_t i = 0; i < kAutoplayKeys.size(); ++i)
    out.append({QLatin1String(kAutoplayKeys[i]), toText(values[i])});
  return out;
}

// Each limit on its own: a bad value leaves that limit as it was (none, for a loaded player).
void loadAutoplayLimits(AutoplayLimits& limits, SettingsStore& store, const QString& section) {
  const auto read = [&](std::size_t i) { return store.read(kPlayerApp, section, QLatin1String(kAutoplayKeys[i])); };
  std::int32_t v = 0;
  if (takeNumber(read(0), v) && isAutoplaySpinCount(v)) limits.spins = static_cast<std::int16_t>(v);
  if (takeNumber(read(1), v) && v >= 0) limits.lossLimit = v;
  if (takeNumber(read(2), v) && v >= 0) limits.winLimit = v;
  if (takeNumber(read(3), v) && (v == 0 || v == 1)) limits.stopOnFreeSpins = v == 1;
}

KeyValues seriesValues(const PlayerRecord& m) {
  const bool owed = m.freespinstotal > 0;
  const std::array<std::int32_t, kSeriesKeys.size()> values = {owed ? m.freespinstotal : 0,
                                                               owed ? m.freespinsplayed : 0, owed ? m.freespinwin : 0,
                                                               owed ? m.betperline : 0, owed ? m.linesplayed : 0};
  KeyValues out;
  for (std::size_t i = 0; i < kSeriesKeys.size(); ++i) out.append({QLatin1String(kSeriesKeys[i]), toText(values[i])});
  return out;
}
}  // namespace

bool takeNumber(const QString& text, std::int16_t& variable) {
  bool ok = false;
  const short value = text.toShort(&ok, 10);
  if (ok) variable = value;
  return ok;
}

bool takeNumber(const QString& text, std::int32_t& variable) {
  static_assert(std::numeric_limits<int>::digits == std::numeric_limits<std::int32_t>::digits);
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  if (ok) variable = value;
  return ok;
}

QString boundedName(const QString& stored) {
  if (stored.size() <= kLongestName) return stored;
  return stored.left(stored.at(kLongestName - 1).isHighSurrogate() ? kLongestName - 1 : kLongestName);
}

QString playerSection(const std::string& playerslot) {
  if (const auto slot = playerSlotOf(playerslot)) return QStringLiteral("player") + QString::number(slot->number());
  return QStringLiteral("player");
}

std::int32_t settledBank(const Machine& m, std::int64_t owed) {
  // A Long that does not fit would not load again and would leave the next run at 0.
  std::int32_t bank = m.bank();
  if (!checkedAdd(bank, owed)) bank = owed > 0 ? std::numeric_limits<std::int32_t>::max() : m.bank();
  return bank;
}

bool savePlayer(const Machine& machine, SettingsStore& store, std::int64_t owed) {
  const PlayerRecord& m = machine.record();
  KeyValues values;
  for (const PlayerKey& k : kPlayerKeys)
    values.append({QLatin1String(k.key), std::visit([&](auto field) { return toText(m.*field); }, k.field)});
  if (owed != 0)
    for (auto& [key, value] : values)
      if (key == QLatin1String("bank")) value = toText(settledBank(machine, owed));
  // Stores that never held a series keep their eleven keys.
  const QString section = playerSection(m.playerslot);
  if (m.freespinstotal > 0 || anySeriesKey(store, section)) values.append(seriesValues(m));
  // Players who never set a limit keep the keys they had.
  if (m.autoplaylimits.any() || store.contains(kPlayerApp, section, QLatin1String(kAutoplayKeys[0])))
    values.append(autoplayValues(m.autoplaylimits));
  if (m.reducemotion || store.contains(kPlayerApp, section, QLatin1String(kReduceMotionKey)))
    values.append({QLatin1String(kReduceMotionKey), m.reducemotion ? QStringLiteral("1") : QStringLiteral("0")});
  return store.writeSection(kPlayerApp, playerSection(m.playerslot), values);
}

LoadNotes loadPlayer(Machine& machine, SettingsStore& store) {
  PlayerRecord m = machine.record();
  LoadNotes notes;
  notes.unclean = !store.readsCleanly(kPlayerApp);
  const QString section = playerSection(m.playerslot);
  QStringList unreadable;
  for (const PlayerKey& k : kPlayerKeys) {
    const QString key = QLatin1String(k.key);
    const QString text = store.read(kPlayerApp, section, key);
    std::visit(
        [&](auto field) {
          if (!take(text, m.*field, k.neverNegative) && store.contains(kPlayerApp, section, key)) unreadable << key;
        },
        k.field);
  }
  loadAutoplayLimits(m.autoplaylimits, store, section);
  // Only a value the game writes counts; a slot without one keeps the motion the player had.
  const QString motion = store.read(kPlayerApp, section, QLatin1String(kReduceMotionKey));
  if (motion == QLatin1String("1") || motion == QLatin1String("0")) m.reducemotion = motion == QLatin1String("1");
  notes.unclean = notes.unclean || !unreadable.isEmpty();
  if (loadSeriesInto(m, store)) {
    solveBooks(m, unreadable, m.freespinwin);
    machine.restore(m);
    return notes;
  }
  if (!anySeriesKey(store, section) || storedNoSeries(store, section)) {
    solveBooks(m, unreadable, 0);
    machine.restore(m);
    return notes;
  }
  // A series that cannot be played on is settled, not dropped: its win is credited as a take
  // would, and the stored keys become "no series" at the next save. A win that cannot be
  // read is the one the books say, when they can say it.
  std::int32_t win = 0;
  if (!takeNumber(store.read(kPlayerApp, section, QLatin1String(kSeriesKeys[2])), win) && unreadable.isEmpty()) {
    const std::int64_t owed = std::int64_t{m.amountinvested} + m.total - m.wager - m.bank;
    win = owed > 0 && owed <= INT32_MAX ? static_cast<std::int32_t>(owed) : 0;
  }
  std::int32_t total = 0;
  const bool someSeries = takeNumber(store.read(kPlayerApp, section, QLatin1String(kSeriesKeys[0])), total) &&
                          total != 0;
  solveBooks(m, unreadable, win);
  m.freespinstotal = m.freespinsplayed = 0;
  m.freespinwin = 0;
  if (!checkedAdd(m.bank, win)) {
    // Beyond what the credit holds: what fits is credited and the rest is taken off the
    // books' winnings, so they still balance; the copy kept of the store holds it all.
    const std::int64_t fits = std::int64_t{INT32_MAX} - m.bank;
    checkedAdd(m.total, fits - win);
    win = static_cast<std::int32_t>(fits);
    m.bank = INT32_MAX;
  }
  machine.restore(m);
  machine.stopSeries();
  notes.seriesSettled = someSeries || win != 0;
  notes.settledWin = win;
  notes.unclean = true;
  return notes;
}

namespace {
bool loadSeriesInto(PlayerRecord& m, SettingsStore& store) {
  const QString section = playerSection(m.playerslot);
  std::array<std::int32_t, kSeriesKeys.size()> v{};
  for (std::size_t i = 0; i < kSeriesKeys.size(); ++i)
    if (!takeNumber(store.read(kPlayerApp, section, QLatin1String(kSeriesKeys[i])), v[i])) return false;
  const auto [total, played, win, bet, lines] = v;
  std::int32_t bank = m.bank;
  if (!seriesResumable(total, played, win, bet, lines) || !checkedAdd(bank, win)) return false;
  m.freespinstotal = static_cast<std::int16_t>(total);
  m.freespinsplayed = static_cast<std::int16_t>(played);
  m.freespinwin = win;
  m.betperline = static_cast<std::int16_t>(bet);
  m.linesplayed = static_cast<std::int16_t>(lines);
  return true;
}
}  // namespace

bool loadSeries(Machine& machine, SettingsStore& store) {
  PlayerRecord m = machine.record();
  if (!loadSeriesInto(m, store)) return false;
  machine.restore(m);
  return true;
}

LoadNotes selectSlot(Machine& machine, SettingsStore& store, int slot) {
  machine.clearMoneyAndStatistics();
  PlayerRecord m = machine.record();
  m.playerslot = std::to_string(slot);
  m.winroll = 0;
  m.reelspeed = 0;
  m.currentplayer.clear();
  m.autoplaylimits = {};
  machine.restore(m);
  return loadPlayer(machine, store);
}

QStringList playerSectionKeys() {
  QStringList keys;
  for (const PlayerKey& k : kPlayerKeys) keys << QLatin1String(k.key);
  for (const char* key : kSeriesKeys) keys << QLatin1String(key);
  for (const char* key : kAutoplayKeys) keys << QLatin1String(key);
  keys << QLatin1String(kReduceMotionKey);
  return keys;
}

bool deletePlayerDetails(Machine& machine, SettingsStore& store) {
  machine.clearMoneyAndStatistics();
  PlayerRecord m = machine.record();
  m.howmanyspins = 0;
  machine.restore(m);
  return savePlayer(machine, store);
}

QString slotName(SettingsStore& store, int slot) {
  return boundedName(store.read(kPlayerApp, playerSection(std::to_string(slot)), QStringLiteral("currentplayer")));
}

void loadNoticeFlag(std::int16_t& noticeseen, SettingsStore& store) {
  takeNumber(store.read(kNoticeApp, kNoticeSection, kNoticeKey), noticeseen);
}

bool saveNoticeFlag(SettingsStore& store) {
  return store.write(kNoticeApp, kNoticeSection, kNoticeKey, QStringLiteral("-1"));
}

}  // namespace murko
