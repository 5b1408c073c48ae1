// Autoplay in the real game on a real X server: switched on (the one-time notice answered),
// spinning by itself, switched off; the notice flag is stored and not shown again.
#include <QtTest>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "runninggame.h"

using namespace murko::e2e;

namespace {
constexpr int kNoteLeft = 7120, kAutoplayLeft = 9640, kButtonRowA = 6960, kGambleLeft = 8120;
constexpr int kSurfaceHeight = (8340 + 7) / 15;

QString noticeFlag(const QString& home) {
  return QSettings(home + "/.config/zizuzazir.ini", QSettings::IniFormat).value("notice/autoplay").toString();
}
int games(const QString& home) { return stored(home, "games").toInt(); }
// The notice box of the game, once it is on the screen.
QString noticeBox(RunningGame& game) {
  for (int i = 0; i < 50; ++i) {
    const QStringList windows =
        run({"search", "--onlyvisible", "--pid", QString::number(game.process.processId()), "--name", "Slot_Murko"},
            game.env)
            .split('\n', Qt::SkipEmptyParts);
    for (const QString& w : windows)
      if (run({"getwindowname", w}, game.env) == "Slot_Murko") return w;
    QTest::qWait(100);
  }
  return {};
}
// What the player sees of the controls autoplay takes and gives back: the menu bar and the two
// button rows, with GAMBLE (lit by a series' TAKE WIN, dark after autoplay's spins) left out.
QImage controlsSeen(RunningGame& game) {
  run({"mousemove", QString::number(game.x + 400), QString::number(game.y + game.height / 2)}, game.env);
  QTest::qWait(400);
  QProcess import;
  import.setProcessEnvironment(game.env);
  import.start("import", {"-window", game.window, "png:-"});
  import.waitForFinished(10000);
  QImage shot = QImage::fromData(import.readAllStandardOutput(), "PNG");
  if (shot.isNull()) return shot;
  QImage seen(shot.width(), 20 + 88, QImage::Format_RGB32);
  QPainter paint(&seen);
  paint.drawImage(QPoint(0, 0), shot, QRect(0, 0, shot.width(), 20));
  const int rows = shot.height() - kSurfaceHeight + (kButtonRowA + 7) / 15;
  paint.drawImage(QPoint(0, 20), shot, QRect(0, rows, shot.width(), 88));
  paint.fillRect(QRect((kGambleLeft + 7) / 15, 20, 100, 50), Qt::black);
  return seen;
}

void writeFile(const QString& path, const QByteArray& content) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(content);
}

// A player of the test build who has read the notice, with `bank` credits and the draws given.
void prepare(const QString& home, int bank, const QByteArray& draws) {
  writeFile(home + "/.config/zelto.ini",
            QString("[player1]\nmachinepay=5\nreelspeed=1\namountinvested=%1\nbank=%1\n").arg(bank).toUtf8());
  writeFile(home + "/.config/zizuzazir.ini", "[notice]\nautoplay=-1\n");
  writeFile(home + "/outcomes", draws);
}
QProcessEnvironment drawsOf(const QString& home) {
  QProcessEnvironment env;
  env.insert("MURKO_TEST_OUTCOMES", home + "/outcomes");
  return env;
}
}  // namespace

class TestAutoplayEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void onThenOff();
  void endsAsAfterOff_data();
  void endsAsAfterOff();
};

void TestAutoplayEndToEnd::initTestCase() {
  if (qEnvironmentVariableIsEmpty("MURKO_TEST_DISPLAY"))
    QSKIP("needs the X display that tests/with-services.sh starts");
}

void TestAutoplayEndToEnd::onThenOff() {
  QTemporaryDir home;
  // Losing spins only, in both runs: a series won before OFF would hold the next start's
  // screen until its TAKE WIN.
  QByteArray losing;
  for (int i = 0; i < 60; ++i) losing += "2 6 1 1 1 1\n";
  writeFile(home.filePath("outcomes"), losing);
  {
    RunningGame game(home.path(), {}, QStringLiteral(MURKO_TEST_BINARY), drawsOf(home.path()));
    QVERIFY(game.waitForWindow());
    game.clickTwips(kNoteLeft, kButtonRowA);  // 5000 credits
    game.clickTwips(kAutoplayLeft, kButtonRowA);
    const QString box = noticeBox(game);
    QVERIFY2(!box.isEmpty(), "the autoplay notice did not show");
    run({"windowfocus", "--sync", box}, game.env);
    run({"key", "Return"}, game.env);
    // Spins follow one another without a press.
    QVERIFY(QTest::qWaitFor([&] { return games(home.path()) >= 3; }, 20000));
    game.clickTwips(kAutoplayLeft, kButtonRowA);  // the same place holds the off button now
    QTest::qWait(4000);                           // a spin that was running ends, its award pause too
    const int stopped = games(home.path());
    QTest::qWait(3000);
    QCOMPARE(games(home.path()), stopped);
    QCOMPARE(noticeFlag(home.path()), QString("-1"));
    QVERIFY(game.signal(SIGTERM));
    QVERIFY(game.waitForExit());
  }
  // The books as stored.
  const int bank = stored(home.path(), "bank").toInt();
  QCOMPARE(bank, 5000 - stored(home.path(), "wager").toInt() + stored(home.path(), "total").toInt());
  {
    // The next run goes straight to the spins: a notice would hold the first spin until answered.
    RunningGame game(home.path(), {}, QStringLiteral(MURKO_TEST_BINARY), drawsOf(home.path()));
    QVERIFY(game.waitForWindow());
    const int before = games(home.path());
    game.clickTwips(kAutoplayLeft, kButtonRowA);
    QVERIFY(QTest::qWaitFor([&] { return games(home.path()) > before; }, 10000));
    game.clickTwips(kAutoplayLeft, kButtonRowA);
    QVERIFY(game.signal(SIGTERM));
    QVERIFY(game.waitForExit());
  }
}

