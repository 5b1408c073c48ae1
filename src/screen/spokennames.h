#pragma once
// The words a screen reader says for what the cabinet shows: symbols by the pay table's names,
// cards, and the controls whose names follow the bet and lines in force. English is the source
// language; each text goes through Qt's translation.
#include <QString>

#include "core/symbols.h"

namespace murko {

// A symbol as a cell of the reels names it: "King", "Devil, wild", "Moon, scatter".
QString spokenSymbol(Symbol symbol);
// A run of a symbol: "three Kings", "two Moons", "five Black skulls".
QString spokenRun(Symbol symbol, int count);
// A card of the gamble, 1..4 (hearts, clubs, diamonds, spades): "Ace of hearts".
QString spokenCard(int card);
// A suit to bet on, 1..4: "hearts".
QString spokenSuit(int suit);

// The play button that bets `bet` credits a line on `lines` lines and spins.
QString playButtonName(int bet, int lines);
// The lines button that plays `lines` lines.
QString linesButtonName(int lines, bool inForce);
// AUTOPLAY OFF while a run is on, with the spins a limited run has left (-1 for no limit).
QString autoplayOffName(int spinsLeft);
// TAKE WIN, with the series total waiting (0 when not known).
QString takeWinName(std::int64_t win);

}  // namespace murko
