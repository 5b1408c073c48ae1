/*
 * Converts a spin's fields to and from the short texts kept in the history's columns, and turns a
 * stored state number back into a GameState. Each reader accepts bad input without failing:
 * missing parts stay zero, symbol indices out of range become the first symbol, and malformed
 * line-win parts are dropped.
 */
#include "history/historycolumns.h"

#include <QStringList>

namespace murko::history {

QString text(const QString& value) { return value.isNull() ? QStringLiteral("") : value; }

QString windowText(const std::array<Symbol, kCells>& window) {
  QString text;
  for (Symbol s : window) text += QChar('a' + symbolIndex(s));
  return text;
}

std::array<Symbol, kCells> windowOf(const QString& text) {
  std::array<Symbol, kCells> window{};
  for (int i = 0; i < kCells && i < text.size(); ++i) {
    const int index = text[i].unicode() - 'a';
    // A letter outside the symbol range becomes symbol 0; for example 'A' gives 65 - 97 = -32 and
    // falls back.
    window[i] = static_cast<Symbol>(index >= 0 && index < kSymbolCount ? index : 0);
  }
  return window;
}

QString stopsText(const std::array<std::int16_t, kReels>& stops) {
  QStringList parts;
  for (auto stop : stops) parts << QString::number(stop);
  return parts.join(' ');
}

std::array<std::int16_t, kReels> stopsOf(const QString& text) {
  std::array<std::int16_t, kReels> stops{};
  const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
  // Missing parts stay zero, and text that is not a number reads as 0 through toInt, so "3 7"
  // gives stops 3, 7 and then zeros.
  for (int i = 0; i < kReels && i < parts.size(); ++i) stops[i] = static_cast<std::int16_t>(parts[i].toInt());
  return stops;
}

QString lineWinsText(const std::vector<LineWin>& wins) {
  QStringList parts;
  for (const LineWin& w : wins)
    parts << QStringLiteral("%1:%2:%3:%4").arg(w.line).arg(symbolIndex(w.symbol)).arg(w.run).arg(w.pay);
  return text(parts.join(' '));
}

std::vector<LineWin> lineWinsOf(const QString& text) {
  std::vector<LineWin> wins;
  for (const QString& part : text.split(' ', Qt::SkipEmptyParts)) {
    const QStringList f = part.split(':');
    if (f.size() != 4) continue;
    const int symbol = f[1].toInt();
    wins.push_back({f[0].toInt(), static_cast<Symbol>(symbol >= 0 && symbol < kSymbolCount ? symbol : 0), f[2].toInt(),
                    f[3].toInt()});
  }
  return wins;
}

GameState gameStateOf(int stored) {
  // Only 1 and 2 have a meaning of their own; 0 and every other number read as in play.
  return stored == 1 ? GameState::Complete : stored == 2 ? GameState::ClosedAtRestart : GameState::InPlay;
}

}  // namespace murko::history
