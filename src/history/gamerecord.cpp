/*
 * Works out a recorded game's totals and the texts recall shows for it. spinsWon, won and
 * creditAfter build on one another: won is the spins' sum unless the win was gambled, and
 * creditAfter adds it to the known starting credit less the stake. summary gathers these, plus the
 * gamble bets' spread, for the statistics. The titles and bet texts are translated in the recall's
 * context, while stateText keeps the English for the CSV and stateShown translates it.
 */
#include "history/gamerecord.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

namespace murko::history {

bool GameRecord::hadSeries() const {
  return std::any_of(spins.begin(), spins.end(), [](const SpinRecord& s) { return s.freeSpin > 0 || s.awarded > 0; });
}

std::int64_t GameRecord::spinsWon() const {
  return std::accumulate(spins.begin(), spins.end(), std::int64_t{0},
                         [](std::int64_t sum, const SpinRecord& s) { return sum + s.spinwin; });
}

std::int64_t GameRecord::won() const {
  // A gambled game paid what its last bet left; with a gamble opened but no bet made, the gamble
  // stake itself stands.
  if (!gambled()) return spinsWon();
  return bets.empty() ? gambleStake : bets.back().stakeAfter;
}

std::optional<std::int64_t> GameRecord::creditAfter() const {
  if (!creditBefore) return std::nullopt;
  // Widened to 64 bits before the sum, so a large credit plus a large win cannot overflow; e.g.
  // credit 100, stake 10, won 25 gives 115.
  return std::int64_t{*creditBefore} - stake + won();
}

namespace {
// The recall's texts are translated where it shows them; the CSV keeps the English ones.
QString shown(const char* text) { return QCoreApplication::translate("murko::history::Recall", text); }
}  // namespace

QString spinTitle(const SpinRecord& spin) {
  QString title = QCoreApplication::translate("murko::history::Recall", "Paid spin");
  if (spin.freeSpin > 0) {
    // The spin's own total already counts its awarded spins plus one; e.g. freeSpin 3, total 16,
    // awarded 5 gives ownAward 6 and "Free spin 2 of 9", the minus one dropping the paid spin the
    // counters include.
    const int ownAward = spin.awarded > 0 ? spin.awarded + 1 : 0;
    title = QCoreApplication::translate("murko::history::Recall", "Free spin %1 of %2   x%3")
                .arg(spin.freeSpin - 1)
                .arg(spin.freeSpinsTotal - 1 - ownAward)
                .arg(spin.multiplier);
  }
  if (spin.awarded > 0)
    title += QCoreApplication::translate("murko::history::Recall", "   +%n free spins", nullptr, spin.awarded);
  return title;
}

QString choiceText(const CardBet& choice) {
  static constexpr std::array<const char*, 4> kSuits = {
      QT_TRANSLATE_NOOP("murko::history::Recall", "Hearts"), QT_TRANSLATE_NOOP("murko::history::Recall", "Clubs"),
      QT_TRANSLATE_NOOP("murko::history::Recall", "Diamonds"), QT_TRANSLATE_NOOP("murko::history::Recall", "Spades")};
  switch (choice.kind) {
    case CardBet::Red:
      return QCoreApplication::translate("murko::history::Recall", "Red", "the gamble bet on a red card");
    case CardBet::Black:
      return QCoreApplication::translate("murko::history::Recall", "Black", "the gamble bet on a black card");
    case CardBet::Suit:
      break;
  }
  // A suit outside 1..4 falls back to the plain word "Suit".
  return choice.suit >= 1 && choice.suit <= 4 ? shown(kSuits[choice.suit - 1])
                                              : QCoreApplication::translate("murko::history::Recall", "Suit");
}

QString cardText(int card) {
  static constexpr std::array<const char*, 4> kAces = {QT_TRANSLATE_NOOP("murko::history::Recall", "Ace of hearts"),
                                                       QT_TRANSLATE_NOOP("murko::history::Recall", "Ace of clubs"),
                                                       QT_TRANSLATE_NOOP("murko::history::Recall", "Ace of diamonds"),
                                                       QT_TRANSLATE_NOOP("murko::history::Recall", "Ace of spades")};
  // Any card outside 1..4 shows as "?".
  return card >= 1 && card <= 4 ? shown(kAces[card - 1]) : QStringLiteral("?");
}

QString stateText(GameState state) {
  switch (state) {
    case GameState::InPlay:
      // QT_TRANSLATE_NOOP only marks the text for translation and yields the English, so the CSV
      // stays the same in every language.
      return QStringLiteral(QT_TRANSLATE_NOOP("murko::history::Recall", "in play"));
    case GameState::Complete:
      return QStringLiteral(QT_TRANSLATE_NOOP("murko::history::Recall", "complete"));
    case GameState::ClosedAtRestart:
      return QStringLiteral(QT_TRANSLATE_NOOP("murko::history::Recall", "ended by a restart"));
  }
  // A value outside the enum gives an empty text.
  return {};
}

// The English text is the lookup key for translate, which takes it as UTF-8 bytes.
QString stateShown(GameState state) { return shown(stateText(state).toUtf8().constData()); }

GameSummary GameRecord::summary() const {
  GameSummary s;
  s.id = id;
  s.linesplayed = linesplayed;
  s.machinepay = machinepay;
  s.stake = stake;
  s.won = won();
  s.spinsWon = spinsWon();
  s.creditAfter = creditAfter();
  s.series = hadSeries();
  if (creditBefore) s.creditBefore = *creditBefore;
  // Each bet adds its kind's factor times its stake squared; e.g. a colour bet of 10 with factor 1
  // adds 100.
  for (const BetRecord& b : bets) s.gambleVariance += betVariance(b.choice.kind) * double(b.stake) * b.stake;
  return s;
}

}  // namespace murko::history