void TestAutoplayEndToEnd::endsAsAfterOff_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("the credit runs out") << "credit";
  QTest::newRow("AUTOPLAY OFF in the award's pause") << "award";
}

// However autoplay ends, the controls a player sees are those AUTOPLAY OFF leaves between spins;
// pressed in the award's pause, nothing lights up before the series is over.
void TestAutoplayEndToEnd::endsAsAfterOff() {
  QFETCH(QString, how);
  QImage expected;
  {
    QTemporaryDir home;
    prepare(home.path(), 5000, "2 6 1 1 1 1 2 6 1 1 1 1 2 6 1 1 1 1\n");  // losing spins
    RunningGame game(home.path(), {}, QStringLiteral(MURKO_TEST_BINARY), drawsOf(home.path()));
    QVERIFY(game.waitForWindow());
    game.clickTwips(kAutoplayLeft, kButtonRowA);
    QVERIFY(QTest::qWaitFor([&] { return games(home.path()) >= 1; }, 10000));
    game.clickTwips(kAutoplayLeft, kButtonRowA);
    QTest::qWait(2000);
    expected = controlsSeen(game);
    QVERIFY(!expected.isNull());
    QVERIFY(game.signal(SIGTERM));
    QVERIFY(game.waitForExit());
  }
  QTemporaryDir home;
  // Three Moons at BET 1 (230 won and ten free spins); or one losing spin on a credit of 30.
  prepare(home.path(), how == "credit" ? 30 : 5000, how == "credit" ? "2 6 1 1 1 1\n" : "16 2 21 7 7 1\n");
  RunningGame game(home.path(), {}, QStringLiteral(MURKO_TEST_BINARY), drawsOf(home.path()));
  QVERIFY(game.waitForWindow());
  game.clickTwips(kAutoplayLeft, kButtonRowA);
  if (how == "credit") {
    QVERIFY(QTest::qWaitFor([&] { return stored(home.path(), "bank") == "5"; }, 10000));
    QTest::qWait(2000);
  } else {
    QTest::qWait(3000);  // the reels have stopped; the award's pause runs to 7 or 8 seconds
    game.clickTwips(kAutoplayLeft, kButtonRowA);
    const QImage inThePause = controlsSeen(game);
    const int bet1Left = (1010 + 7) / 15, bet1Top = 20 + 45;
    QVERIFY2(inThePause.copy(bet1Left, bet1Top, 60, 40) != expected.copy(bet1Left, bet1Top, 60, 40),
             "BET 1 lit in the award's pause");
    QVERIFY2(inThePause.copy(0, 0, 300, 20) != expected.copy(0, 0, 300, 20), "the menus lit in the award's pause");
    // The series plays itself; its TAKE WIN waits for the player, then the game is as after OFF.
    QVERIFY(QTest::qWaitFor([&] { return stored(home.path(), "freespinstotal").toInt() > 0 &&
                                         stored(home.path(), "freespinsplayed") == stored(home.path(), "freespinstotal"); },
                            120000));
    QTest::qWait(2500);
    game.clickTwips(kGambleLeft, kButtonRowA);  // TAKE WIN stands where GAMBLE does
    QVERIFY(QTest::qWaitFor([&] { return stored(home.path(), "freespinstotal").toInt() == 0; }, 5000));
    QTest::qWait(1500);
  }
  const QImage seen = controlsSeen(game);
  if (!qEnvironmentVariableIsEmpty("MURKO_E2E_SHOTS")) {
    expected.save(qEnvironmentVariable("MURKO_E2E_SHOTS") + "/afteroff.png");
    seen.save(qEnvironmentVariable("MURKO_E2E_SHOTS") + "/ended-" + how + ".png");
  }
  QVERIFY2(seen == expected, "the controls differ from those after AUTOPLAY OFF");
  QVERIFY(game.signal(SIGTERM));
  QVERIFY(game.waitForExit());
}

QTEST_GUILESS_MAIN(TestAutoplayEndToEnd)
#include "test_autoplay_e2e.moc"
