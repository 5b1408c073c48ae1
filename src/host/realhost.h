#pragma once
// The host on Qt: the event loop, QTimer, QMessageBox, the sound player, the settings
// store, the screen and its display mode.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

#include "host/host.h"

namespace murko {

class SoundBank;
class SoundPlayer;
class DisplayMode;

class RealHost final : public Host {
 public:
  RealHost(SettingsStore& store, DisplayMode* display);
  ~RealHost() override;

  // The game screen: message boxes sit on it, and the screen it is on is the one measured.
  void setWindow(QWidget* window) { window_ = window; }

  void paintWhenShown(QWidget& window) override;
  std::int64_t now() override;
  void post(std::function<void()> fn) override;
  void after(int ms, std::function<void()> fn) override;
  GameTimer& createTimer(const QString& name, int intervalMs, std::function<void()> handler) override;
  MessageAnswer messageBox(const QString& text, const QString& title, MessageIcon icon, MessageButtons buttons,
                           MessageAnswer defaultAnswer) override;
  void loadSounds() override;
  void prepareSounds() override;
  void playSound(int number, bool loop) override;
  SettingsStore& settings() override { return store_; }
  QString dataFolder() override;
  int screenDpi() override;
  bool changeScreenSize(int width, int height) override;
  void restoreScreenSize() override;
  bool canChangeScreenSize() override;
  bool returnToScreenSize(QSize size) override;
  QSize screenSize() override;
  QRect availableScreenArea() override;
  bool windowManagerKeepsState() override;
  void restoreOverrideCursor() override;
  void quit() override;

 private:
  class Timer;
  SettingsStore& store_;
  std::unique_ptr<SoundBank> soundBank_;
  std::unique_ptr<SoundPlayer> sounds_;
  bool soundsPrepared_ = false;
  DisplayMode* display_;
  QPointer<QWidget> window_;
  std::vector<std::unique_ptr<Timer>> timers_;
  bool quitting_ = false;
};

}  // namespace murko
