#pragma once
// src/host: the seam and the real host behind it (timers, waits, message boxes, sound, the
// display mode, the settings store). Depends on Qt only, never on the game's other rooms.
// The one seam between the game's handlers and the world: everything that pauses,
// tells time, draws at a given moment, plays, asks or persists goes through a Host.
// The real host runs on Qt; the test host runs on virtual time.
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace murko {

class SettingsStore;

// A named game timer (the game's nine timers). Enabling a running timer changes nothing;
// a handler that is running is never entered again by its own timer.
class GameTimer {
 public:
  virtual ~GameTimer() = default;
  virtual void setEnabled(bool on) = 0;
  virtual bool isEnabled() const = 0;
  virtual int interval() const = 0;
  virtual QString name() const = 0;
};

// The timers that do work ahead of its need in the game's idle moments (windows made before
// they are asked for) carry this name: they are none of the game's own timers.
inline constexpr char kAheadTimerName[] = "ahead";

enum class MessageIcon { Information, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };
// What a box's news is about: a newer box of the same subject replaces the one up, and a box
// whose news is over is taken down. None: a box of its own.
enum class MessageSubject {
  None,
  CreditFull,      // a stake refused, or a series ended, for a credit too full
  GameSaved,       // the player's save failed, failed again at the end, or works again
  HistoryWriting,  // the history waits for a full, read-only or failing disk
  HistoryKept,     // the history was set aside, or cannot be kept
};
using MessageAnswered = std::function<void(MessageAnswer)>;

class Host {
 public:
  virtual ~Host() = default;

  // Waits (half a second at most) for the window system to show a new window, then paints it.
  virtual void paintWhenShown(QWidget& window) = 0;
  // Milliseconds since an arbitrary epoch; whole seconds of wall-clock time line up with
  // multiples of 1000 (the free-spin pause counts second boundaries).
  virtual std::int64_t now() = 0;
  // Run fn after the current handler has returned, from the event loop.
  virtual void post(std::function<void()> fn) = 0;
  // Run fn once, from the event loop, `ms` milliseconds from now: the end of a game's pause.
  virtual void after(int ms, std::function<void()> fn) = 0;

  virtual GameTimer& createTimer(const QString& name, int intervalMs, std::function<void()> handler) = 0;

  // Message boxes; the game's boxes use "Slot_Murko" unless they say otherwise. A box opens
  // and this returns at once: `answered` runs from the event loop as the player answers.
  // While a box is up the game stands still: its timers, pauses and posted work hold (keeping
  // the time they had left) and go on when the last box is answered.
  virtual void messageBox(const QString& text, const QString& title, MessageIcon icon,
                          MessageButtons buttons = MessageButtons::Ok, MessageAnswer defaultAnswer = MessageAnswer::Ok,
                          MessageAnswered answered = {}, MessageSubject subject = MessageSubject::None) = 0;
  // The news of `subject` is over: its box, if up, goes unanswered (`answered` never runs).
  virtual void takeDownMessage(MessageSubject subject) = 0;
  // Told as the first box comes up (true) and as the last one goes (false).
  std::function<void(bool up)> onMessageBoxes;

  // Open the sound output, once, at start-up; no clip is decoded yet.
  virtual void loadSounds() = 0;
  // The game's sound is on: get every clip ready in the background. Until then a clip is
  // made ready when it is first played.
  virtual void prepareSounds() = 0;
  // Start sound 101..122 on the one channel (cutting whatever plays); 107 may loop.
  virtual void playSound(int number, bool loop) = 0;

  virtual SettingsStore& settings() = 0;
  // The folder of the game's own data files (the game history); empty keeps none.
  virtual QString dataFolder() = 0;
  // A folder on the settings store's disk: where the history keeps the games that wait when the
  // data folder's disk is full, so that a kill loses none of them; empty keeps none.
  virtual QString spareFolder() { return {}; }

  // The screen: its logical DPI as windows are laid out, and the display mode.
  virtual int screenDpi() = 0;
  virtual bool changeScreenSize(int width, int height) = 0;
  virtual void restoreScreenSize() = 0;
  // Whether the display can switch modes at all (not under Wayland, plain Xvfb, a remote desktop).
  virtual bool canChangeScreenSize() = 0;
  // Switches to `size` without remembering the mode it leaves: the way back to a mode an
  // earlier run left switched. False when the switch cannot be made.
  virtual bool returnToScreenSize(QSize size) = 0;
  virtual QSize screenSize() = 0;
  // The part of the game window's screen that windows may use (no panels or docks).
  virtual QRect availableScreenArea() = 0;
  // Whether a window manager keeps the windows' state (maximized, restored): false on a bare
  // X server, which forgets it at once.
  virtual bool windowManagerKeepsState() = 0;
  // The busy cursor shown while the game loads goes back to the arrow.
  virtual void restoreOverrideCursor() = 0;

  // End the program after the current handler.
  virtual void quit() = 0;
};

}  // namespace murko
