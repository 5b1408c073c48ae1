#pragma once
// What the cabinet is doing, and so what the player may press. One owner: the rooms ask it
// to change mode and ask it whether a window may open; it alone switches the game screen's
// controls, menus and keys on and off, so a control is never left lit by a room that does
// not handle it, and input a mode does not allow never reaches a handler.
#include <array>

namespace murko {

class MurkoScreen;

enum class Mode {
  Idle,          // between spins: bet, spin, buy credit, gamble a win, open a window
  Spinning,      // a paid spin's reels turn
  Award,         // the free-spin panel announces a series won by a paid spin
  Series,        // the free spins play themselves
  TakeWin,       // a completed series waits for TAKE WIN
  Gamble,        // the card gamble: a card to bet or the stake to collect
  GambleLost,    // a lost card shows before the panel closes
  Viewer,        // the payline viewer covers the reels
  ShuttingDown,  // the game is ending: nothing more
};

// The windows that lead away from the game.
enum class Door { Options, History, PayTable, About, PayLines, AutoplaySettings };

class CabinetMode {
 public:
  explicit CabinetMode(MurkoScreen& screen);

  Mode mode() const { return mode_; }
  // The mode changes and every control follows it.
  void enter(Mode mode);
  // Autoplay runs: between its spins the player may only turn it off.
  void setAutoplay(bool on);
  bool autoplay() const { return autoplay_; }
  // A spin's win that may be gambled: GAMBLE lights in Idle.
  void offerGamble(bool on);
  bool gambleOffered() const { return gambleOffered_; }

  // May the player leave the game for this window now?
  bool mayOpen(Door door) const;
  // A window is over the game (windows opened from it count too); the game screen takes no
  // input until the last one closes.
  void windowOpened();
  void windowClosed();
  bool windowOpen() const { return windows_ > 0; }
  // The card gamble's panel is up, its lost card's pause included.
  bool gambleOpen() const { return mode_ == Mode::Gamble || mode_ == Mode::GambleLost; }
  // The game's keys (the space bar's spin) act.
  bool keysAct() const;

  // One row of the table below: what a mode shows and lets the player press.
  struct Controls {
    bool betShown, betEnabled;          // play(1..6), payline(1..5)
    bool creditShown, creditEnabled;    // COINSIN, NOTE
    bool gambleShown, gambleEnabled;    // GAMBLE, when a win is offered
    bool autoplayShown, autoplayEnabled;  // AUTOPLAY ON, or OFF while a run is on
    bool takeWin;
    bool cards;                         // RED, BLACK, the four suits, COLLECT
    bool menusShown;                    // Options, History, pay table, about, PayLines (each open as mayOpen says)
    bool viewer;                        // the markers to point at and the way back
    bool keys;
  };
  Controls controls() const;

 private:
  // Idle with no autoplay run: the player's own turn.
  bool ownTurn() const;
  void apply();
  MurkoScreen& s_;
  Mode mode_ = Mode::Idle;
  bool autoplay_ = false;
  bool gambleOffered_ = false;
  int windows_ = 0;
};

}  // namespace murko
