#include "testhost.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace murko {

class TestHost::Timer final : public GameTimer {
 public:
  Timer(TestHost& host, QString name, int interval, std::function<void()> handler)
      : host_(host), name_(std::move(name)), interval_(interval), handler_(std::move(handler)) {}
  void setEnabled(bool on) override {
    if (on && !enabled_) {
      due = host_.now_ + interval_;
      left = interval_;
    }
    enabled_ = on;
  }
  bool isEnabled() const override { return enabled_; }
  int interval() const override { return interval_; }
  QString name() const override { return name_; }

  // A tick that comes while the handler still runs is skipped, as on the real host.
  void fire() {
    due = host_.now_ + interval_;
    if (running_) return;
    running_ = true;
    host_.runNested(handler_);
    running_ = false;
  }
  std::int64_t due = 0;
  std::int64_t left = 0;  // while the game is held

 private:
  TestHost& host_;
  QString name_;
  int interval_;
  std::function<void()> handler_;
  bool enabled_ = false;
  bool running_ = false;
};

TestHost::TestHost(SettingsStore& store) : store_(store) {}
TestHost::~TestHost() = default;

GameTimer& TestHost::createTimer(const QString& name, int intervalMs, std::function<void()> handler) {
  timers_.push_back(std::make_unique<Timer>(*this, name, intervalMs, std::move(handler)));
  return *timers_.back();
}

void TestHost::forgetTimers() {
  timers_.clear();
  later_.clear();
  boxes_.clear();
  answering_.clear();
  holding_ = false;
}

GameTimer* TestHost::timer(const QString& name) const {
  for (const auto& t : timers_)
    if (t->name() == name) return t.get();
  return nullptr;
}

QStringList TestHost::enabledTimers() const {
  QStringList names;
  for (const auto& t : timers_)
    if (t->isEnabled() && t->name() != QLatin1String(kAheadTimerName)) names << t->name();
  return names;
}

std::vector<int> TestHost::soundNumbers() const {
  std::vector<int> numbers;
  for (const Sound& s : sounds) numbers.push_back(s.number);
  return numbers;
}

// Each due timer fires once, earliest first; a timer the handlers switch off meanwhile stays quiet.
void TestHost::fireDue() {
  std::vector<Timer*> due;
  for (const auto& t : timers_)
    if (t->isEnabled() && t->due <= now_) due.push_back(t.get());
  std::stable_sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->due < b->due; });
  for (Timer* t : due)
    if (!holding_ && t->isEnabled() && t->due <= now_) t->fire();
}

// A control shown in a visible window (the cabinet's surface is one, inside its view) posts an
// event asking for its first paint, one per show(), never merged. The real host's event loop
// delivers them; nothing paints here, and left alone they would pile up for the whole run.
void TestHost::dropShownControlsPaint() { QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateLater); }

void TestHost::after(int ms, std::function<void()> fn) {
  pauses.push_back(ms);
  if (onPause) onPause(ms);
  later_.push_back({now_ + std::max(ms, 0), nextLater_++, std::move(fn), std::max(ms, 0)});
}

bool TestHost::runNextPosted() {
  if (!answering_.empty()) {
    const auto [id, reply] = answering_.front();
    answering_.pop_front();
    runNested([&] { answer(id, reply); });
    return true;
  }
  if (holding_ || posted_.empty()) return false;
  auto fn = std::move(posted_.front());
  posted_.pop_front();
  runNested(fn);
  return true;
}

void TestHost::deliverAnswers() {
  while (!answering_.empty()) runNextPosted();
}

void TestHost::runPosted() {
  while (runNextPosted()) {}
}

// Behind a box the clock runs on, but no timer or pause comes due: each keeps what it had left.
void TestHost::holdGame(bool hold) {
  if (holding_ == hold) return;
  holding_ = hold;
  for (const auto& t : timers_) {
    if (!t->isEnabled()) continue;
    if (hold)
      t->left = std::max<std::int64_t>(t->due - now_, 0);
    else
      t->due = now_ + t->left;
  }
  for (Later& l : later_) {
    if (hold)
      l.left = std::max<std::int64_t>(l.due - now_, 0);
    else
      l.due = now_ + l.left;
  }
}

// The earliest pause that has come due, if one has: it runs, as the real host's one-shot timer would.
bool TestHost::runLaterDue() {
  if (holding_) return false;
  auto first = later_.end();
  for (auto it = later_.begin(); it != later_.end(); ++it)
    if (it->due <= now_ && (first == later_.end() || std::pair(it->due, it->order) < std::pair(first->due, first->order)))
      first = it;
  if (first == later_.end()) return false;
  auto fn = std::move(first->fn);
  later_.erase(first);
  runNested(fn);
  return true;
}

