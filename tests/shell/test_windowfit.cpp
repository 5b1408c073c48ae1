// Every window the game opens fits a screen of 800x600, frame and all: on an Xvfb of that size
// with a real window manager (openbox) framing the windows, as a desktop at that size would.
// The test runs itself again on that display; Options and the pay table are kept as pictures.
#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include "qtry.h"

#include <optional>

#include "gamefixture.h"
#include "host/realhost.h"
#include "history/history.h"
#include "history/recallwindow.h"
#include "lines/paylineviewer.h"
#include "screen/aboutmurko.h"
#include "screen/autoplaysettings.h"
#include "screen/cabinetlook.h"
#include "screen/fittedwindow.h"
#include "screen/frmmurkooptions.h"
#include "screen/murkopays.h"
#include "shell/autoplayoptions.h"
#include "shell/infoscreens.h"
#include "shell/options.h"
#include "shell/startup.h"
#include "xserver.h"

using namespace murko;

namespace {

QString text(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The frame the window manager put around a window, as it tells it on the window
// (_NET_FRAME_EXTENTS); none before it has framed it.
std::optional<QMargins> frameExtents(const QWidget& window) {
  QProcess xprop;
  xprop.start("xprop", {"-id", QString::number(window.winId()), "_NET_FRAME_EXTENTS"});
  xprop.waitForFinished(5000);
  const QString answer = QString::fromUtf8(xprop.readAllStandardOutput()).section('=', 1);
  const QStringList parts = answer.split(',');
  if (parts.size() != 4) return std::nullopt;
  return QMargins(parts[0].trimmed().toInt(), parts[2].trimmed().toInt(), parts[1].trimmed().toInt(),
                  parts[3].trimmed().toInt());
}

// The window on the screen, once the window manager has framed it: its frame and the
// screen's usable area.
struct Placed {
  QRect frame, area;
};
std::optional<Placed> placed(QWidget& window) {
  if (!QTest::qWaitForWindowExposed(&window)) return std::nullopt;
  for (int waited = 0; !frameExtents(window) && waited < 5000; waited += 50) QTest::qWait(50);
  QTest::qWait(200);  // a place the game corrects once the frame is known
  const std::optional<QMargins> frame = frameExtents(window);
  if (!frame) return std::nullopt;
  return Placed{window.geometry().marginsAdded(*frame), window.screen()->availableGeometry()};
}

// The game's own message box, through the real host, measured while it is open.
std::optional<Placed> messageBoxPlace(GameFixture& f, const QString& message, MessageButtons buttons) {
  RealHost real(f.store, nullptr);
  real.setWindow(&f.screen());
  std::optional<Placed> place;
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    poll.stop();
    place = placed(*box);
    box->done(QMessageBox::No);
  });
  poll.start();
  static_cast<Host&>(real).messageBox(message, Game::messageTitle(), MessageIcon::Critical, buttons, MessageAnswer::No);
  for (int waited = 0; poll.isActive() && waited < 10'000; waited += 50) QTest::qWait(50);
  return place;
}

}  // namespace

class TestWindowFit : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void fitsTheScreen_data();
  void fitsTheScreen();
};

void TestWindowFit::initTestCase() {
  QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 600));
  MemorySettingsStore store;
  QVERIFY(RealHost(store, nullptr).windowManagerKeepsState());
}

void TestWindowFit::fitsTheScreen_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<bool>("picture");
  QTest::newRow("the game, nothing stored") << "game" << false;
  QTest::newRow("the game, left larger on a larger screen") << "game stored" << false;
  QTest::newRow("Options") << "options" << true;
  QTest::newRow("the pay table") << "paytable" << true;
  QTest::newRow("about") << "about" << false;
  QTest::newRow("PayLines") << "paylines" << false;
  QTest::newRow("History") << "history" << false;
  QTest::newRow("autoplay settings, AUTOPLAY ON's right click") << "autoplay" << false;
  QTest::newRow("autoplay settings over Options") << "autoplay over options" << false;
  QTest::newRow("a message box") << "message" << false;
  QTest::newRow("a message box with a long path") << "message path" << false;
}

