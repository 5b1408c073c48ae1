#pragma once
// The real game binary on the test X display, started in a temporary HOME and driven with xdotool.
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <csignal>
#include <functional>

namespace murko::e2e {
inline QString binary() { return QStringLiteral(MURKO_BINARY); }

// Lets the test's event loop run until `done`, at most `ms`; whether it came.
inline bool waitFor(const std::function<bool()>& done, int ms = 10000) {
  for (int waited = 0; waited < ms && !done(); waited += 100) QTest::qWait(100);
  return done();
}

inline QString run(const QStringList& args, const QProcessEnvironment& env, int timeoutMs = 10000) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start("xdotool", args);
  p.waitForFinished(timeoutMs);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The game screen on a display: started in a temporary HOME, found by its pid.
class RunningGame {
 public:
  // `prefix` runs the game through another command first (for example as another user);
  // `program` is the game binary, `extra` more variables for it.
  explicit RunningGame(const QString& home, const QStringList& prefix = {}, const QString& program = binary(),
                       const QProcessEnvironment& extra = {}) {
    env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home + "/.local/share");  // the game history, unless `extra` puts it elsewhere
    env.insert("LANGUAGE", "en");  // the game's own English whatever the desktop's language, unless `extra` says
    env.insert(extra);
    env.insert("DISPLAY", qEnvironmentVariable("MURKO_TEST_DISPLAY"));
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_CACHE_HOME", home + "/.cache");  // the rendered pictures stay in the HOME
    env.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    if (prefix.isEmpty())
      process.start(program, {});
    else
      process.start(prefix.first(), prefix.mid(1) + QStringList{program});
    process.waitForStarted();
  }
  ~RunningGame() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished(5000);
    }
  }
  // `title`: the game screen's title in the language the game speaks.
  bool waitForWindow(const QString& title = QStringLiteral("Current Player")) {
    for (int i = 0; i < 100 && window.isEmpty(); ++i) {
      if (process.state() == QProcess::NotRunning) return false;
      window = run({"search", "--onlyvisible", "--pid", QString::number(process.processId()), "--name", title}, env)
                   .section('\n', 0, 0);
      if (window.isEmpty()) QTest::qWait(100);
    }
    if (window.isEmpty()) return false;
    const QStringList geometry = run({"getwindowgeometry", "--shell", window}, env).split('\n');
    for (const QString& line : geometry) {
      const QString key = line.section('=', 0, 0), value = line.section('=', 1);
      if (key == "X") x = value.toInt();
      if (key == "Y") y = value.toInt();
      if (key == "HEIGHT") height = value.toInt();
    }
    QTest::qWait(500);  // the start-up settles: sounds, focus
    return true;
  }
  // The cabinet's scale and place, after the window changed its size: the window is the menu
  // bar over the cabinet, scaled to the largest size that fits and centred.
  void learnScale(int menuBarHeight) {
    const QStringList geometry = run({"getwindowgeometry", "--shell", window}, env).split('\n');
    int width = 0;
    for (const QString& line : geometry) {
      const QString key = line.section('=', 0, 0), value = line.section('=', 1);
      if (key == "X") x = value.toInt();
      if (key == "Y") y = value.toInt();
      if (key == "WIDTH") width = value.toInt();
      if (key == "HEIGHT") height = value.toInt();
    }
    const int below = height - menuBarHeight;
    scale = std::min(width / 813.0, below / 556.0);
    cabinetLeft = x + (width - 813 * scale) / 2;
    cabinetTop = y + menuBarHeight + (below - 556 * scale) / 2;
  }
  // Moves the mouse to a point of the game surface given in twips.
  void moveTwips(double left, double top) {
    double px = (left + 7) / 15, py = (top + 7) / 15;
    if (scale > 0) {
      px = cabinetLeft + px * scale;
      py = cabinetTop + py * scale;
    } else {  // as built: the surface sits at the window's bottom
      px += x;
      py += y + height - (8340 + 7) / 15;
    }
    run({"mousemove", QString::number(qRound(px)), QString::number(qRound(py))}, env);
  }
  // Clicks a point of the game surface given in twips, a little inside the control that starts there.
  void clickTwips(int left, int top) {
    moveTwips(left + 20 * 15, top + 15 * 15);
    run({"click", "1"}, env);
    QTest::qWait(150);
  }
  // Keys go through the X server's test extension to the focused window, as typed.
  void key(const QString& name) {
    run({"windowfocus", "--sync", window}, env);
    run({"key", name}, env);
  }
  // Answers the game's message box (titled "Slot_Murko") with a key once it is up; false
  // when none came within `ms`.
  bool answerMessage(const QString& keyName = QStringLiteral("Return"), int ms = 10000) {
    QString box;
    for (int waited = 0; box.isEmpty() && waited < ms; waited += 100) {
      const QStringList windows =
          run({"search", "--onlyvisible", "--pid", QString::number(process.processId())}, env).split('\n');
      for (const QString& w : windows)
        if (!w.isEmpty() && run({"getwindowname", w}, env) == QLatin1String("Slot_Murko")) box = w;
      if (box.isEmpty()) QTest::qWait(100);
    }
    if (box.isEmpty()) return false;
    // A box just mapped may not take the key yet: pressed again until it is gone.
    for (int attempt = 0; attempt < 10; ++attempt) {
      QTest::qWait(200);
      run({"windowfocus", "--sync", box}, env);
      run({"key", keyName}, env);
      QTest::qWait(200);
      if (!run({"search", "--onlyvisible", "--pid", QString::number(process.processId())}, env)
               .split('\n')
               .contains(box))
        return true;
    }
    return false;
  }
  // True once the game has ended (also when it ended while a test waited on something else).
  bool waitForExit(int ms = 10000) {
    return process.state() == QProcess::NotRunning || process.waitForFinished(ms);
  }
  // Sends a signal to the game alone; never to a process group, whatever state the game is in.
  bool signal(int sig) {
    const qint64 pid = process.processId();
    return pid > 0 && ::kill(static_cast<pid_t>(pid), sig) == 0;
  }

  QProcessEnvironment env;
  QProcess process;
  QString window;
  int x = 0, y = 0, height = 0;
  double scale = 0;  // 0: the cabinet at its own size
  double cabinetLeft = 0, cabinetTop = 0;
};

// A window's place on the screen, inside the window manager's frame if it has one (as xwininfo
// tells it: xdotool counts the frame's offset twice under a window manager).
inline QRect geometryOf(const RunningGame& game, const QString& window) {
  QProcess p;
  p.setProcessEnvironment(game.env);
  p.start("xwininfo", {"-id", window});
  p.waitForFinished(10000);
  QRect r;
  for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
    const QString key = line.section(':', 0, 0).trimmed();
    const int value = line.section(':', 1).trimmed().toInt();
    if (key == "Absolute upper-left X") r.moveLeft(value);
    if (key == "Absolute upper-left Y") r.moveTop(value);
    if (key == "Width") r.setWidth(value);
    if (key == "Height") r.setHeight(value);
  }
  return r;
}

inline QString stored(const QString& home, const QString& key) {
  QSettings ini(home + "/.config/zelto.ini", QSettings::IniFormat);
  return ini.value("player1/" + key).toString();
}

}  // namespace murko::e2e
