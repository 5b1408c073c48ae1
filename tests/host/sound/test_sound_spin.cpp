// A whole spin on the real host with sound on: the reels turn on the event loop of
// this thread while the null sink "murko" must hear every reel's knock when that reel stops,
// and the Moon's sound right after its knock.
#include "qtry.h"

#include <QElapsedTimer>

#include <memory>

#include "core/machine.h"
#include "core/random.h"
#include "game/game.h"
#include "gamefixture.h"
#include "host/realhost.h"
#include "host/settings/store.h"
#include "play/spinsequence.h"
#include "sound/soundprobe.h"
#include "machinebuilder.h"

using namespace murko;
using probe::Clock;

namespace {

// The real host, noting when each sound was asked for.
class NotingHost final : public Host {
 public:
  explicit NotingHost(SettingsStore& store) : real(store, nullptr, {SOUND_MODULE_DIR}) {}
  struct Asked {
    int number;
    Clock::time_point at;
  };
  std::vector<Asked> asked;
  RealHost real;

  void paintWhenShown(QWidget& window) override { real.paintWhenShown(window); }
  std::int64_t now() override { return real.now(); }
  void post(std::function<void()> fn) override { real.post(std::move(fn)); }
  void after(int ms, std::function<void()> fn) override { real.after(ms, std::move(fn)); }
  GameTimer& createTimer(const QString& name, int intervalMs, std::function<void()> handler) override {
    return real.createTimer(name, intervalMs, std::move(handler));
  }
  void messageBox(const QString& text, const QString& title, MessageIcon icon, MessageButtons buttons,
                  MessageAnswer defaultAnswer, MessageAnswered answered, MessageSubject subject) override {
    real.messageBox(text, title, icon, buttons, defaultAnswer, std::move(answered), subject);
  }
  void takeDownMessage(MessageSubject subject) override { real.takeDownMessage(subject); }
  void loadSounds() override { real.loadSounds(); }
  void prepareSounds() override { real.prepareSounds(); }
  void playSound(int number, bool loop) override {
    asked.push_back({number, Clock::now()});
    real.playSound(number, loop);
  }
  SettingsStore& settings() override { return real.settings(); }
  QString dataFolder() override { return {}; }
  int screenDpi() override { return 96; }
  bool changeScreenSize(int, int) override { return false; }
  void restoreScreenSize() override {}
  bool canChangeScreenSize() override { return false; }
  bool returnToScreenSize(QSize) override { return false; }
  QSize screenSize() override { return real.screenSize(); }
  QRect availableScreenArea() override { return real.availableScreenArea(); }
  bool windowManagerKeepsState() override { return real.windowManagerKeepsState(); }
  void restoreOverrideCursor() override {}
  void quit() override {}
};

}  // namespace

class TestSoundSpin : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void knocksSoundAsTheReelsStop_data();
  void knocksSoundAsTheReelsStop();

 private:
  std::string monitor_;
  SoundBank bank_;
};

void TestSoundSpin::initTestCase() {
  const QString sink = qEnvironmentVariable("MURKO_TEST_PULSE_SINK");
  if (sink.isEmpty())
    QSKIP("MURKO_TEST_PULSE_SINK is not set: run under tests/with-services.sh for a PulseAudio null sink");
  monitor_ = (sink + ".monitor").toStdString();
}

void TestSoundSpin::knocksSoundAsTheReelsStop_data() {
  QTest::addColumn<int>("speed");
  for (int speed : {1, 4, 10}) QTest::addRow("speed %d", speed) << speed;
}

void TestSoundSpin::knocksSoundAsTheReelsStop() {
  QFETCH(int, speed);
  MemorySettingsStore store;
  NotingHost host(store);
  GameRandom fallback = GameRandom::withSeed(3);
  ScriptedRandom rng(&fallback);
  Machine m;
  House game(m, host, rng, testArtwork());
  host.real.setWindow(game.screen);
  game.screen->show();
  host.loadSounds();
  given(m).soundonoff(kTrue);
  host.prepareSounds();
  // The stream opens before the recording starts, as it does in a game long before a spin.
  QTRY_VERIFY(!host.real.loadingSounds());
  given(m).reelspeed(static_cast<std::int16_t>(speed));
  given(m).machinepay(5);
  given(m).credit(10000);
  rng.pushStops(18, 4, 13, 17, 2);  // a Moon on reel 3
  rng.push(1);

  probe::Recorder recording(monitor_);
  QVERIFY(recording.running());
  QTest::qWait(1500);  // the sounds are converted, the recording runs
  host.asked.clear();
  game.spin->play_Click(1);
  // The reels turn on the event loop: it runs until they have stopped.
  QElapsedTimer turning;
  turning.start();
  while (game.spin->spinRunning() && turning.elapsed() < 30'000) QTest::qWait(10);
  QVERIFY(!game.spin->spinRunning());
  QVERIFY(recording.waitUntil(recording.secondsAt(Clock::now()) + 0.5));

  std::vector<NotingHost::Asked> asked;
  for (const auto& a : host.asked)
    if (a.number != 122) asked.push_back(a);  // the button's own click comes first
  QVERIFY(asked.size() >= 6);
  int knocks = 0;
  double lastKnock = -1;
  for (size_t i = 0; i < asked.size(); ++i) {
    const int number = asked[i].number;
    if (number != 106 && number != 103) continue;
    probe::Attack attack = probe::attackOf(bank_.clip(number));
    const double due = recording.secondsAt(asked[i].at) + attack.leadSeconds;
    // Heard within 60 ms; a knock cut at once by the Moon's sound is heard for one period.
    const double limit = 0.06;
    if (i + 1 < asked.size()) {
      const double gap = std::chrono::duration<double>(asked[i + 1].at - asked[i].at).count();
      const auto keep = static_cast<size_t>(std::clamp(gap, 0.004, 0.02) * probe::Recorder::kRate);
      attack.pattern.resize(std::min(keep, attack.pattern.size()));
    }
    const probe::Match heard = recording.find(attack.pattern, due - 0.005, due + limit);
    QVERIFY2(heard.score > 0.6, qPrintable(QStringLiteral("sound %1 (#%2) not heard within %3 ms, match %4")
                                               .arg(number)
                                               .arg(i + 1)
                                               .arg(limit * 1000)
                                               .arg(heard.score)));
    qInfo("sound %d after %.1f ms", number, (heard.seconds - due) * 1000);
    if (number == 106) {
      ++knocks;
      lastKnock = heard.seconds;
    } else {
      QCOMPARE(knocks, 3);  // the Moon's sound follows reel 3's knock
      QVERIFY(heard.seconds > lastKnock);
    }
  }
  QCOMPARE(knocks, 5);
}

QTEST_MAIN(TestSoundSpin)
#include "test_sound_spin.moc"
