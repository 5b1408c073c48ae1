#include "host/realhost.h"

#include <QApplication>

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

#include "host/display/displaymode.h"
#include "host/soundloader.h"
#include "host/windowmanager.h"

namespace murko {

QString RealHost::dataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
QString RealHost::spareFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation); }

class RealHost::Timer final : public GameTimer {
 public:
  Timer(const QString& name, int interval, std::function<void()> handler) : handler_(std::move(handler)) {
    timer_.setObjectName(name);
    timer_.setInterval(interval);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (running_) return;
      running_ = true;
      handler_();
      running_ = false;
    });
  }
  void setEnabled(bool on) override {
    if (on && !timer_.isActive()) timer_.start();
    if (!on) timer_.stop();
  }
  bool isEnabled() const override { return timer_.isActive(); }
  int interval() const override { return timer_.interval(); }
  QString name() const override { return timer_.objectName(); }

 private:
  QTimer timer_;
  std::function<void()> handler_;
  bool running_ = false;
};

RealHost::RealHost(SettingsStore& store, DisplayMode* display, QStringList soundFolders)
    : store_(store), soundFolders_(std::move(soundFolders)), display_(display) {}

RealHost::~RealHost() = default;

void RealHost::paintWhenShown(QWidget& window) {
  QWindow* handle = window.windowHandle();
  if (!handle) return;
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.start(500);
  while (!handle->isExposed() && deadline.isActive() && !quitting_)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
  window.repaint();
}

std::int64_t RealHost::now() { return QDateTime::currentMSecsSinceEpoch(); }

void RealHost::post(std::function<void()> fn) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

void RealHost::after(int ms, std::function<void()> fn) {
  QTimer::singleShot(ms, Qt::PreciseTimer, QCoreApplication::instance(), std::move(fn));
}

GameTimer& RealHost::createTimer(const QString& name, int intervalMs, std::function<void()> handler) {
  timers_.push_back(std::make_unique<Timer>(name, intervalMs, std::move(handler)));
  return *timers_.back();
}

MessageAnswer RealHost::messageBox(const QString& text, const QString& title, MessageIcon icon, MessageButtons buttons,
                                   MessageAnswer defaultAnswer) {
  QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information, title,
                  QString(text).replace('\r', '\n'), QMessageBox::NoButton, window_);
  if (buttons == MessageButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(defaultAnswer == MessageAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  const int result = box.exec();
  if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

// The sound module is loaded once, after the first frame, on a worker: its libraries take a few
// milliseconds to load and relocate, which the UI thread does not wait for. The channel made
// from it reaches the audio server on a thread of its own and tells this thread when its stream
// is open, so nothing here waits for a server that is slow, held or away. Without the module the
// game plays on in silence, as it does with no audio server, and says so once.
void RealHost::loadSounds() {
  if (soundState_ != SoundState::NotLoaded) return;
  soundState_ = SoundState::Loading;
  soundLoading_ = std::make_unique<QFutureWatcher<SoundModule>>();
  QObject::connect(soundLoading_.get(), &QFutureWatcherBase::finished,
                   [this] { soundModuleLoaded(soundLoading_->result()); });
  const QStringList folders = soundFolders_.isEmpty() ? soundModuleFolders() : soundFolders_;
  soundLoading_->setFuture(QtConcurrent::run([folders] { return SoundModule::load(folders); }));
}

void RealHost::soundModuleLoaded(SoundModule module) {
  sounds_ = module.openChannel();
  if (!sounds_) {
    soundState_ = SoundState::Silent;
    soundWhileLoading_.reset();
    qWarning("murko: sound: %s; the game plays without sound", qPrintable(module.error()));
    return;
  }
  if (soundsPrepared_) sounds_->prepare();
  sounds_->whenOutputChanges([this](bool open) {
    if (open) soundChannelAnswered();
  });
  // A server that has not answered by then is slow, held or away: the sound asked for at the
  // start is dropped, as any is while there is no stream.
  QTimer::singleShot(kSoundOpeningMs, soundLoading_.get(), [this] { soundChannelAnswered(); });
}

void RealHost::soundChannelAnswered() {
  if (soundState_ != SoundState::Loading) return;
  soundState_ = SoundState::Open;
  if (soundWhileLoading_ && sounds_->hasOutput()) sounds_->play(soundWhileLoading_->first, soundWhileLoading_->second);
  soundWhileLoading_.reset();
}

void RealHost::prepareSounds() {
  if (soundsPrepared_ || soundState_ == SoundState::NotLoaded) return;
  soundsPrepared_ = true;
  if (sounds_) sounds_->prepare();
}

void RealHost::playSound(int number, bool loop) {
  if (soundState_ == SoundState::Loading) soundWhileLoading_ = {number, loop};
  else if (sounds_) sounds_->play(number, loop);
}

int RealHost::screenDpi() {
  const QScreen* screen = window_ && window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchX())) : 96;
}

bool RealHost::changeScreenSize(int width, int height) { return display_ && display_->ChangeScreenSize(width, height); }

void RealHost::restoreScreenSize() {
  if (display_) display_->RestoreScreenSize();
}

bool RealHost::canChangeScreenSize() { return display_ && display_->canChange(); }

bool RealHost::returnToScreenSize(QSize size) { return display_ && display_->ReturnToScreenSize(size); }

QSize RealHost::screenSize() {
  if (display_) return display_->currentScreenSize();
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize();
}

QRect RealHost::availableScreenArea() {
  const QScreen* screen = window_ && window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

bool RealHost::windowManagerKeepsState() { return murko::windowManagerKeepsState(); }

void RealHost::restoreOverrideCursor() { QApplication::restoreOverrideCursor(); }

// Before the event loop runs, exit() alone would be forgotten; the queued call ends the loop
// as soon as it starts.
void RealHost::quit() {
  quitting_ = true;
  QCoreApplication::exit(0);
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

}  // namespace murko
