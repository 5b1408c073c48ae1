// The test build on headless Wayland compositors started here (tests/e2e/wayland-server.sh),
// played through its remote control, as no input tool reaches them.
//  - cage draws the window frames itself: there the game on Wayland keeps its memory within 10%
//    of the same game on X11, which here runs on cage's Xwayland, so that both windows fill the
//    same output at the same scale (and render the same pictures); one spin each, then SIGTERM,
//    and the credit is in the store.
//  - weston leaves the frames to Qt: there the game keeps the frame Qt draws, and a window
//    maximized there comes up maximized at the next start.
#include <QtTest>

#include <QLocalSocket>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>

namespace {
// Inside COIN and BET 1, in twips of the cabinet.
constexpr int kCoinLeft = 6120 + 300, kCoinTop = 6960 + 225, kBet1Left = 1010 + 300, kBet1Top = 7620 + 225;

// One wayland-server.sh and its compositor, stopped when this goes, even after a failure.
class Compositor {
 public:
  Compositor(const QString& kind, const QString& workFolder) {
    script_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    script_.start(QStringLiteral(WAYLAND_SERVER_SCRIPT), {kind, workFolder});
    while (!script_.canReadLine() && script_.waitForReadyRead(30000)) {}
    const QStringList words = QString::fromUtf8(script_.readLine()).trimmed().split(' ');
    if (words.size() == 2) {
      socket = words[0];
      xDisplay = words[1] == "-" ? QString() : words[1];
    }
  }
  ~Compositor() {
    script_.closeWriteChannel();
    if (!script_.waitForFinished(15000)) script_.kill();
  }
  QString socket;    // empty: it did not start
  QString xDisplay;  // its Xwayland, if it has one

 private:
  QProcess script_;
};

QString stored(const QString& home, const QString& key) {
  return QSettings(home + "/.config/zelto.ini", QSettings::IniFormat).value("player1/" + key).toString();
}

// A figure of /proc/<pid>/status in kB ("VmRSS", "RssShmem"), or -1.
qint64 statusKb(qint64 pid, const QByteArray& key) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(key + ':')) return line.mid(key.size() + 1).trimmed().split(' ').first().toLongLong();
  return -1;
}

// The test build in a temporary HOME, or the one of a game before it, on one platform, driven
// through its remote control.
class WaylandGame {
  QTemporaryDir ownHome_;

 public:
  explicit WaylandGame(const QProcessEnvironment& display, const QString& homeOf = QString())
      : home(homeOf.isEmpty() ? ownHome_.path() : homeOf) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"})
      env.remove(name);
    env.insert(display);
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("MURKO_TEST_CONTROL", home + "/control");
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral(MURKO_BINARY), {});
  }
  ~WaylandGame() {
    if (process.state() == QProcess::NotRunning) return;
    process.kill();
    process.waitForFinished(5000);
  }
  // The control answers once the game window is up.
  bool connect() {
    for (int i = 0; i < 300 && process.state() != QProcess::NotRunning; ++i) {
      control.connectToServer(home + "/control");
      if (control.waitForConnected(100)) return true;
      QTest::qWait(100);
    }
    return false;
  }
  QString ask(const QString& command) {
    control.write(command.toUtf8() + '\n');
    while (!control.canReadLine())
      if (!control.waitForReadyRead(10000)) return "no answer";
    return QString::fromUtf8(control.readLine()).trimmed();
  }
  // Two coins and BET 1: a spin of 25 on the 25 lines, booked once the reels stop.
  bool playOneSpin() {
    for (const QString& click : {QStringLiteral("click %1 %2").arg(kCoinLeft).arg(kCoinTop),
                                 QStringLiteral("click %1 %2").arg(kCoinLeft).arg(kCoinTop),
                                 QStringLiteral("click %1 %2").arg(kBet1Left).arg(kBet1Top)})
      if (ask(click) != "ok") return false;
    for (int i = 0; i < 150 && stored(home, "games") != "1"; ++i) QTest::qWait(100);
    return stored(home, "games") == "1";
  }
  bool terminate() {
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  }

  const QString home;
  QProcess process;
  QLocalSocket control;
};

}  // namespace

