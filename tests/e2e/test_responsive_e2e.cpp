// The UI thread never waits: the test build's latency probe (MURKO_TEST_LATENCY_LOG) posts an
// event every 10 ms while the real game, its outcomes forced, plays a free-spin series with a
// retrigger, takes it, gambles a win (a card won, a card lost) and runs autoplay. A probe
// delivered more than 100 ms late fails, and so does one delivered inside a nested event loop
// (a handler waiting there answers on time, yet has not returned); each named with what the
// game was doing then. And the same limit while the audio server is held (stopped) from before
// the start: nothing on the UI thread waits for it.
#include <QtTest>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>

#include "runninggame.h"

using namespace murko::e2e;

namespace {
constexpr int kPlay1Left = 1010, kButtonRowB = 7620;
constexpr int kTakeLeft = 8120, kGambleLeft = 8120, kAutoplayLeft = 9640, kButtonRowA = 6960;
// Inside the gamble panel, which stands at 1010, 930 twips.
constexpr int kRedLeft = 4755, kColourTop = 2760;
constexpr double kLongestDelayMs = 100;
// The fastest reels, the win counted up, sound on.
constexpr char kPlayer[] =
    "[player1]\namountinvested=5000\nbank=5000\nwager=0\ntotal=0\ngames=0\nmachinepay=5\nreelspeed=1\n"
    "winroll=1\nsoundonoff=-1\n";

// The draws, in the order the game asks for them. A spin: five stops and the regulation's
// draw; a free spin puts its multiplier draw between them; an award ends with its sound's draw.
// Moons on reels 1 and 3 and the Devil on 2 award ten free spins, in a series too.
const QString kAwardingSpin = QStringLiteral("1 1 12 1 1  1  1\n");
const QString kRetriggeringFreeSpin = QStringLiteral("1 1 12 1 1  25  1  1\n");
// A free spin: the Devil on reel 3 under x10, a 29 without a wild, a loss.
QString freeSpin(int n) {
  switch (n % 3) {
    case 0:
      return QStringLiteral("2 3 9 1 1  1  1\n");
    case 1:
      return QStringLiteral("2 3 1 1 1  1  1\n");
    default:
      return QStringLiteral("2 6 1 1 1  25  1\n");
  }
}
// The free spin that awards ten more; the series' spins: the awarding one, ten, and the retrigger's eleven.
constexpr int kRetriggerAt = 5;
constexpr int kSeriesSpins = 22;
const QString kWinningSpin = QStringLiteral("1 1 1 1 1  1\n");  // 40 at BET 1
const QString kCards = QStringLiteral("1 2\n");                 // red: won, then lost
const QString kLosingSpin = QStringLiteral("2 6 1 1 1  1\n");
constexpr int kAutoplaySpins = 4;

void writeFile(const QString& path, const QByteArray& content) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(content);
}

int storedInt(const QString& home, const QString& key) { return stored(home, key).toInt(); }

bool waitForStored(const QString& home, const QString& key, int ms, const std::function<bool(int)>& done) {
  return QTest::qWaitFor([&] { return done(storedInt(home, key)); }, ms);
}

// When the game last saved its player: a moment the test only sees on its next look.
qint64 storeWritten(const QString& home) {
  return QFileInfo(home + "/.config/zelto.ini").lastModified().toMSecsSinceEpoch();
}

// What the test was doing from which moment (ms since the epoch), to name where a delay began.
class Timeline {
 public:
  void mark(const QString& what, qint64 from = QDateTime::currentMSecsSinceEpoch()) { phases_.append({from, what}); }
  int phaseAt(qint64 ms) const {
    int phase = 0;
    for (int i = 0; i < phases_.size(); ++i)
      if (phases_[i].first <= ms) phase = i;
    return phase;
  }
  QString name(int phase) const { return phases_.value(phase).second; }
  int size() const { return static_cast<int>(phases_.size()); }
  QString when(qint64 ms) const {
    const qint64 start = phases_.isEmpty() ? ms : phases_.first().first;
    return QStringLiteral("%1 s into the run, %2")
        .arg(static_cast<double>(ms - start) / 1000.0, 0, 'f', 1)
        .arg(name(phaseAt(ms)));
  }

