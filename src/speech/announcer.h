#pragma once
// src/speech: what the game says to a screen reader as it happens. A listener of the event
// stream, as the history is: each moment (a spin settled, free spins won, a card drawn, a win
// taken) becomes a short sentence on the cabinet's announcement line, and the status lines the
// game shows by themselves (why autoplay stopped, too little credit) are said as they appear.
// It also keeps the names of the controls whose meaning follows the bet and lines in force.
#include <QString>
#include <QStringList>

#include <memory>

#include "game/game.h"

class QObject;

namespace murko {

// The sentence a screen reader hears for an event; empty for an event that says nothing.
QString announcement(const GameEvent& event);
// "Not enough credit", when a bet is refused for want of it.
QString notEnoughCreditText();

class Announcer {
 public:
  explicit Announcer(Game& game);
  ~Announcer();
  Announcer(const Announcer&) = delete;
  Announcer& operator=(const Announcer&) = delete;

 private:
  void hear(const GameEvent& event);
  // The names of the bet, lines, autoplay and take-win buttons as the game stands now.
  void nameControls();
  void say(const QString& text);

  Game& g;
  GameEvents::Subscription listening_;
  std::unique_ptr<QObject> watcher_;
  QStringList untilReelsStop_;
  // Said at the end of the turn, together.
  std::shared_ptr<QStringList> pending_ = std::make_shared<QStringList>();
};

}  // namespace murko
