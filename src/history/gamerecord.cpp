#include "history/gamerecord.h"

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
  if (!gambled()) return spinsWon();
  return bets.empty() ? gambleStake : bets.back().stakeAfter;
}

std::optional<std::int64_t> GameRecord::creditAfter() const {
  if (!creditBefore) return std::nullopt;
  return std::int64_t{*creditBefore} - stake + won();
}

QString spinTitle(const SpinRecord& spin) {
  QString title = QStringLiteral("Paid spin");
  if (spin.freeSpin > 0) {
    const int ownAward = spin.awarded > 0 ? spin.awarded + 1 : 0;
    title = QStringLiteral("Free spin %1 of %2   x%3")
                .arg(spin.freeSpin - 1)
                .arg(spin.freeSpinsTotal - 1 - ownAward)
                .arg(spin.multiplier);
  }
  if (spin.awarded > 0) title += QStringLiteral("   +%1 free spins").arg(spin.awarded);
  return title;
}

QString choiceText(const CardBet& choice) {
  static constexpr std::array<const char*, 4> kSuits = {"Hearts", "Clubs", "Diamonds", "Spades"};
  switch (choice.kind) {
    case CardBet::Red:
      return QStringLiteral("Red");
    case CardBet::Black:
      return QStringLiteral("Black");
    case CardBet::Suit:
      break;
  }
  return choice.suit >= 1 && choice.suit <= 4 ? QString::fromLatin1(kSuits[choice.suit - 1]) : QStringLiteral("Suit");
}

QString cardText(int card) {
  static constexpr std::array<const char*, 4> kAces = {"Ace of hearts", "Ace of clubs", "Ace of diamonds",
                                                       "Ace of spades"};
  return card >= 1 && card <= 4 ? QString::fromLatin1(kAces[card - 1]) : QStringLiteral("?");
}

QString stateText(GameState state) {
  switch (state) {
    case GameState::InPlay:
      return QStringLiteral("in play");
    case GameState::Complete:
      return QStringLiteral("complete");
    case GameState::ClosedAtRestart:
      return QStringLiteral("ended by a restart");
  }
  return {};
}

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
  for (const BetRecord& b : bets) s.gambleVariance += betVariance(b.choice.kind) * double(b.stake) * b.stake;
  return s;
}

}  // namespace murko::history
