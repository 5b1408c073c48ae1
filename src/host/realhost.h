#pragma once
// The host on Qt: the event loop, QTimer, QMessageBox, the sound player, the settings
// store, the screen and its display mode.
#include <QObject>
#include <QFutureWatcher>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "host/host.h"
#include "host/soundloader.h"

namespace murko {

class DisplayMode;

class RealHost final : public Host {
 public:
  // `soundFolders`: where the sound module is looked for; none gives soundModuleFolders().
  RealHost(SettingsStore& store, DisplayMode* display, QStringList soundFolders = {});
  ~RealHost() override;

  // The game screen: message boxes sit on it, and the screen it is on is the one measured.
  void setWindow(QWidget* window) { window_ = window; }

  void paintWhenShown(QWidget& window) override;
  std::int64_t now() override;
  void post(std::function<void()> fn) override;
  void after(int ms, std::function<void()> fn) override;
  GameTimer& createTimer(const QString& name, int intervalMs, std::function<void()> handler) override;
  void messageBox(const QString& text, const QString& title, MessageIcon icon, MessageButtons buttons,
                  MessageAnswer defaultAnswer, MessageAnswered answered, MessageSubject subject) override;
  void takeDownMessage(MessageSubject subject) override;
  void loadSounds() override;
  void prepareSounds() override;
  void playSound(int number, bool loop) override;
  SettingsStore& settings() override { return store_; }
  QString dataFolder() override;
  QString spareFolder() override;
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

  // The sound module is being loaded on a worker, or its channel is opening (for
  // kSoundOpeningMs at most); the last sound asked for meanwhile is played once it is open.
  bool loadingSounds() const { return soundState_ == SoundState::Loading; }
  static constexpr int kSoundOpeningMs = 500;
  // The open channel; null while loading or when the game stays silent.
  SoundChannel* soundChannel() const { return sounds_.get(); }

 private:
  class Timer;
  struct Pause;
  struct Box {
    QPointer<QWidget> box;
    MessageSubject subject;
  };
  // The game stands still while a box is up, and goes on when the last one is answered.
  void holdGame(bool hold);
  void boxGone(QWidget* box);
  void takeDown(MessageSubject subject, const QWidget* keep);
  enum class SoundState { NotLoaded, Loading, Open, Silent };
  void soundModuleLoaded(SoundModule module);
  void soundChannelAnswered();

  SettingsStore& store_;
  QStringList soundFolders_;
  SoundState soundState_ = SoundState::NotLoaded;
  std::unique_ptr<QFutureWatcher<SoundModule>> soundLoading_;
  std::unique_ptr<SoundChannel> sounds_;
  // What was asked for while the module loaded: the last sound (it would have cut the others).
  std::optional<std::pair<int, bool>> soundWhileLoading_;
  bool soundsPrepared_ = false;
  DisplayMode* display_;
  QPointer<QWidget> window_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::list<std::unique_ptr<Pause>> pauses_;
  std::vector<Box> boxes_;
  bool holding_ = false;
  std::vector<std::function<void()>> heldPosts_;
  bool quitting_ = false;
};

}  // namespace murko