 private:
  QList<std::pair<qint64, QString>> phases_;
};

// A PulseAudio server of the test's own, to hold without holding any other test's sound.
class AudioServer {
 public:
  explicit AudioServer(QString folder) : folder_(std::move(folder)) {}
  ~AudioServer() {
    if (server_.state() == QProcess::NotRunning) return;
    hold(false);
    server_.kill();
    server_.waitForFinished(5000);
  }
  AudioServer(const AudioServer&) = delete;
  AudioServer& operator=(const AudioServer&) = delete;

  bool start() {
    QDir().mkpath(folder_ + "/runtime");
    QFile::setPermissions(folder_ + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", folder_);
    env.insert("XDG_RUNTIME_DIR", folder_ + "/runtime");
    env.remove("PULSE_SERVER");
    server_.setProcessEnvironment(env);
    server_.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                                 "--load=module-null-sink sink_name=held",
                                 "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket()});
    return server_.waitForStarted(5000) && QTest::qWaitFor([this] { return QFileInfo::exists(socket()); }, 10000);
  }
  // Stopped as a debugger or a frozen session stops it: it takes connections and answers nothing.
  void hold(bool held) { ::kill(static_cast<pid_t>(server_.processId()), held ? SIGSTOP : SIGCONT); }
  QString address() const { return "unix:" + socket(); }

 private:
  QString socket() const { return folder_ + "/native"; }
  QString folder_;
  QProcess server_;
};

struct Latency {
  double worstMs = -1;
  qint64 worstAt = 0;  // when the worst delay began
  qint64 probes = 0;
  qint64 nestedProbes = 0;
  QList<std::pair<qint64, double>> late;    // began at, ms late
  QList<std::pair<qint64, double>> nested;  // began at, ms long
};

Latency readLatency(const QString& file) {
  Latency seen;
  QFile log(file);
  if (!log.open(QIODevice::ReadOnly | QIODevice::Text)) return seen;
  for (const QString& line : QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts)) {
    const QString key = line.section('=', 0, 0), value = line.section('=', 1);
    if (key == "worst_ms") seen.worstMs = value.toDouble();
    if (key == "worst_at") seen.worstAt = value.toLongLong();
    if (key == "probes") seen.probes = value.toLongLong();
    if (key == "nested_probes") seen.nestedProbes = value.toLongLong();
    if (key == "late" || key == "nested")
      (key == "late" ? seen.late : seen.nested)
          .append({value.section(' ', 0, 0).toLongLong(), value.section(' ', 1).toDouble()});
  }
  return seen;
}
// The worst delay, when it began, and how many probes saw what.
QString summary(const Latency& seen, const Timeline& timeline) {
  return QStringLiteral("worst delay %1 ms, %2; %3 probes, %4 of them in a nested event loop")
      .arg(seen.worstMs)
      .arg(timeline.when(seen.worstAt))
      .arg(seen.probes)
      .arg(seen.nestedProbes);
}
}  // namespace

class TestResponsiveEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void neverLateThroughSeriesGambleAndAutoplay();
  void neverLateWithTheAudioServerHeld();
  void installedGameHasNoProbe();
};

void TestResponsiveEndToEnd::initTestCase() {
  if (qEnvironmentVariableIsEmpty("MURKO_TEST_DISPLAY"))
    QSKIP("needs the X display that tests/with-services.sh starts");
}

