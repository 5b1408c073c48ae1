// The 800x600 mode for real, under Xorg with the dummy driver (needs root): the cabinet fits
// the smaller screen whole, a game killed at 800x600 has its next start bring the desktop's
// mode back, and "Origonal Screen Size" returns to it.
#include <QtTest>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <unistd.h>

#include "runninggame.h"

using namespace murko::e2e;

namespace {
// The two screen-size buttons of the options dialog, which stands over the game window at the
// screen's top left (the window manager-less server reports no place for the dialog itself).
constexpr QPoint kLargeSize{123, 420}, kOriginalSize{299, 420};

QString xrandrSize(const QString& display) {
  QProcess xrandr;
  xrandr.start("xrandr", {"-display", display, "-q"});
  xrandr.waitForFinished(10000);
  const QRegularExpressionMatch match =
      QRegularExpression(R"(current (\d+) x (\d+))").match(QString::fromUtf8(xrandr.readAllStandardOutput()));
  return match.hasMatch() ? match.captured(1) + 'x' + match.captured(2) : "no current size";
}

// Opens Options from the menu bar and presses one of its screen-size buttons.
bool pressScreenSize(RunningGame& game, QPoint button) {
  run({"mousemove", QString::number(game.x + 24), QString::number(game.y + 8)}, game.env);
  run({"click", "1"}, game.env);
  QString options;
  for (int i = 0; i < 50 && options.isEmpty(); ++i) {
    QTest::qWait(100);
    options = run({"search", "--onlyvisible", "--pid", QString::number(game.process.processId()), "--name",
                   "Murko Options"},
                  game.env)
                  .section('\n', 0, 0);
  }
  if (options.isEmpty()) return false;
  QTest::qWait(500);
  run({"mousemove", QString::number(button.x()), QString::number(button.y())}, game.env);
  run({"click", "1"}, game.env);
  QTest::qWait(1500);
  return true;
}

QString ownSetting(const QString& home, const QString& key) {
  QSettings ini(home + "/.config/zizuzazir.ini", QSettings::IniFormat);
  return ini.value(key).toString();
}
}  // namespace

class TestDisplayModeEndToEnd : public QObject {
  Q_OBJECT
  QTemporaryDir work;
  QProcess server;
  QString display;

 private slots:
  void initTestCase() {
    if (geteuid() != 0) QSKIP("Xorg with the dummy driver needs root");
    if (qEnvironmentVariableIsEmpty("MURKO_TEST_DISPLAY")) QSKIP("needs the services of tests/with-services.sh");
    server.start(X_SERVER_SCRIPT, {"xorg", work.filePath("xorg")});
    QVERIFY(server.waitForStarted());
    for (int i = 0; i < 200 && !server.canReadLine(); ++i) server.waitForReadyRead(100);
    display = QString::fromUtf8(server.readLine()).trimmed();
    QVERIFY2(display.startsWith(':'), qPrintable(display));
    qputenv("MURKO_TEST_DISPLAY", display.toUtf8());
  }
  void cleanupTestCase() {
    if (server.state() == QProcess::NotRunning) return;
    server.closeWriteChannel();
    if (!server.waitForFinished(10000)) server.kill();
  }

  void fitsAndIsAlwaysUndone() {
    QCOMPARE(xrandrSize(display), "1024x768");
    QTemporaryDir home;
    {
      RunningGame game(home.path());
      QVERIFY(game.waitForWindow());
      QVERIFY(pressScreenSize(game, kLargeSize));
      QCOMPARE(xrandrSize(display), "800x600");
      QCOMPARE(ownSetting(home.path(), "display/originalmode"), "1024x768");
      const QRect window = geometryOf(game, game.window);
      QVERIFY2(QRect(0, 0, 800, 600).contains(window), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                      .arg(window.x())
                                                                      .arg(window.y())
                                                                      .arg(window.width())
                                                                      .arg(window.height())));
      QVERIFY(window.width() >= 790);  // filled, not merely moved
      QTest::qWait(1500);
      QProcess::execute("import", {"-display", display, "-window", "root",
                                   QDir::current().filePath("display-800x600.png")});
      QVERIFY(game.signal(SIGKILL));
      QVERIFY(game.waitForExit());
    }
    QCOMPARE(xrandrSize(display), "800x600");  // what a killed game leaves
    {
      RunningGame next(home.path());
      QVERIFY(next.waitForWindow());
      QCOMPARE(xrandrSize(display), "1024x768");
      QVERIFY(ownSetting(home.path(), "display/originalmode").isEmpty());
      QVERIFY(pressScreenSize(next, kLargeSize));
      QCOMPARE(xrandrSize(display), "800x600");
      QVERIFY(pressScreenSize(next, kOriginalSize));
      QCOMPARE(xrandrSize(display), "1024x768");
      QVERIFY(ownSetting(home.path(), "display/originalmode").isEmpty());
      QVERIFY(next.signal(SIGTERM));
      QVERIFY(next.waitForExit());
    }
    QCOMPARE(xrandrSize(display), "1024x768");
  }
};

QTEST_MAIN(TestDisplayModeEndToEnd)
#include "test_displaymode_e2e.moc"
