#pragma once
// What the cabinet is doing, and so what the player may press. One owner: the rooms ask it
// to change mode and ask it whether a window may open; it alone switches the game screen's
// controls, menus and keys on and off, so a control is never left lit by a room that does
// not handle it, and input a mode does not allow never reaches a handler.
#include <QCoreApplication>
#include <QString>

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

// What a key of the game's own does: it presses the control it names, as a click would.
enum class KeyAct {
  None, Spin, Play, Lines, Coin, Note, Gamble, Autoplay, TakeWin, Red, Black, Suit, Collect, ReturnToGame,
  AutoplaySettings,  // as a right click on AUTOPLAY ON
};

// One of the game's keys. `index`: the play button 1..6 or the suit 1..4 it presses.
struct GameKey {
  int key;  // a Qt::Key
  KeyAct act;
  int index;
};

// The game's keys, in the order the help line tells them. Space keeps its meaning: the spin at
// the bet in force (and TAKE WIN while a series waits for it). Letters the gamble reuses (C for
// clubs) act only where their own control is lit, so no two are ever live at once.
inline constexpr std::array<GameKey, 23> kGameKeys{{
    {Qt::Key_Space, KeyAct::Spin, 0},      {Qt::Key_Space, KeyAct::TakeWin, 0}, {Qt::Key_1, KeyAct::Play, 1},
    {Qt::Key_2, KeyAct::Play, 2},          {Qt::Key_3, KeyAct::Play, 3},        {Qt::Key_4, KeyAct::Play, 4},
    {Qt::Key_5, KeyAct::Play, 5},          {Qt::Key_6, KeyAct::Play, 6},        {Qt::Key_L, KeyAct::Lines, 0},
    {Qt::Key_C, KeyAct::Coin, 0},          {Qt::Key_N, KeyAct::Note, 0},        {Qt::Key_G, KeyAct::Gamble, 0},
    {Qt::Key_A, KeyAct::Autoplay, 0},      {Qt::Key_T, KeyAct::TakeWin, 0},     {Qt::Key_R, KeyAct::Red, 0},
    {Qt::Key_B, KeyAct::Black, 0},         {Qt::Key_H, KeyAct::Suit, 1},        {Qt::Key_C, KeyAct::Suit, 2},
    {Qt::Key_D, KeyAct::Suit, 3},          {Qt::Key_S, KeyAct::Suit, 4},        {Qt::Key_T, KeyAct::Collect, 0},
    {Qt::Key_Escape, KeyAct::ReturnToGame, 0}, {Qt::Key_F5, KeyAct::AutoplaySettings, 0},
}};

class CabinetMode {
  Q_DECLARE_TR_FUNCTIONS(CabinetMode)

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
  // Message boxes are up over the game (or over a window of it): the game stands still, and no
  // key reaches it. Counted apart from the windows: a box is window-modal over the game, whose
  // controls stay as they are beneath it.
  void messageBoxesUp(bool up);
  bool messageBoxUp() const { return boxesUp_; }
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

  // What a key does now: the first of the game's keys whose control the mode lights, or nothing.
  // A key held down acts once; only the space bar repeats (its spin drops what comes meanwhile).
  GameKey keyAction(int key, bool autoRepeat = false) const;
  // The keys, as the pay table's help line tells them.
  static QString keyHelp();

 private:
  // Idle with no autoplay run: the player's own turn.
  bool ownTurn() const;
  // A window or a box is over the game.
  bool covered() const { return windows_ > 0 || boxesUp_; }
  void apply();
  MurkoScreen& s_;
  Mode mode_ = Mode::Idle;
  bool autoplay_ = false;
  bool gambleOffered_ = false;
  int windows_ = 0;
  bool boxesUp_ = false;
};

}  // namespace murko
