// The display mode on real X servers started here: Xorg with the dummy driver (whose mode
// really changes), an Xvfb with RandR but one size, an Xvfb without RandR, and Xwayland
// under a headless weston, whose RandR offers sizes it only emulates. Each server
// lives as long as its x-server.sh, which stops it when this test ends, however it ends.
// The mode is read back both with xrandr and through the class, in a probe process.
#include <QtTest>

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

#include <unistd.h>
#include <map>
#include <memory>

#include "host/display/displaymode.h"
#include "xserver.h"

using namespace murko;

namespace {

// The screen size xrandr reports ("current 1024 x 768"), or the failure.
QString xrandrSize(const QString& display) {
  QProcess xrandr;
  xrandr.start("xrandr", {"-display", display, "-q"});
  if (!xrandr.waitForFinished(10000) || xrandr.exitCode() != 0) return "xrandr failed";
  const auto match =
      QRegularExpression(R"(current (\d+) x (\d+))").match(QString::fromUtf8(xrandr.readAllStandardOutput()));
  return match.hasMatch() ? match.captured(1) + 'x' + match.captured(2) : "no current size";
}

// A DisplayMode in its own process, asked one command at a time.
class Probe {
 public:
  Probe(const QString& kind, const QString& display, const QString& platform) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.insert("QT_QPA_PLATFORM", platform);
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(DISPLAY_PROBE), {kind});
    ready_ = readLine() == "ready";
  }
  ~Probe() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(5000);
  }
  bool ready() const { return ready_; }
  QString ask(const QString& command) {
    process_.write(command.toUtf8() + '\n');
    return readLine();
  }

 private:
  QString readLine() {
    while (!process_.canReadLine())
      if (!process_.waitForReadyRead(10000)) return "no answer";
    return QString::fromUtf8(process_.readLine()).trimmed();
  }
  QProcess process_;
  bool ready_ = false;
};

}  // namespace

class TestDisplay : public QObject {
  Q_OBJECT
  QTemporaryDir work_;
  std::map<QString, std::unique_ptr<XServer>> servers_;

  QString display(const QString& kind) const {
    const auto it = servers_.find(kind);
    return it == servers_.end() ? QString() : it->second->display();
  }

 private slots:
  void initTestCase();
  void init();
  void cleanupTestCase();

  void switchesAndRestores_data();
  void switchesAndRestores();
  void nothingToDo_data();
  void nothingToDo();
  void offscreenPlatformDoesNothing();
};

void TestDisplay::initTestCase() {
  QVERIFY(work_.isValid());
  QStringList kinds{"xvfb", "xvfb-norandr", "xwayland"};
  if (geteuid() == 0) kinds << "xorg";  // Xorg's dummy driver needs root
  // All servers start at once; each script answers when its server does.
  for (const QString& kind : kinds) servers_[kind] = std::make_unique<XServer>(kind, work_.filePath(kind));
  for (const QString& kind : kinds) {
    const QString answer = servers_[kind]->waitForDisplay();
    QVERIFY2(answer.startsWith(':'), qPrintable(kind + " did not start: " + answer));
  }
}

// A case that failed half-way must not leave the next one at 800 x 600.
void TestDisplay::init() {
  if (display("xorg").isEmpty()) return;
  QProcess::execute("xrandr", {"-display", display("xorg"), "-s", "1024x768"});
  QCOMPARE(xrandrSize(display("xorg")), "1024x768");
}

void TestDisplay::cleanupTestCase() { servers_.clear(); }

void TestDisplay::switchesAndRestores_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("the game's X connection (xcb)") << "gui";
  QTest::newRow("a connection of its own (no QGuiApplication)") << "core";
}

