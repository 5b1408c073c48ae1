// The real game under a real window manager (openbox, on an Xvfb of this test's own): maximized
// and restored with the window manager's own commands (wmctrl, as its buttons do), moved and
// resized, ended with SIGTERM. The game's settings keep what the desktop shows, and the next
// start comes up as the window was left.
#include <QtTest>

#include <QTemporaryDir>

#include <csignal>

#include "runninggame.h"
#include "xserver.h"

using namespace murko;
using namespace murko::e2e;

namespace {

QString windowSetting(const QString& home, const QString& key) {
  QSettings ini(home + "/.config/zizuzazir.ini", QSettings::IniFormat);
  return ini.value("window/" + key).toString();
}

QRect storedPlace(const QString& home) {
  return {windowSetting(home, "left").toInt(), windowSetting(home, "top").toInt(), windowSetting(home, "width").toInt(),
          windowSetting(home, "height").toInt()};
}

// The window manager's command on the game's window, as its title bar's buttons give it.
void wmctrl(const RunningGame& game, const QStringList& command) {
  QProcess p;
  p.setProcessEnvironment(game.env);
  p.start("wmctrl", QStringList{"-i", "-r", game.window} + command);
  p.waitForFinished(10000);
}

// Whether the window manager has the window maximized (its _NET_WM_STATE).
bool maximizedOnScreen(const RunningGame& game) {
  QProcess p;
  p.setProcessEnvironment(game.env);
  p.start("xprop", {"-id", game.window, "_NET_WM_STATE"});
  p.waitForFinished(10000);
  const QString state = QString::fromUtf8(p.readAllStandardOutput());
  return state.contains("_NET_WM_STATE_MAXIMIZED_VERT") && state.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
}

QString text(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

}  // namespace

class TestWindowManagerEndToEnd : public QObject {
  Q_OBJECT
  QTemporaryDir work;
  std::unique_ptr<XServer> server;

 private slots:
  void initTestCase() {
    server = std::make_unique<XServer>("openbox", work.filePath("x"));
    const QString display = server->waitForDisplay();
    QVERIFY2(display.startsWith(':'), qPrintable(display));
    qputenv("MURKO_TEST_DISPLAY", display.toUtf8());
  }
  void cleanupTestCase() { server.reset(); }

  void keptAsTheDesktopLeftIt_data() {
    QTest::addColumn<bool>("endMaximized");
    QTest::newRow("maximized, restored, moved and resized") << false;
    QTest::newRow("ended maximized, restored at the next start") << true;
  }
  void keptAsTheDesktopLeftIt() {
    QFETCH(bool, endMaximized);
    QTemporaryDir home;
    QRect normal;  // where the window is when not maximized
    {
      RunningGame game(home.path());
      QVERIFY(game.waitForWindow());
      QVERIFY(waitFor([&] { return windowSetting(home.path(), "maximized") == "0"; }));
      normal = geometryOf(game, game.window);
      QCOMPARE(storedPlace(home.path()), normal);

      wmctrl(game, {"-b", "add,maximized_vert,maximized_horz"});
      QVERIFY(waitFor([&] { return maximizedOnScreen(game) && geometryOf(game, game.window).width() > 1000; }));
      QVERIFY(waitFor([&] { return windowSetting(home.path(), "maximized") == "1"; }));
      QCOMPARE(storedPlace(home.path()), normal);  // the place it comes back to

      if (!endMaximized) {
        wmctrl(game, {"-b", "remove,maximized_vert,maximized_horz"});
        QVERIFY(waitFor([&] { return !maximizedOnScreen(game) && geometryOf(game, game.window) == normal; }));
        QVERIFY(waitFor([&] { return windowSetting(home.path(), "maximized") == "0"; }));
        // Moved and resized after the restore (gravity 0: the window's own).
        wmctrl(game, {"-e", "0,150,90,700,520"});
        QVERIFY(waitFor([&] { return geometryOf(game, game.window).size() == QSize(700, 520); }));
        normal = geometryOf(game, game.window);
        QVERIFY2(waitFor([&] { return storedPlace(home.path()) == normal; }),
                 qPrintable(text(storedPlace(home.path())) + " stored, the window at " + text(normal)));
      }
      QVERIFY(game.signal(SIGTERM));
      QVERIFY(game.waitForExit());
    }
    QCOMPARE(windowSetting(home.path(), "maximized"), QString(endMaximized ? "1" : "0"));
    QCOMPARE(windowSetting(home.path(), "fullscreen"), QString("0"));
    QCOMPARE(storedPlace(home.path()), normal);

    RunningGame next(home.path());
    QVERIFY(next.waitForWindow());
    if (endMaximized) {
      QVERIFY(waitFor([&] { return maximizedOnScreen(next); }));
      wmctrl(next, {"-b", "remove,maximized_vert,maximized_horz"});
      QVERIFY(waitFor([&] { return !maximizedOnScreen(next); }));
    }
    QVERIFY2(waitFor([&] { return geometryOf(next, next.window) == normal; }),
             qPrintable(text(geometryOf(next, next.window)) + " instead of " + text(normal)));
    QVERIFY(!maximizedOnScreen(next));
    QVERIFY(waitFor([&] { return windowSetting(home.path(), "maximized") == "0"; }));
    QVERIFY(next.signal(SIGTERM));
    QVERIFY(next.waitForExit());
    QCOMPARE(windowSetting(home.path(), "maximized"), QString("0"));
    QCOMPARE(storedPlace(home.path()), normal);
  }
};

QTEST_MAIN(TestWindowManagerEndToEnd)
#include "test_windowmanager_e2e.moc"
