/*
 * Gives the screen reader its words for symbols, runs, suits, cards and buttons, all translatable.
 * The tables hold untranslated source strings marked with QT_TRANSLATE_NOOP, and each function
 * passes them through SpokenNames::tr at call time, so the current translation applies.
 * Out-of-range inputs give an empty string or fall back to digits instead of indexing past a
 * table.
 */
#include "screen/spokennames.h"

#include <QCoreApplication>

#include <array>

namespace murko {

namespace {
// The translation context of the spoken words.
class SpokenNames {
  // This context must match the one named in every QT_TRANSLATE_NOOP below, or those strings are
  // never found in the translation.
  Q_DECLARE_TR_FUNCTIONS(murko::SpokenNames)
};

// One table of the spoken forms, in the order of Symbol: alone (a cell) and as a run.
struct SymbolWords {
  const char* one;
  const char* many;
};
// Rows are indexed by symbolIndex, so their order must follow Symbol exactly. A row out of place
// names the wrong symbol.
constexpr std::array<SymbolWords, kSymbolCount> kSymbolWords = {{
    {QT_TRANSLATE_NOOP("murko::SpokenNames", "Nine"), QT_TRANSLATE_NOOP("murko::SpokenNames", "Nines")},
    {QT_TRANSLATE_NOOP("murko::SpokenNames", "Jack"), QT_TRANSLATE_NOOP("murko::SpokenNames", "Jacks")},
    {QT_TRANSLATE_NOOP("murko::SpokenNames", "Queen"), QT_TRANSLATE_NOOP("murko::SpokenNames", "Queens")},
    {QT_TRANSLATE_NOOP("murko::SpokenNames", "King"), QT_TRANSLATE_NOOP("murko::SpokenNames", "Kings")},
    {QT_TRANSLATE_NOOP("murko::SpokenNames", "Cauldron"), QT_TRANSLATE_NOOP("murko::SpokenNames", "Cauldrons")},
    {QT_TRANSLATE_NOOP("murko::SpokenNames", "Skull"), QT_TRANSLATE_NOOP("murko::SpokenNames", "Skulls")},
    {QT_TRANSLATE_NOOP("murko::SpokenNames", "Ghost"), QT_TRANSLATE_NOOP("murko::SpokenNames", "Ghosts")},
    {QT_TRANSLATE_NOOP("murko::SpokenNames", "Werewolf"), QT_TRANSLATE_NOOP("murko::SpokenNames", "Werewolves")},
    {QT_TRANSLATE_NOOP("murko::SpokenNames", "Black skull"), QT_TRANSLATE_NOOP("murko::SpokenNames", "Black skulls")},
    {QT_TRANSLATE_NOOP("murko::SpokenNames", "Castle"), QT_TRANSLATE_NOOP("murko::SpokenNames", "Castles")},
    {QT_TRANSLATE_NOOP("murko::SpokenNames", "Devil, wild"), QT_TRANSLATE_NOOP("murko::SpokenNames", "Devils")},
    {QT_TRANSLATE_NOOP("murko::SpokenNames", "Moon, scatter"), QT_TRANSLATE_NOOP("murko::SpokenNames", "Moons")},
}};
constexpr std::array<const char*, 6> kCounts = {
    QT_TRANSLATE_NOOP("murko::SpokenNames", "no"),   QT_TRANSLATE_NOOP("murko::SpokenNames", "one"),
    QT_TRANSLATE_NOOP("murko::SpokenNames", "two"),  QT_TRANSLATE_NOOP("murko::SpokenNames", "three"),
    QT_TRANSLATE_NOOP("murko::SpokenNames", "four"), QT_TRANSLATE_NOOP("murko::SpokenNames", "five")};
// Card values 1..4 as the core numbers them.
constexpr std::array<const char*, 4> kSuits = {
    QT_TRANSLATE_NOOP("murko::SpokenNames", "hearts"), QT_TRANSLATE_NOOP("murko::SpokenNames", "clubs"),
    QT_TRANSLATE_NOOP("murko::SpokenNames", "diamonds"), QT_TRANSLATE_NOOP("murko::SpokenNames", "spades")};
}  // namespace

QString spokenSymbol(Symbol symbol) {
  return SpokenNames::tr(kSymbolWords[static_cast<std::size_t>(symbolIndex(symbol))].one);
}

QString spokenRun(Symbol symbol, int count) {
  const SymbolWords& words = kSymbolWords[static_cast<std::size_t>(symbolIndex(symbol))];
  // A single symbol uses its cell name only up to the first comma, so "Devil, wild" becomes "one
  // Devil". The cut is made on the translated text, so a translation must keep the comma where it
  // wants the cut.
  if (count == 1) return SpokenNames::tr("one %1").arg(SpokenNames::tr(words.one).section(',', 0, 0));
  // Counts 0 to 5 are spoken as words, and any other count falls back to digits: 3 gives "three
  // Kings", 7 gives "7 Kings".
  const QString number = count >= 0 && count < static_cast<int>(kCounts.size())
                             ? SpokenNames::tr(kCounts[static_cast<std::size_t>(count)])
                             : QString::number(count);
  return SpokenNames::tr("%1 %2").arg(number, SpokenNames::tr(words.many));
}

QString spokenSuit(int suit) {
  // Suits are numbered 1 to 4 by the core and mapped to table slots 0 to 3. Any other value gives
  // an empty string.
  return suit >= 1 && suit <= 4 ? SpokenNames::tr(kSuits[static_cast<std::size_t>(suit - 1)]) : QString();
}

QString spokenCard(int card) {
  // Cards share the suit numbering, so card 2 reads "Ace of clubs", and an invalid card gives an
  // empty string.
  return card >= 1 && card <= 4 ? SpokenNames::tr("Ace of %1").arg(spokenSuit(card)) : QString();
}

QString playButtonName(int bet, int lines) {
  const QString perLine =
      bet == 1 ? SpokenNames::tr("Bet 1 credit per line") : SpokenNames::tr("Bet %1 credits per line").arg(bet);
  const QString onLines = lines == 1 ? SpokenNames::tr("on 1 line") : SpokenNames::tr("on %1 lines").arg(lines);
  return SpokenNames::tr("%1 %2 and spin").arg(perLine, onLines);
}

QString linesButtonName(int lines, bool inForce) {
  const QString name = lines == 1 ? SpokenNames::tr("Play 1 line") : SpokenNames::tr("Play %1 lines").arg(lines);
  // The chosen line count gets ", chosen" after it, as in "Play 9 lines, chosen".
  return inForce ? SpokenNames::tr("%1, chosen").arg(name) : name;
}

QString autoplayOffName(int spinsLeft) {
  // A negative count matches the -1 that AutoplayBadge::spinsLeft gives while the badge is hidden.
  if (spinsLeft < 0) return SpokenNames::tr("Autoplay off");
  return spinsLeft == 1 ? SpokenNames::tr("Autoplay off, 1 spin left")
                        : SpokenNames::tr("Autoplay off, %1 spins left").arg(spinsLeft);
}

QString takeWinName(std::int64_t win) {
  // A win of zero or less is not spoken, leaving just "Take win".
  return win > 0 ? SpokenNames::tr("Take win of %1").arg(win) : SpokenNames::tr("Take win");
}

}  // namespace murko