void TestDisplay::switchesAndRestores() {
  QFETCH(QString, kind);
  if (display("xorg").isEmpty()) QSKIP("Xorg with the dummy driver needs root");
  const QString x = display("xorg");
  Probe probe(kind, x, "xcb");
  QVERIFY(probe.ready());
  QCOMPARE(probe.ask("size"), "1024x768");

  QCOMPARE(probe.ask("change 800 600"), "true");
  QCOMPARE(xrandrSize(x), "800x600");
  QCOMPARE(probe.ask("size"), "800x600");

  // A second switch must not take 800 x 600 for the user's own mode.
  QCOMPARE(probe.ask("change 800 600"), "true");
  QCOMPARE(probe.ask("restore"), "true");
  QCOMPARE(xrandrSize(x), "1024x768");
  QCOMPARE(probe.ask("size"), "1024x768");

  QCOMPARE(probe.ask("restore"), "false");
  QCOMPARE(xrandrSize(x), "1024x768");

  // A mode an earlier run left behind: the way back to the stored original forgets it, so
  // restoring afterwards does not switch to 800 x 600 again.
  QCOMPARE(probe.ask("canchange"), "true");
  QProcess::execute("xrandr", {"-display", x, "-s", "800x600"});
  QCOMPARE(probe.ask("change 800 600"), "true");
  QCOMPARE(probe.ask("return 1024 768"), "true");
  QCOMPARE(xrandrSize(x), "1024x768");
  QCOMPARE(probe.ask("restore"), "false");
  QCOMPARE(xrandrSize(x), "1024x768");
}

void TestDisplay::nothingToDo_data() {
  QTest::addColumn<QString>("server");
  QTest::addColumn<QStringList>("commands");  // "command=answer"
  QTest::newRow("restore without a switch") << "xorg" << QStringList{"restore=false", "size=1024x768"};
  QTest::newRow("a size the display does not have")
      << "xorg" << QStringList{"change 1234 567=false", "size=1024x768", "restore=false"};
  QTest::newRow("Xvfb: RandR with one size only")
      << "xvfb" << QStringList{"canchange=false", "change 800 600=false", "size=1024x768", "restore=false"};
  QTest::newRow("Xvfb without RandR") << "xvfb-norandr"
                                      << QStringList{"canchange=false", "change 800 600=false", "size=1024x768",
                                                     "restore=false", "return 800 600=false", "size=1024x768"};
  // The 800x600 Xwayland offers would only scale the game's own window, maximised and cut off.
  QTest::newRow("Xwayland: emulated sizes only")
      << "xwayland" << QStringList{"canchange=false", "change 800 600=false", "size=1024x768", "restore=false",
                                   "return 800 600=false", "size=1024x768"};
}

void TestDisplay::nothingToDo() {
  QFETCH(QString, server);
  QFETCH(QStringList, commands);
  if (display(server).isEmpty()) QSKIP("Xorg with the dummy driver needs root");
  const QString x = display(server);
  Probe probe("gui", x, "xcb");
  QVERIFY(probe.ready());
  for (const QString& step : commands) {
    const QStringList parts = step.split('=');
    QCOMPARE(probe.ask(parts[0]), parts[1]);
  }
  if (server != "xvfb-norandr") QCOMPARE(xrandrSize(x), "1024x768");
}

// This test itself runs on the offscreen platform: even with $DISPLAY naming a server whose
// mode could change, the class must leave it alone.
void TestDisplay::offscreenPlatformDoesNothing() {
  QCOMPARE(QGuiApplication::platformName(), "offscreen");
  const QString x = display("xorg").isEmpty() ? display("xvfb") : display("xorg");
  qputenv("DISPLAY", x.toUtf8());
  DisplayMode mode;
  QVERIFY(!mode.ChangeScreenSize(800, 600));
  QVERIFY(!mode.RestoreScreenSize());
  QCOMPARE(mode.currentScreenSize(), QGuiApplication::primaryScreen()->size());
  QCOMPARE(xrandrSize(x), "1024x768");
}

QTEST_MAIN(TestDisplay)
#include "test_display.moc"
