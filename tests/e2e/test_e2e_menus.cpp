// Every menu command of the real binary in a real X server, driven with xdotool: the
// options dialog (sound, slot, name), the payline viewer, the pay table and the about box,
// and Options opened while Escape is held down.
// Screenshots of each window go to MURKO_E2E_SHOTS when it names a folder.
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <tuple>

#include "runninggame.h"

using namespace murko::e2e;

namespace {
// Menu captions along the bar, in pixels from the window's left edge.
constexpr int kMenuOptions = 33, kMenuPaytable = 95, kMenuAbout = 153, kMenuPaylines = 212, kMenuTop = 9;

struct Window {
  QString id;
  int x = 0, y = 0;
};

Window findWindow(RunningGame& game, const QString& title) {
  Window w;
  for (int i = 0; i < 50 && w.id.isEmpty(); ++i) {
    w.id =
        run({"search", "--all", "--onlyvisible", "--pid", QString::number(game.process.processId()), "--name", title},
            game.env)
            .section('\n', 0, 0);
    if (w.id.isEmpty()) QTest::qWait(100);
  }
  // A window is placed and laid out just after it shows: clicks wait until its place holds.
  QPoint place(-1, -1), last;
  for (int i = 0; i < 20 && place != last; ++i) {
    last = place;
    QTest::qWait(150);
    for (const QString& line : run({"getwindowgeometry", "--shell", w.id}, game.env).split('\n')) {
      if (line.startsWith("X=")) place.setX(line.mid(2).toInt());
      if (line.startsWith("Y=")) place.setY(line.mid(2).toInt());
    }
  }
  w.x = place.x();
  w.y = place.y();
  return w;
}

void clickAt(RunningGame& game, int x, int y) {
  run({"mousemove", QString::number(x), QString::number(y)}, game.env);
  run({"click", "1"}, game.env);
  QTest::qWait(300);
}

// The pointer comes to rest over a point, as a hand moving over it.
void hoverAt(RunningGame& game, QPoint at) {
  run({"mousemove", QString::number(at.x()), QString::number(at.y())}, game.env);
  run({"mousemove", QString::number(at.x() + 2), QString::number(at.y() + 1)}, game.env);
  QTest::qWait(400);
}

void menu(RunningGame& game, int left) { clickAt(game, game.x + left, game.y + kMenuTop); }

QImage screenshot(const QString& name) {
  QTemporaryDir dir;
  const QString file = dir.filePath("shot.png");
  QProcess::execute("import", {"-display", qEnvironmentVariable("MURKO_TEST_DISPLAY"), "-window", "root", file});
  QImage shot(file);
  const QString keep = qEnvironmentVariable("MURKO_E2E_SHOTS");
  if (!keep.isEmpty()) shot.save(keep + "/" + name + ".png");
  return shot;
}

// Whether a pixel of about this colour lies within a few pixels of a point.
bool colourNear(const QImage& shot, QPoint at, QColor colour) {
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) {
      const QColor c = shot.pixelColor(at + QPoint(dx, dy));
      if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
          std::abs(c.blue() - colour.blue()) < 40)
        return true;
    }
  return false;
}

QString storedIn(const QString& home, const QString& section, const QString& key) {
  QSettings ini(home + "/.config/zelto.ini", QSettings::IniFormat);
  return ini.value(section + "/" + key).toString();
}

bool shown(RunningGame& game, const QString& title) {
  return !run({"search", "--all", "--onlyvisible", "--pid", QString::number(game.process.processId()), "--name", title},
              game.env)
              .isEmpty();
}

bool gone(RunningGame& game, const QString& title) {
  for (int i = 0; i < 30 && shown(game, title); ++i) QTest::qWait(100);
  return !shown(game, title);
}
}  // namespace

class TestEndToEndMenus : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void optionsChooseSoundSlotAndName();
  void paylineViewerPayTableAndAbout();
  void escapeHeldWhileOptionsOpens_data();
  void escapeHeldWhileOptionsOpens();
  void cleanupTestCase();

 private:
  RunningGame* playerGame();

  QTemporaryDir playerHome_;
  std::unique_ptr<RunningGame> playerGame_;
};

void TestEndToEndMenus::initTestCase() {
  if (qEnvironmentVariableIsEmpty("MURKO_TEST_DISPLAY"))
    QSKIP("needs the X display that tests/with-services.sh starts");
}

