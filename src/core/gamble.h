#pragma once
// The card gamble's rules and books, free of the screen: four aces drawn uniformly, a colour
// bet doubles the stake, a suit bet quadruples it. Each bet books its result into `total`
// at once, so that bank + the open stake always equals amountinvested + total - wager.
#include <cstdint>

#include "core/machine.h"

namespace murko {

class RandomSource;

// Card values: 1 hearts, 2 clubs, 3 diamonds, 4 spades.
inline constexpr int kCardValues = 4;
// imagelistcards: the aces are pictures 1..4, the joker 5, the suit tiles 6..9.
inline constexpr int kJokerPicture = 5;
constexpr int cardFacePicture(int card) { return card; }
constexpr int suitPicture(int card) { return card + 5; }

enum class CardColour { Red, Black };
constexpr CardColour cardColour(int card) { return card % 2 == 1 ? CardColour::Red : CardColour::Black; }

// A bet on red, on black, or on one suit (1..4).
struct CardBet {
  enum Kind { Red, Black, Suit } kind;
  int suit = 0;
};

// Whether the card wins the bet.
constexpr bool betWins(CardBet bet, int card) {
  switch (bet.kind) {
    case CardBet::Red:
      return cardColour(card) == CardColour::Red;
    case CardBet::Black:
      return cardColour(card) == CardColour::Black;
    case CardBet::Suit:
      return card == bet.suit;
  }
  return false;
}

// What a won bet multiplies the stake by: 2 for a colour, 4 for a suit.
constexpr int payoutMultiple(CardBet::Kind kind) { return kind == CardBet::Suit ? 4 : 2; }
// The variance of a bet's gain, in stakes squared: a fair bet paying m times the stake once in m
// gains m - 1 stakes or loses one, a variance of m - 1 (1 on a colour, 3 on a suit).
constexpr int betVariance(CardBet::Kind kind) { return payoutMultiple(kind) - 1; }

// A fresh card, 1..4, each equally likely.
int drawCard(RandomSource& rng);

// The stake after a bet won at `multiple`: atrisk x multiple, unless that stake, the credit
// it will come back to, or the winnings it books would not fit in a Long; then the stake
// stays as it is (the bet still counts as won).
std::int32_t stakeAfterWin(const Machine& m, int multiple);

// The bank as it would be if an open gamble were left now: what is stored for the player.
std::int32_t bankWithOpenStake(const Machine& m);

// The card history's bet counter: 1, 2, ..., 10, then 6, 7, ..., 10, 6, ...
constexpr std::int16_t nextHistoryCount(std::int16_t historycount) {
  return historycount + 1 > 10 ? 6 : static_cast<std::int16_t>(historycount + 1);
}
// The history button (1..5) that stands in slot 1..5 (left to right) after the bet that
// made the counter `historycount`; the oldest card is on the left.
constexpr int historyButtonInSlot(std::int16_t historycount, int slot) {
  if (historycount <= 5) return slot;
  const int k = historycount - 5;
  return (k + slot - 1) % 5 + 1;
}
// The history button that shows the card of the bet that made the counter `historycount`.
constexpr int historyButtonOfBet(std::int16_t historycount) {
  return historycount <= 5 ? historycount : historycount - 5;
}

}  // namespace murko