void TestResponsiveEndToEnd::neverLateThroughSeriesGambleAndAutoplay() {
  QTemporaryDir home;
  writeFile(home.filePath(".config/zelto.ini"), kPlayer);
  writeFile(home.filePath(".config/zizuzazir.ini"), "[notice]\nautoplay=-1\n");  // autoplay's notice already read
  QString draws = kAwardingSpin;
  for (int n = 1; n < kSeriesSpins; ++n) draws += n == kRetriggerAt ? kRetriggeringFreeSpin : freeSpin(n);
  draws += kWinningSpin + kCards;
  for (int n = 0; n < kAutoplaySpins + 6; ++n) draws += kLosingSpin;  // spins autoplay may start before OFF lands
  writeFile(home.filePath("outcomes"), draws.toLatin1());
  const QString log = home.filePath("latency");
  QProcessEnvironment extra;
  extra.insert("MURKO_TEST_OUTCOMES", home.filePath("outcomes"));
  extra.insert("MURKO_TEST_SEED", "3");
  extra.insert("MURKO_TEST_LATENCY_LOG", log);

  Timeline timeline;
  const QString h = home.path();
  {
    timeline.mark("the start");
    RunningGame game(h, {}, QStringLiteral(MURKO_TEST_BINARY), extra);
    QVERIFY(game.waitForWindow());

    // The series plays itself: its moments begin as the game saves them.
    timeline.mark("the awarding spin");
    game.clickTwips(kPlay1Left, kButtonRowB);
    QVERIFY(waitForStored(h, "freespinstotal", 10000, [](int n) { return n == 11; }));
    timeline.mark("the award's pause and the first free spin", storeWritten(h));
    QVERIFY(waitForStored(h, "freespinsplayed", 20000, [](int n) { return n >= 2; }));
    timeline.mark("the free spins", storeWritten(h));
    QVERIFY(waitForStored(h, "freespinstotal", 30000, [](int n) { return n == kSeriesSpins; }));
    timeline.mark("the retrigger's pause and the free spin after it", storeWritten(h));
    QVERIFY(waitForStored(h, "freespinsplayed", 20000, [](int n) { return n > kRetriggerAt + 1; }));
    timeline.mark("the free spins after the retrigger", storeWritten(h));
    QVERIFY(waitForStored(h, "freespinsplayed", 90000, [](int n) { return n == kSeriesSpins; }));
    timeline.mark("the series completed", storeWritten(h));
    QTest::qWait(1000);

    timeline.mark("TAKE WIN");
    const int seriesWin = storedInt(h, "freespinwin");
    const int bankBefore = storedInt(h, "bank");
    game.clickTwips(kTakeLeft, kButtonRowA);
    QVERIFY(waitForStored(h, "freespinstotal", 5000, [](int n) { return n == 0; }));
    QCOMPARE(storedInt(h, "bank"), bankBefore + seriesWin);
    QTest::qWait(500);

    timeline.mark("the winning spin");
    const int bank = storedInt(h, "bank");
    game.clickTwips(kPlay1Left, kButtonRowB);
    QVERIFY(waitForStored(h, "games", 10000, [](int n) { return n == 2; }));
    QCOMPARE(storedInt(h, "bank"), bank - 25 + 40);
    QTest::qWait(1000);  // the win counts up

    timeline.mark("the gamble: a card won");
    game.clickTwips(kGambleLeft, kButtonRowA);
    QTest::qWait(500);
    game.clickTwips(kRedLeft, kColourTop);
    QVERIFY(waitForStored(h, "bank", 5000, [&](int n) { return n == bank - 25 + 80; }));
    QTest::qWait(500);
    timeline.mark("the gamble: a card lost and the loss's pause");
    game.clickTwips(kRedLeft, kColourTop);
    QVERIFY(waitForStored(h, "bank", 5000, [&](int n) { return n == bank - 25; }));
    QTest::qWait(3500);

    timeline.mark("autoplay");
    game.clickTwips(kAutoplayLeft, kButtonRowA);
    QVERIFY(waitForStored(h, "games", 20000, [](int n) { return n >= 2 + kAutoplaySpins; }));
    game.clickTwips(kAutoplayLeft, kButtonRowA);  // OFF, where ON was
    QTest::qWait(1000);

    timeline.mark("the game ending");
    QVERIFY(game.signal(SIGTERM));
    QVERIFY(game.waitForExit());
  }

  const Latency seen = readLatency(log);
  QVERIFY2(seen.worstMs >= 0, "the probe wrote nothing");
  QVERIFY2(seen.probes > 1000, qPrintable(QStringLiteral("only %1 probes").arg(seen.probes)));
  // Each moment of the run with what went wrong in it: the delays over the limit (how many, the
  // worst) and the nested event loops (how many, the longest).
  struct Faults {
    int late = 0, nested = 0;
    double worstMs = 0, longestNestedMs = 0;
  };
  QList<Faults> faults(timeline.size());
  for (const auto& [at, ms] : seen.late)
    if (ms > kLongestDelayMs) {
      Faults& f = faults[timeline.phaseAt(at)];
      ++f.late;
      f.worstMs = std::max(f.worstMs, ms);
    }
  for (const auto& [at, ms] : seen.nested) {
    Faults& f = faults[timeline.phaseAt(at)];
    ++f.nested;
    f.longestNestedMs = std::max(f.longestNestedMs, ms);
  }
  QString report = summary(seen, timeline);
  for (int phase = 0; phase < timeline.size(); ++phase) {
    const Faults& f = faults[phase];
    QStringList seenThen;
    if (f.late > 0)
      seenThen
          << QStringLiteral("%1 delays over %2 ms, the worst %3 ms").arg(f.late).arg(kLongestDelayMs).arg(f.worstMs);
    if (f.nested > 0)
      seenThen << QStringLiteral("%1 nested event loops, the longest %2 ms").arg(f.nested).arg(f.longestNestedMs);
    if (!seenThen.isEmpty()) report += QStringLiteral("\n  %1: %2").arg(timeline.name(phase), seenThen.join(", "));
  }
  qInfo().noquote() << report;
  QVERIFY2(seen.worstMs <= kLongestDelayMs && seen.nestedProbes == 0, qPrintable(report));
}