void TestEndToEndMenus::optionsChooseSoundSlotAndName() {
  QTemporaryDir home;
  {
    RunningGame game(home.path());
    QVERIFY(game.waitForWindow());
    menu(game, kMenuOptions);
    const Window options = findWindow(game, "Murko Options");
    QVERIFY(!options.id.isEmpty());
    screenshot("options");
    clickAt(game, options.x + 48, options.y + 279);   // sounds(1), " ON"
    clickAt(game, options.x + 48, options.y + 91);    // machine(2)
    clickAt(game, options.x + 236, options.y + 156);  // the name box
    run({"type", "--delay", "30", "Renfield"}, game.env);
    run({"key", "Return"}, game.env);
    QTest::qWait(300);
    screenshot("options-named");
    clickAt(game, options.x + 776, options.y + 414);  // btnokplayer
    QCOMPARE(run({"search", "--all", "--onlyvisible", "--pid", QString::number(game.process.processId()), "--name",
                  "Murko Options"},
                 game.env),
             QString());
    QVERIFY(game.signal(SIGTERM));
    QVERIFY(game.waitForExit());
  }
  // Slot 2 holds the name and the sound chosen while it was current; slot 1 what it had
  // when the dialog opened (a slot left behind keeps its stored state).
  QCOMPARE(storedIn(home.path(), "player2", "currentplayer"), QString("Renfield"));
  QCOMPARE(storedIn(home.path(), "player2", "soundonoff"), QString("-1"));
  QCOMPARE(storedIn(home.path(), "player2", "machinepay"), QString("5"));
  QCOMPARE(storedIn(home.path(), "player1", "currentplayer"), QString(""));
  QCOMPARE(storedIn(home.path(), "player1", "soundonoff"), QString("0"));
  QCOMPARE(storedIn(home.path(), "player1", "reelspeed"), QString("1"));
  // The next run starts in slot 1 again, and its dialog names slot 2.
  RunningGame again(home.path());
  QVERIFY(again.waitForWindow());
  const QString title = run({"getwindowname", again.window}, again.env);
  // Slot 1 has no name; the caption's trailing blanks are trimmed with xdotool's output.
  QCOMPARE(title, QString("Current Player"));
  menu(again, kMenuOptions);
  QVERIFY(!findWindow(again, "Murko Options").id.isEmpty());
  screenshot("options-restarted");
  QVERIFY(again.signal(SIGTERM));
  QVERIFY(again.waitForExit());
  QCOMPARE(storedIn(home.path(), "player2", "currentplayer"), QString("Renfield"));
}

void TestEndToEndMenus::paylineViewerPayTableAndAbout() {
  QTemporaryDir home;
  RunningGame game(home.path());
  QVERIFY(game.waitForWindow());
  const int surfaceTop = game.y + game.height - (8340 + 7) / 15;
  const auto twips = [&](int left, int top) { return QPoint(game.x + (left + 7) / 15, surfaceTop + (top + 7) / 15); };

  menu(game, kMenuPaylines);
  // Marker 4 (left column, 720 twips down): the V in purple.
  const QPoint marker4 = twips(130 + 390, 720 + 200);
  hoverAt(game, marker4);
  QImage shot = screenshot("viewer-marker4");
  QVERIFY(colourNear(shot, twips((6000 + 870) / 2, (5750 + 870) / 2), QColor(0xC0, 0x00, 0xC0)));
  QVERIFY(colourNear(shot, twips((6000 + 11160) / 2, (5750 + 870) / 2), QColor(0xC0, 0x00, 0xC0)));
  // Marker 2 (left column, 1680 twips down): the top row in green; the V is gone.
  const QPoint marker2 = twips(130 + 390, 1680 + 200);
  hoverAt(game, marker2);
  shot = screenshot("viewer-marker2");
  QVERIFY(colourNear(shot, twips(3000, 1920), QColor(0x00, 0xFF, 0x00)));
  QVERIFY(!colourNear(shot, twips((6000 + 11160) / 2, (5750 + 870) / 2), QColor(0xC0, 0x00, 0xC0)));
  clickAt(game, twips(6100, 7620 + 300).x(), twips(6100, 7620 + 300).y());  // Btnreturn2game
  screenshot("viewer-left");

  // Each information window opens from its menu command and closes from the keyboard.
  for (const auto& [left, title, key] :
       {std::tuple{kMenuPaytable, "Murko Pay Table", "Escape"}, std::tuple{kMenuAbout, "About Murko", "Return"}}) {
    menu(game, left);
    const Window window = findWindow(game, title);
    QVERIFY2(!window.id.isEmpty(), title);
    screenshot(QString(title).replace(' ', '-').toLower());
    run({"windowfocus", "--sync", window.id}, game.env);
    run({"key", key}, game.env);
    QTest::qWait(300);
  }
  const QString open = run({"search", "--all", "--onlyvisible", "--pid", QString::number(game.process.processId()),
                            "--name", "Murko Pay Table|About Murko"},
                           game.env);
  QCOMPARE(open, QString());
  // The game is back: a coin is taken.
  game.clickTwips(6120, 6960);
  QVERIFY(game.signal(SIGTERM));
  QVERIFY(game.waitForExit());
  QCOMPARE(storedIn(home.path(), "player1", "bank"), QString("20"));
}