class TestWaylandEndToEnd : public QObject {
  Q_OBJECT
  QTemporaryDir work_;

 private slots:
  void memoryAsOnX11();
  void framesKeptWhereQtDrawsThem();
};

void TestWaylandEndToEnd::memoryAsOnX11() {
  Compositor cage("cage", work_.filePath("cage"));
  QVERIFY2(!cage.socket.isEmpty(), "cage did not start");
  QVERIFY2(!cage.xDisplay.isEmpty(), "cage has no Xwayland");
  QProcessEnvironment onX11, onWayland;
  onX11.insert("DISPLAY", cage.xDisplay);
  onX11.insert("QT_QPA_PLATFORM", "xcb");
  onWayland.insert("WAYLAND_DISPLAY", cage.socket);
  onWayland.insert("QT_QPA_PLATFORM", "wayland");
  // One after the other: side by side, the window shown last would cover the other.
  qint64 resident[2] = {};
  int i = 0;
  for (const QProcessEnvironment& display : {onX11, onWayland}) {
    const QString platform = display.value("QT_QPA_PLATFORM");
    WaylandGame game(display);
    QVERIFY2(game.connect(), qPrintable(platform));
    QVERIFY2(game.playOneSpin(), qPrintable(platform));
    QTest::qWait(1000);  // the pictures for the window's scale are rendered and the heap trimmed
    const qint64 pid = game.process.processId();
    resident[i] = statusKb(pid, "VmRSS") - statusKb(pid, "RssShmem");
    qInfo("%s: VmRSS %lld kB, of them %lld kB of pixels shared with the display server", qPrintable(platform),
          statusKb(pid, "VmRSS"), statusKb(pid, "RssShmem"));
    ++i;
    QVERIFY2(game.terminate(), qPrintable(platform));
    const QString home = game.home;
    QCOMPARE(stored(home, "games"), "1");
    QCOMPARE(stored(home, "wager"), "25");
    QCOMPARE(stored(home, "amountinvested"), "40");
    // The credit after the spin: a series would hold its wins in freespinwin.
    QCOMPARE(stored(home, "bank").toInt() + stored(home, "freespinwin").toInt(),
             40 - 25 + stored(home, "total").toInt());
  }
  // The pixels shared with the server are left out on both sides: they grow with the window, and
  // Wayland keeps two to five window buffers (as many as the compositor still holds) where X11
  // keeps one. A GL driver loaded for nothing is some 55 MB besides.
  QVERIFY(resident[0] > 0);
  QVERIFY2(resident[1] * 10 <= resident[0] * 11,
           qPrintable(QStringLiteral("%1 kB on Wayland against %2 kB on X11").arg(resident[1]).arg(resident[0])));
}

void TestWaylandEndToEnd::framesKeptWhereQtDrawsThem() {
  Compositor weston("weston", work_.filePath("weston"));
  QVERIFY2(!weston.socket.isEmpty(), "weston did not start");
  QProcessEnvironment onWayland;
  onWayland.insert("WAYLAND_DISPLAY", weston.socket);
  onWayland.insert("QT_QPA_PLATFORM", "wayland");
  WaylandGame game(onWayland);
  QVERIFY(game.connect());
  const QStringList frame = game.ask("frame").split(' ');
  QCOMPARE(frame.size(), 4);
  QVERIFY2(frame[1].toInt() > 0, "no title bar");
  // Maximized as the frame's button does it, and kept so: the next start comes up maximized and plays.
  QCOMPARE(game.ask("maximize"), "ok");
  const QString place = game.home + "/.config/zizuzazir.ini";
  for (int i = 0; i < 100 && QSettings(place, QSettings::IniFormat).value("window/maximized").toString() != "1"; ++i)
    QTest::qWait(100);
  QCOMPARE(QSettings(place, QSettings::IniFormat).value("window/maximized").toString(), "1");
  QVERIFY(game.terminate());
  WaylandGame again(onWayland, game.home);
  QVERIFY(again.connect());
  QVERIFY(again.playOneSpin());
  QCOMPARE(again.ask("state"), "maximized");
  QVERIFY(again.terminate());
}

QTEST_GUILESS_MAIN(TestWaylandEndToEnd)
#include "test_wayland_e2e.moc"