// The game starts with its sound on while the audio server is held, idles as its sound module
// loads and its channel tries to reach the server, plays a few spins and ends: no delay over
// the limit at any moment, and the end does not wait for the server either.
void TestResponsiveEndToEnd::neverLateWithTheAudioServerHeld() {
  if (QStandardPaths::findExecutable("pulseaudio").isEmpty()) QSKIP("pulseaudio is not installed");
  constexpr int kSpins = 3;
  QTemporaryDir home;
  writeFile(home.filePath(".config/zelto.ini"), kPlayer);
  QString draws;
  for (int n = 0; n < kSpins + 2; ++n) draws += kLosingSpin;
  writeFile(home.filePath("outcomes"), draws.toLatin1());
  AudioServer server(home.filePath("pulse"));
  QVERIFY(server.start());
  server.hold(true);
  const QString log = home.filePath("latency");
  QProcessEnvironment extra;
  extra.insert("MURKO_TEST_OUTCOMES", home.filePath("outcomes"));
  extra.insert("MURKO_TEST_LATENCY_LOG", log);
  extra.insert("PULSE_SERVER", server.address());

  Timeline timeline;
  const QString h = home.path();
  {
    timeline.mark("the start");
    RunningGame game(h, {}, QStringLiteral(MURKO_TEST_BINARY), extra);
    QVERIFY(game.waitForWindow());
    timeline.mark("idle");
    QTest::qWait(8000);
    for (int n = 1; n <= kSpins; ++n) {
      timeline.mark(QStringLiteral("spin %1").arg(n));
      game.key("space");
      QVERIFY(waitForStored(h, "games", 10000, [n](int games) { return games == n; }));
    }
    timeline.mark("the game ending");
    QVERIFY(game.signal(SIGTERM));
    QVERIFY(game.waitForExit(5000));
  }
  server.hold(false);

  const Latency seen = readLatency(log);
  QVERIFY2(seen.worstMs >= 0, "the probe wrote nothing");
  const QString report = QStringLiteral("with the audio server held: ") + summary(seen, timeline);
  qInfo().noquote() << report;
  QVERIFY2(seen.worstMs <= kLongestDelayMs && seen.nestedProbes == 0, qPrintable(report));
}

// The probe is the test build's alone: the installed game has no such switch.
void TestResponsiveEndToEnd::installedGameHasNoProbe() {
  QFile installed(QStringLiteral(MURKO_BINARY));
  QVERIFY(installed.open(QIODevice::ReadOnly));
  QVERIFY(!installed.readAll().contains("MURKO_TEST_LATENCY_LOG"));
}

QTEST_GUILESS_MAIN(TestResponsiveEndToEnd)
#include "test_responsive_e2e.moc"
