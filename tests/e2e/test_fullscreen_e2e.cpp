// The real game (the test build) full screen on the 3840x2160 X server of the test services: F11 takes
// the cabinet to full screen, and the mouse at the scaled places acts on the right controls:
// COIN, a BET, GAMBLE with a won spin, RED, COLLECT, the Options menu and a payline marker's
// hover. The store shows the play. One game start for all of it.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <csignal>

#include "runninggame.h"

using namespace murko::e2e;

namespace {
constexpr int kCoinLeft = 6120, kGambleLeft = 8120, kButtonRowA = 6960;
constexpr int kBetLeft = 1010, kButtonRowB = 7620;
constexpr int kRedLeft = 4755, kColourTop = 2760;  // inside the gamble panel, at 1010, 930
constexpr int kCollectLeft = 8835, kCollectTop = 5940;

bool waitForStored(const QString& home, const QString& key, const QString& value, int ms = 15000) {
  for (int waited = 0; waited < ms && stored(home, key) != value; waited += 100) QTest::qWait(100);
  return stored(home, key) == value;
}

QImage screenshot(const RunningGame& game, const QString& path) {
  QProcess import;
  import.setProcessEnvironment(game.env);
  import.start("import", {"-window", "root", path});
  import.waitForFinished(20000);
  return QImage(path);
}

// The game's window with this title now; empty when there is none.
QString windowTitled(const RunningGame& game, const QString& title) {
  const QStringList windows =
      run({"search", "--onlyvisible", "--pid", QString::number(game.process.processId())}, game.env).split('\n');
  for (const QString& w : windows)
    if (!w.isEmpty() && run({"getwindowname", w}, game.env) == title) return w;
  return QString();
}
}  // namespace

class TestFullScreenEndToEnd : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("MURKO_TEST_DISPLAY_4K"))
      QSKIP("needs the 3840x2160 display of tests/with-services.sh");
    qputenv("MURKO_TEST_DISPLAY", qgetenv("MURKO_TEST_DISPLAY_4K"));
  }

  void playFullScreenAt4k() {
    QTemporaryDir home;
    {
      QFile outcomes(home.filePath("outcomes"));
      QVERIFY(outcomes.open(QIODevice::WriteOnly | QIODevice::Text));
      outcomes.write("1 1 1 1 1 1 1\n");  // a spin that wins 40 at 25 lines and 1 credit, then a red ace
    }
    qputenv("MURKO_TEST_OUTCOMES", home.filePath("outcomes").toUtf8());
    RunningGame game(home.path());
    QVERIFY(game.waitForWindow());
    const int menuBar = game.height - 556;  // the cabinet as built under the menu bar
    game.key("F11");
    QTest::qWait(1500);
    game.learnScale(menuBar);
    QCOMPARE(game.x, 0);
    QVERIFY2(game.scale > 3.7, qPrintable(QString::number(game.scale)));

    for (int i = 0; i < 2; ++i) game.clickTwips(kCoinLeft, kButtonRowA);
    game.clickTwips(kBetLeft, kButtonRowB);  // BET 1 at 25 lines
    QVERIFY(waitForStored(home.path(), "games", "1"));
    QCOMPARE(stored(home.path(), "bank"), QString("55"));
    QTest::qWait(500);
    game.clickTwips(kGambleLeft, kButtonRowA);
    QTest::qWait(800);
    game.clickTwips(kRedLeft, kColourTop);
    QVERIFY(waitForStored(home.path(), "total", "80"));
    QCOMPARE(stored(home.path(), "bank"), QString("95"));
    QTest::qWait(800);
    screenshot(game, QDir::current().filePath("fullscreen-4k-gamble.png"));
    game.clickTwips(kCollectLeft, kCollectTop);
    QTest::qWait(800);

    // Options from the menu bar, which keeps its size; Escape closes the dialog.
    run({"mousemove", QString::number(game.x + 24), QString::number(game.y + menuBar / 2)}, game.env);
    run({"click", "1"}, game.env);
    QString options;
    for (int i = 0; i < 50 && options.isEmpty(); ++i) {
      QTest::qWait(100);
      options = windowTitled(game, "Murko Options");
    }
    QVERIFY(!options.isEmpty());
    QTest::qWait(300);
    run({"windowfocus", "--sync", options}, game.env);
    run({"key", "Escape"}, game.env);
    for (int i = 0; i < 50 && !windowTitled(game, "Murko Options").isEmpty(); ++i) QTest::qWait(100);
    QVERIFY(windowTitled(game, "Murko Options").isEmpty());

    // The payline viewer (PayLines, the fourth command of the bar): the mouse over marker 1 draws line 1 across the middle row.
    run({"mousemove", QString::number(game.x + 211), QString::number(game.y + menuBar / 2)}, game.env);
    run({"click", "1"}, game.env);
    QTest::qWait(800);
    const auto middleRow = [&game](const QImage& shot) {
      const QPoint a(qRound(game.cabinetLeft + 67 * game.scale), qRound(game.cabinetTop + 180 * game.scale));
      return shot.copy(QRect(a, QSize(qRound(625 * game.scale), qRound(90 * game.scale))));
    };
    const QImage before = middleRow(screenshot(game, QDir::current().filePath("fullscreen-4k-viewer.png")));
    game.moveTwips(130 + 390, 3600 + 200);
    QTest::qWait(200);
    game.moveTwips(130 + 400, 3600 + 210);
    QTest::qWait(800);
    const QImage after = middleRow(screenshot(game, QDir::current().filePath("fullscreen-4k-line1.png")));
    QVERIFY(!before.isNull() && !after.isNull());
    QVERIFY2(before != after, "the hover over marker 1 drew nothing");

    QVERIFY(game.signal(SIGTERM));
    QVERIFY(game.waitForExit());
    QCOMPARE(stored(home.path(), "bank"), QString("95"));
    QCOMPARE(stored(home.path(), "total"), QString("80"));
    QCOMPARE(stored(home.path(), "wager"), QString("25"));
    QSettings own(home.path() + "/.config/zizuzazir.ini", QSettings::IniFormat);
    QCOMPARE(own.value("window/fullscreen").toString(), QString("1"));
  }
};

QTEST_MAIN(TestFullScreenEndToEnd)
#include "test_fullscreen_e2e.moc"