std::pair<std::int64_t, std::int64_t> TestHost::nextDue() const {
  std::int64_t timerAt = kNone, pauseAt = kNone;
  if (holding_) return {timerAt, pauseAt};
  for (const auto& t : timers_)
    if (t->isEnabled()) timerAt = std::min(timerAt, std::max(t->due, now_));
  for (const Later& l : later_) pauseAt = std::min(pauseAt, std::max(l.due, now_));
  return {timerAt, pauseAt};
}

void TestHost::runOneEvent() {
  if (runNextPosted()) return;
  const auto [timerAt, pauseAt] = nextDue();
  if (timerAt == kNone && pauseAt == kNone) return;
  // Timers due at a moment fire before a pause that ends at it, as in advance().
  if (timerAt <= pauseAt) {
    now_ = timerAt;
    fireDue();
  } else {
    now_ = pauseAt;
    runLaterDue();
  }
  dropShownControlsPaint();
}

void TestHost::advance(std::int64_t ms) {
  const std::int64_t end = now_ + ms;
  runPosted();
  while (true) {
    const auto [timerAt, pauseAt] = nextDue();
    const std::int64_t next = std::min(timerAt, pauseAt);
    if (next > end) break;
    now_ = next;
    fireDue();
    runPosted();
    // One pause at a time: what it resumes may start timers or pauses due at this same moment.
    if (runLaterDue()) runPosted();
    dropShownControlsPaint();
  }
  now_ = std::max(now_, end);
}

void TestHost::messageBox(const QString& text, const QString& title, MessageIcon icon, MessageButtons buttons,
                          MessageAnswer defaultAnswer, MessageAnswered answered, MessageSubject subject) {
  const std::uint64_t id = nextBox_++;
  messages.push_back({text, title, icon, buttons, subject});
  boxes_.push_back({id, messages.back(), std::move(answered)});
  if (boxes_.size() == 1) {
    holdGame(true);
    if (onMessageBoxes) onMessageBoxes(true);
  }
  if (subject != MessageSubject::None)
    for (const Box& b : std::vector<Box>(boxes_))
      if (b.message.subject == subject && b.id != id) boxGone(b.id);
  if (onMessage) onMessage(messages.back());
  if (!answers.empty()) {
    answering_.emplace_back(id, buttons == MessageButtons::Ok ? MessageAnswer::Ok : answers.front());
    answers.pop_front();
  } else if (answerBoxes) {
    answering_.emplace_back(id, buttons == MessageButtons::Ok ? MessageAnswer::Ok : defaultAnswer);
  }
}

void TestHost::answerBox(MessageAnswer reply) {
  if (!boxes_.empty()) answer(boxes_.back().id, reply);
}

std::vector<TestHost::Message> TestHost::openBoxes() const {
  std::vector<Message> up;
  for (const Box& b : boxes_) up.push_back(b.message);
  return up;
}

// The answer's work runs once the box has gone, as on the real host.
void TestHost::answer(std::uint64_t id, MessageAnswer reply) {
  const auto box = std::find_if(boxes_.begin(), boxes_.end(), [id](const Box& b) { return b.id == id; });
  if (box == boxes_.end()) return;  // taken down meanwhile
  const MessageAnswered answered = std::move(box->answered);
  boxGone(id);
  if (answered) answered(reply);
}

void TestHost::takeDownMessage(MessageSubject subject) {
  std::vector<std::uint64_t> ids;
  for (const Box& b : boxes_)
    if (b.message.subject == subject) ids.push_back(b.id);
  for (const std::uint64_t id : ids) boxGone(id);
}

void TestHost::boxGone(std::uint64_t id) {
  std::erase_if(boxes_, [id](const Box& b) { return b.id == id; });
  if (!boxes_.empty()) return;
  holdGame(false);
  if (onMessageBoxes) onMessageBoxes(false);
}

bool TestHost::changeScreenSize(int width, int height) {
  if (!displayCanSwitch) return false;
  screen = QSize(width, height);
  return true;
}

bool TestHost::returnToScreenSize(QSize size) {
  if (!displayCanSwitch) return false;
  screen = size;
  userMode = size;
  return true;
}

void TestHost::restoreScreenSize() {
  if (displayCanSwitch) screen = userMode;
}

QString TestHost::dataFolder() {
  if (!dataFolderOverride.isEmpty()) return dataFolderOverride;
  if (!dataDir_) dataDir_ = std::make_unique<QTemporaryDir>();
  return dataDir_->path();
}

}  // namespace murko
