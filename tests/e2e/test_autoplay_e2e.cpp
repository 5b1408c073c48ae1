// Autoplay in the real game on a real X server: switched on (the one-time notice answered),
// spinning by itself, switched off; the notice flag is stored and not shown again.
#include <QtTest>

#include <QSettings>
#include <QTemporaryDir>

#include "runninggame.h"

using namespace murko::e2e;

namespace {
constexpr int kNoteLeft = 7120, kAutoplayLeft = 9640, kButtonRowA = 6960;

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
}  // namespace

class TestAutoplayEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void onThenOff();
};

void TestAutoplayEndToEnd::initTestCase() {
  if (qEnvironmentVariableIsEmpty("MURKO_TEST_DISPLAY"))
    QSKIP("needs the X display that tests/with-services.sh starts");
}

void TestAutoplayEndToEnd::onThenOff() {
  QTemporaryDir home;
  {
    RunningGame game(home.path());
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
    QTest::qWait(1000);                           // a spin that was running ends
    const int stopped = games(home.path());
    QTest::qWait(3000);
    QCOMPARE(games(home.path()), stopped);
    QCOMPARE(noticeFlag(home.path()), QString("-1"));
    QVERIFY(game.signal(SIGTERM));
    QVERIFY(game.waitForExit());
  }
  const int bank = stored(home.path(), "bank").toInt();
  QCOMPARE(bank, 5000 - stored(home.path(), "wager").toInt() + stored(home.path(), "total").toInt());
  {
    // The next run goes straight to the spins: a notice would hold the first spin until answered.
    RunningGame game(home.path());
    QVERIFY(game.waitForWindow());
    const int before = games(home.path());
    game.clickTwips(kAutoplayLeft, kButtonRowA);
    QVERIFY(QTest::qWaitFor([&] { return games(home.path()) > before; }, 10000));
    game.clickTwips(kAutoplayLeft, kButtonRowA);
    QVERIFY(game.signal(SIGTERM));
    QVERIFY(game.waitForExit());
  }
}

QTEST_GUILESS_MAIN(TestAutoplayEndToEnd)
#include "test_autoplay_e2e.moc"
