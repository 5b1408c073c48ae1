#include "game/players.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "core/gamble.h"

namespace murko {

namespace {
QString toText(std::int16_t v) { return QString::number(v); }
QString toText(std::int32_t v) { return QString::number(v); }
QString toText(const std::string& v) { return QString::fromStdString(v); }

// The name is text: whatever is stored, an empty text included, is taken.
void take(const QString& text, std::string& variable) { variable = text.toStdString(); }
void take(const QString& text, std::int16_t& variable) { takeNumber(text, variable); }
void take(const QString& text, std::int32_t& variable) { takeNumber(text, variable); }

// The money and statistics, which both a newly selected slot and a deletion start over; an
// owed series is money too.
void clearMoneyAndStatistics(Machine& m) {
  m.amountinvested = m.games = m.wager = m.total = m.bank = 0;
  m.freespinstotal = m.freespinsplayed = 0;
  m.freespinwin = 0;
  m.freespinmode = kFalse;
}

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

KeyValues seriesValues(const Machine& m) {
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

QString playerSection(const std::string& playerslot) {
  static constexpr std::array<const char*, 6> kSlots = {"1", "2", "3", "4", "5", "6"};
  for (const char* slot : kSlots)
    if (playerslot == slot) return QStringLiteral("player") + QLatin1String(slot);
  return QStringLiteral("player");
}

std::int32_t settledBank(const Machine& m, std::int64_t owed) {
  // A Long that does not fit would not load again and would leave the next run at 0.
  std::int32_t bank = m.bank;
  if (!checkedAdd(bank, owed)) bank = owed > 0 ? std::numeric_limits<std::int32_t>::max() : m.bank;
  return bank;
}

bool savePlayer(const Machine& m, SettingsStore& store, std::int64_t owed) {
  KeyValues values;
  for (const PlayerKey& k : kPlayerKeys)
    values.append({QLatin1String(k.key), std::visit([&](auto field) { return toText(m.*field); }, k.field)});
  if (owed != 0)
    for (auto& [key, value] : values)
      if (key == QLatin1String("bank")) value = toText(settledBank(m, owed));
  // Stores that never held a series keep their eleven keys.
  const QString section = playerSection(m.playerslot);
  if (m.freespinstotal > 0 || store.read(kPlayerApp, section, QLatin1String(kSeriesKeys[0])).toInt() != 0)
    values.append(seriesValues(m));
  // Players who never set a limit keep the keys they had.
  if (m.autoplaylimits.any() || !store.read(kPlayerApp, section, QLatin1String(kAutoplayKeys[0])).isEmpty())
    values.append(autoplayValues(m.autoplaylimits));
  return store.writeSection(kPlayerApp, playerSection(m.playerslot), values);
}

void loadPlayer(Machine& m, SettingsStore& store) {
  const QString section = playerSection(m.playerslot);
  for (const PlayerKey& k : kPlayerKeys) {
    const QString text = store.read(kPlayerApp, section, QLatin1String(k.key));
    std::visit([&](auto field) { take(text, m.*field); }, k.field);
  }
  loadAutoplayLimits(m.autoplaylimits, store, section);
  loadSeries(m, store);
}

bool loadSeries(Machine& m, SettingsStore& store) {
  const QString section = playerSection(m.playerslot);
  std::array<std::int32_t, kSeriesKeys.size()> v{};
  for (std::size_t i = 0; i < kSeriesKeys.size(); ++i)
    if (!takeNumber(store.read(kPlayerApp, section, QLatin1String(kSeriesKeys[i])), v[i])) return false;
  const auto [total, played, win, bet, lines] = v;
  const bool whole = total > 0 && total <= INT16_MAX && played >= 0 && played <= total && win >= 0 &&
                     playButtonOfBet(bet) != 0 &&
                     std::find(kLinesPlayed.begin(), kLinesPlayed.end(), lines) != kLinesPlayed.end();
  if (!whole) return false;
  m.freespinstotal = static_cast<std::int16_t>(total);
  m.freespinsplayed = static_cast<std::int16_t>(played);
  m.freespinwin = win;
  m.betperline = static_cast<std::int16_t>(bet);
  m.linesplayed = static_cast<std::int16_t>(lines);
  return true;
}

void selectSlot(Machine& m, SettingsStore& store, int slot) {
  m.playerslot = std::to_string(slot);
  clearMoneyAndStatistics(m);
  m.winroll = 0;
  m.reelspeed = 0;
  m.currentplayer.clear();
  m.autoplaylimits = {};
  loadPlayer(m, store);
}

bool deletePlayerDetails(Machine& m, SettingsStore& store) {
  clearMoneyAndStatistics(m);
  m.howmanyspins = 0;
  return savePlayer(m, store);
}

QString slotName(SettingsStore& store, int slot) {
  return store.read(kPlayerApp, playerSection(std::to_string(slot)), QStringLiteral("currentplayer"));
}

void loadNoticeFlag(std::int16_t& noticeseen, SettingsStore& store) {
  takeNumber(store.read(kNoticeApp, kNoticeSection, kNoticeKey), noticeseen);
}

bool saveNoticeFlag(SettingsStore& store) {
  return store.write(kNoticeApp, kNoticeSection, kNoticeKey, QStringLiteral("-1"));
}

}  // namespace murko
