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
#include <utility>

#include "host/display/displaymode.h"
#include "host/soundloader.h"
#include "host/windowmanager.h"

namespace murko {

QString RealHost::dataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
QString RealHost::spareFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation); }

// A timer the game holds keeps the time it had left to its next tick, and ticks then, then at
// its interval again.
class RealHost::Timer final : public GameTimer {
 public:
  Timer(const QString& name, int interval, std::function<void()> handler, const bool& holding)
      : interval_(interval), handler_(std::move(handler)), holding_(holding) {
    timer_.setObjectName(name);
    timer_.setInterval(interval);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (timer_.interval() != interval_) timer_.setInterval(interval_);
      if (running_) return;
      running_ = true;
      handler_();
      running_ = false;
    });
  }
  void setEnabled(bool on) override {
    if (on && holding_ && !isEnabled()) {
      held_ = true;
      left_ = interval_;
    } else if (on && !timer_.isActive() && !held_) {
      timer_.start(interval_);
    }
    if (!on) {
      timer_.stop();
      held_ = false;
    }
  }
  bool isEnabled() const override { return timer_.isActive() || held_; }
  int interval() const override { return interval_; }
  QString name() const override { return timer_.objectName(); }
  void hold() {
    if (!timer_.isActive()) return;
    left_ = std::max(timer_.remainingTime(), 0);
    timer_.stop();
    held_ = true;
  }
  void release() {
    if (std::exchange(held_, false)) timer_.start(left_);
  }

 private:
  QTimer timer_;
  int interval_;
  std::function<void()> handler_;
  const bool& holding_;
  bool running_ = false;
  bool held_ = false;
  int left_ = 0;
};

// One of the game's pauses: a one-shot timer that holds as the game's timers do.
struct RealHost::Pause {
  QTimer timer;
  std::function<void()> fn;
  int left = 0;
};

RealHost::RealHost(SettingsStore& store, DisplayMode* display, QStringList soundFolders)
    : store_(store), soundFolders_(std::move(soundFolders)), display_(display) {}

RealHost::~RealHost() {
  for (const Box& b : boxes_)
    if (b.box) {
      b.box->disconnect();
      delete b.box;
    }
}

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
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [this, fn = std::move(fn)]() mutable {
        if (holding_)
          heldPosts_.push_back(std::move(fn));
        else
          fn();
      },
      Qt::QueuedConnection);
}

void RealHost::after(int ms, std::function<void()> fn) {
  auto& pause = *pauses_.emplace_back(std::make_unique<Pause>());
  pause.fn = std::move(fn);
  pause.left = std::max(ms, 0);
  pause.timer.setSingleShot(true);
  pause.timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&pause.timer, &QTimer::timeout, [this, at = std::prev(pauses_.end())] {
    // The timer that ends it goes once its signal is over, or with the queue if the program ends first.
    auto ended = std::move((*at)->fn);
    std::shared_ptr<Pause> done(at->release());
    pauses_.erase(at);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [done] {}, Qt::QueuedConnection);
    ended();
  });
  if (!holding_) pause.timer.start(pause.left);
}

GameTimer& RealHost::createTimer(const QString& name, int intervalMs, std::function<void()> handler) {
  timers_.push_back(std::make_unique<Timer>(name, intervalMs, std::move(handler), holding_));
  return *timers_.back();
}

void RealHost::holdGame(bool hold) {
  if (holding_ == hold) return;
  holding_ = hold;
  for (const auto& t : timers_) hold ? t->hold() : t->release();
  for (const auto& p : pauses_) {
    if (hold && p->timer.isActive()) {
      p->left = std::max(p->timer.remainingTime(), 0);
      p->timer.stop();
    } else if (!hold) {
      p->timer.start(p->left);
    }
  }
  if (!hold)
    for (auto& fn : std::exchange(heldPosts_, {})) post(std::move(fn));
}

// Window-modal over the window it stands on (the game, or a window over it), never a nested
// event loop: the answer comes back through `finished`, and the box deletes itself.
void RealHost::messageBox(const QString& text, const QString& title, MessageIcon icon, MessageButtons buttons,
                          MessageAnswer defaultAnswer, MessageAnswered answered, MessageSubject subject) {
  QWidget* over = QApplication::activeModalWidget();
  for (const Box& b : boxes_)
    if (b.box == over) over = nullptr;  // a box goes away on its own: never a parent of another
  auto* box = new QMessageBox(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information, title,
                              QString(text).replace('\r', '\n'), QMessageBox::NoButton, over ? over : window_.data());
  box->setAttribute(Qt::WA_DeleteOnClose);
  if (buttons == MessageButtons::YesNo) {
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(defaultAnswer == MessageAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
  } else {
    box->setStandardButtons(QMessageBox::Ok);
  }
  QObject::connect(box, &QDialog::finished, box, [this, box, buttons, answered = std::move(answered)] {
    const bool yes = box->standardButton(box->clickedButton()) == QMessageBox::Yes;
    const MessageAnswer answer = buttons == MessageButtons::Ok ? MessageAnswer::Ok
                                 : yes                         ? MessageAnswer::Yes
                                                               : MessageAnswer::No;
    box->disconnect(QCoreApplication::instance());  // its deletion, later, is no news
    boxGone(box);
    if (answered) answered(answer);
  });
  // A window it stands on that closes takes it along, unanswered.
  QObject::connect(box, &QObject::destroyed, QCoreApplication::instance(), [this, box] { boxGone(box); });
  boxes_.push_back({box, subject});
  if (boxes_.size() == 1) {
    holdGame(true);
    if (onMessageBoxes) onMessageBoxes(true);
  }
  // The one it replaces goes once it is up: the game never goes on between the two.
  if (subject != MessageSubject::None) takeDown(subject, box);
  box->open();
}

void RealHost::takeDownMessage(MessageSubject subject) { takeDown(subject, nullptr); }

void RealHost::takeDown(MessageSubject subject, const QWidget* keep) {
  for (const Box& b : std::vector<Box>(boxes_))
    if (b.subject == subject && b.box && b.box != keep) {
      b.box->disconnect();
      b.box->hide();
      b.box->deleteLater();
      boxGone(b.box);
    }
}

void RealHost::boxGone(QWidget* box) {
  const auto gone = std::erase_if(boxes_, [box](const Box& b) { return !b.box || b.box == box; });
  if (gone == 0 || !boxes_.empty()) return;
  holdGame(false);
  if (onMessageBoxes) onMessageBoxes(false);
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
