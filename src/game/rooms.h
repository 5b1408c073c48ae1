#pragma once
// What one room may ask of another. Each question is answered, and each command carried out,
// by the room that owns the state behind it; the composition root connects the rooms. No room
// toggles another room's timers or reads a widget's visibility to learn the game's state.
namespace murko {

struct SpinOutcome;

// play/: the spin, the win counter, free spins, wilds and respins, autoplay.
class PlayRoom {
 public:
  // From a spin's first press until its chain has returned.
  virtual bool spinRunning() const = 0;
  // A spin's win from its booking in `total` until it is credited or joins a series.
  virtual std::int32_t owedWin() const = 0;
  // The win counter, the scatter flash and the wild's animation stop where they are.
  virtual void stopWinAnimation() = 0;
  // The win counter forgets how far it had counted a win that is no longer on show.
  virtual void forgetWinCount() = 0;
  // Presses the play button of the bet in force, as autoplay, the space bar and respins do.
  virtual void pressPlayOfBet() = 0;
  // The line markers light for the lines played.
  virtual void showLineMarkers() = 0;
  // A series owed to the player (running or complete, not yet taken) comes back on screen and plays on.
  virtual void resumeSeries() = 0;
  // The reels in view, or taken away while the payline viewer draws over their place.
  virtual void showReels(bool shown) = 0;
  // Autoplay's next press waits while another screen covers the game, and comes back after it.
  virtual void holdAutoplay() = 0;
  virtual void releaseAutoplay() = 0;
  // Every timer of the room stops, for the shutdown.
  virtual void stopAllTimers() = 0;

 protected:
  ~PlayRoom() = default;
};

// gamble/: the card gamble.
class GambleRoom {
 public:
  // The shutdown takes an open stake home quietly, as COLLECT would.
  virtual void collectBeforeShutdown() = 0;

 protected:
  ~GambleRoom() = default;
};

// lines/: the flashing of winning lines and the payline viewer.
class LinesRoom {
 public:
  virtual void startLineFlash() = 0;
  virtual void stopLineFlash() = 0;
  virtual bool lineFlashing() const = 0;
  // The flash stops and leaves nothing behind: no line drawn over the reels, every marker shown.
  virtual void clearWinLines() = 0;
  // The winning lines of the outcome that stands, and its wilds, are the ones the flash shows.
  virtual void showWinLines(const SpinOutcome& outcome) = 0;
  // No line is a winning one any more: the flash has nothing to show until the next outcome.
  virtual void forgetWinLines() = 0;
  // Every cell's highlight over the reels goes out.
  virtual void hideHighlights() = 0;
  // The markers of the first `linesPlayed` lines show their lit picture, the others their dim one.
  virtual void lightMarkers(int linesPlayed) = 0;
  // A new spin starts clean: every marker shown, no line drawn, every cell's highlight out.
  virtual void clearForSpin() = 0;
  virtual bool viewerOpen() const = 0;

 protected:
  ~LinesRoom() = default;
};

}  // namespace murko