void TestWindowFit::fitsTheScreen() {
  QFETCH(QString, window);
  QFETCH(bool, picture);
  GameFixture f;
  f.host.screen = f.host.userMode = QSize(800, 600);
  f.host.windowManager = true;
  f.store.writeSection("zelto", "player1", {{"currentplayer", "Vlad"}, {"bank", "1000"}});
  if (window == "game stored")
    f.store.writeSection("zizuzazir", "window",
                         {{"left", "0"}, {"top", "0"}, {"width", "900"}, {"height", "640"}, {"maximized", "0"}});
  QVERIFY(f.game->shell->Form_Load());
  // On the screen, framed, before the player can open anything.
  QVERIFY(placed(f.screen()));
  QWidget* content = &f.screen();
  if (window == "options") content = (f.game->options->mnuplayer_Click(), f.game->options->dialog());
  if (window == "paytable") content = (f.game->info->mnuptble_Click(), f.game->info->payTable());
  if (window == "about") content = (f.game->info->mnuabout_Click(), f.game->info->about());
  if (window == "paylines") f.game->viewer->Mnupaylines_Click();
  if (window == "history") {
    f.queueSpin(1, 1, 1, 1, 1);  // a game to recall: 40 credits, two scatters and a King line
    f.pressPlay(1);
    f.run(10'000);
    content = (f.game->history->mnuhistory_Click(), f.game->history->window());
  }
  if (window == "autoplay") {
    emit f.screen().controls().autoplayon()->customContextMenuRequested({5, 5});
    content = f.game->autoplayOptions->dialog();
  }
  if (window == "autoplay over options") {
    f.game->options->mnuplayer_Click();
    QVERIFY(f.game->options->dialog());
    QVERIFY(placed(windowOnScreen(*f.game->options->dialog())));
    // Pressed with the mouse through the scale, where the button is drawn.
    FrmMurkoOptions& d = *f.game->options->dialog();
    auto* fitted = qobject_cast<FittedWindow*>(&windowOnScreen(d));
    QVERIFY(fitted);
    const QPointF button(d.cmdautoplay->mapTo(&d, d.cmdautoplay->rect().center()));
    QTest::mouseClick(fitted->viewport(), Qt::LeftButton, {}, fitted->mapFromScene(button));
    content = f.game->autoplayOptions->dialog();
  }
  QVERIFY(content);

  std::optional<Placed> place;
  QWidget& shown = windowOnScreen(*content);
  if (window.startsWith("message")) {
    place = window == "message"
                ? messageBoxPlace(f, "Are you sure you want to Delete Current Player's Details ?", MessageButtons::YesNo)
                : messageBoxPlace(f,
                                  "The game history could not be written. It was kept as\n/home/a-player-with-a-long-"
                                  "name/.local/share/murko/history.sqlite.unreadable-2031-12-31T23:59:59\nand a new "
                                  "history has been started.",
                                  MessageButtons::Ok);
  } else {
    place = placed(shown);
  }
  QVERIFY2(place, "the window manager never framed the window");
  QVERIFY2(place->area.contains(place->frame), qPrintable(text(place->frame) + " outside " + text(place->area)));
  // Shown whole: a window scaled to fit shows every pixel of its own, none cut off.
  if (auto* fitted = qobject_cast<FittedWindow*>(&shown)) {
    QCOMPARE(fitted->content(), content);
    QVERIFY(content->graphicsProxyWidget());
    const QRect drawn = fitted->mapFromScene(content->graphicsProxyWidget()->sceneBoundingRect()).boundingRect();
    QVERIFY2(fitted->rect().adjusted(-1, -1, 1, 1).contains(drawn), qPrintable(text(drawn)));
  }
  if (picture) QVERIFY(shown.grab().save(QDir::current().filePath("fit-800x600-" + window + ".png")));
  if (window == "options") {  // a name typed, as keys reach the name box through the scale
    shown.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&shown));
    QTest::keyClicks(&shown, "Igor");
    QTest::keyClick(&shown, Qt::Key_Return);
    QCOMPARE(f.m.currentplayer(), std::string("Igor"));
  }
  if (content != &f.screen()) {
    shown.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&shown));
    QTest::keyClick(&shown, Qt::Key_Escape);  // closes every window of the cabinet
    QTRY_VERIFY(!shown.isVisible());
    if (f.game->options->dialog()) windowOnScreen(*f.game->options->dialog()).close();
    QTRY_VERIFY(f.screen().isEnabled());
  }
}

// Runs itself again on an Xvfb of 800x600 with openbox, started here and stopped at the end.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("MURKO_FIT_DISPLAY")) {
    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    XServer server("openbox", work.path(), "800x600");
    const QString display = server.waitForDisplay();
    if (!display.startsWith(':')) {
      qCritical("no Xvfb with openbox could start: %s", qPrintable(display));
      return 1;
    }
    QProcess self;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MURKO_FIT_DISPLAY", display);
    env.insert("DISPLAY", display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    self.setProcessEnvironment(env);
    self.setProcessChannelMode(QProcess::ForwardedChannels);
    self.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    if (!self.waitForFinished(-1) || self.exitStatus() != QProcess::NormalExit) return 1;
    return self.exitCode();
  }
  QApplication app(argc, argv);
  TestWindowFit test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "test_windowfit.moc"