// One game with a player of twenty games stored, shared by the cases; started again only
// after one of them ended it.
RunningGame* TestEndToEndMenus::playerGame() {
  if (playerGame_ && playerGame_->process.state() == QProcess::Running) return playerGame_.get();
  playerGame_.reset();
  if (!QFile::exists(playerHome_.filePath(".config/zelto.ini"))) {
    QDir().mkpath(playerHome_.filePath(".config"));
    QFile ini(playerHome_.filePath(".config/zelto.ini"));
    if (!ini.open(QIODevice::WriteOnly)) return nullptr;
    ini.write(
        "[player1]\ncurrentplayer=Mina\ngames=20\nwager=500\ntotal=430\namountinvested=1000\nbank=930\n"
        "machinepay=5\nreelspeed=1\nwinroll=1\nsoundonoff=0\nhowmanyspins=0\n");
  }
  playerGame_ = std::make_unique<RunningGame>(playerHome_.path());
  return playerGame_->waitForWindow() ? playerGame_.get() : nullptr;
}

void TestEndToEndMenus::escapeHeldWhileOptionsOpens_data() {
  QTest::addColumn<bool>("fromHistory");
  QTest::newRow("over the game") << false;
  QTest::newRow("History closed by it") << true;
}

// Escape held down, repeating, while the Options menu is clicked: the dialog may close at
// once, but the game runs on, and Options then opens and closes as ever.
void TestEndToEndMenus::escapeHeldWhileOptionsOpens() {
  QFETCH(bool, fromHistory);
  RunningGame* game = playerGame();
  QVERIFY(game);
  QString target = game->window;
  if (fromHistory) {
    game->key("alt+h");
    target = findWindow(*game, "^History$").id;
    QVERIFY(!target.isEmpty());
  }
  // A keyboard that repeats fast: a repeat then falls into any moment the dialog's opening leaves open.
  const QString display = game->env.value("DISPLAY");
  QCOMPARE(QProcess::execute("xset", {"-display", display, "r", "rate", "150", "100"}), 0);
  run({"windowfocus", "--sync", target}, game->env);
  run({"keydown", "Escape"}, game->env);
  // A key left down, or the fast repeat, would go on into every test after this one.
  const auto releaseEscape = [game, display] {
    run({"keyup", "Escape"}, game->env);
    QProcess::execute("xset", {"-display", display, "r", "rate"});
  };
  auto release = qScopeGuard(releaseEscape);
  if (fromHistory) QVERIFY(gone(*game, "^History$"));
  QTest::qWait(300);  // past the keyboard's repeat delay
  menu(*game, kMenuOptions);
  QTest::qWait(500);
  release.dismiss();
  releaseEscape();
  QTest::qWait(300);
  if (game->process.state() != QProcess::Running) {
    game->waitForExit();
    QFAIL(game->process.exitStatus() == QProcess::CrashExit
              ? "the game crashed while Options opened"
              : qPrintable(QStringLiteral("the game ended (%1) while Options opened").arg(game->process.exitCode())));
  }

  // Should no repeat have reached the dialog, it is still up: closed the usual way.
  if (shown(*game, "Murko Options")) {
    run({"windowfocus", "--sync", findWindow(*game, "Murko Options").id}, game->env);
    run({"key", "Escape"}, game->env);
    QVERIFY(gone(*game, "Murko Options"));
  }
  menu(*game, kMenuOptions);
  const Window options = findWindow(*game, "Murko Options");
  QVERIFY(!options.id.isEmpty());
  clickAt(*game, options.x + 776, options.y + 414);  // btnokplayer
  QVERIFY(gone(*game, "Murko Options"));
  QVERIFY(game->process.state() == QProcess::Running);
  QCOMPARE(storedIn(playerHome_.path(), "player1", "games"), QString("20"));
  QCOMPARE(storedIn(playerHome_.path(), "player1", "currentplayer"), QString("Mina"));
}

void TestEndToEndMenus::cleanupTestCase() {
  if (!playerGame_ || playerGame_->process.state() != QProcess::Running) return;
  QVERIFY(playerGame_->signal(SIGTERM));
  QVERIFY(playerGame_->waitForExit());
}

QTEST_MAIN(TestEndToEndMenus)
#include "test_e2e_menus.moc"
