// murko: a haunted five-reel video slot machine.
#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QSocketNotifier>

#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <sys/socket.h>
#include <unistd.h>
#include <csignal>
#include <thread>

#include "app/commandline.h"
#include "app/house.h"
#include "art/builtinpictures.h"
#include "art/picturecache.h"
#include "art/pictures.h"
#include "core/machine.h"
#include "core/random.h"
#include "game/notices.h"
#include "game/players.h"
#include "host/display/displaymode.h"
#include "host/display/waylandframes.h"
#include "host/language.h"
#include "host/quietstart.h"
#include "host/realhost.h"
#include "host/settings/store.h"
#include "host/settings/storelock.h"
#include "screen/accessibility.h"
#include "screen/cabinetlook.h"
#include "screen/murkoscreen.h"
#include "shell/startup.h"

#ifdef MURKO_TEST_SEAM
#include "seam/latencyprobe.h"
#include "seam/outcomeseam.h"
#include "seam/remotecontrol.h"
#endif

namespace {
// SIGTERM, SIGHUP and SIGINT end the game through its own shutdown, from the event loop.
int signalPipe[2] = {-1, -1};

void onSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

void catchTerminationSignals(const std::function<void()>& shutdown) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, [shutdown] {
    char byte;
    [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
    shutdown();
  });
  struct sigaction action = {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) sigaction(sig, &action, nullptr);
}

// A second start asked for the game: the window in use (a dialog or the game screen) comes up.
void bringToFront(QWidget* screen) {
  QWidget* window = QApplication::activeModalWidget();
  if (!window && screen->isVisible()) window = screen;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (!window && top->isVisible()) window = top;
  if (!window) return;
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->raise();
  window->activateWindow();
}
}  // namespace

int main(int argc, char* argv[]) {
  murko::preferUtf8Locale();
  murko::ignoreRelativeXdgFolders();
  murko::quietFallbackRuntimeFolder();
  if (const auto status = murko::handleCommandLine(argc, argv)) return *status;
  // Qt reads it with the first window; set before any other thread runs, as setenv is not
  // safe beside another thread's getenv.
  murko::leaveOpenGLUnloaded();
  // Reading the font configuration takes milliseconds the cabinet's first lettering would wait
  // for: read beside Qt's own start, it is there when the cabinet is built.
  std::thread fontConfiguration([] { FcInit(); });
  QApplication app(argc, argv);
  murko::removeFallbackRuntimeFolder();
  QApplication::setApplicationName("murko");
  // No display name: Qt would append it to every window title, and the game's titles are exact.
  QApplication::setDesktopFileName("murko");
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setStyle(new murko::CabinetStyle);
  // Qt lists the system's fonts when the cabinet first measures a text (the menu bar, as the
  // cabinet is laid out); listed beside the cabinet's making instead. Declared after the
  // application, it is joined before the application goes.
  std::jthread fontDatabase([] { QFontDatabase::families(); });
  // Before the first window: a screen reader's first look finds the cabinet's own interfaces.
  murko::installAccessibility();

  murko::IniSettingsStore store;
  // Before the first window or notice; English, the source language, loads nothing.
  murko::installLanguage(murko::startLanguage(store));
  murko::StoreLock storeLock(murko::IniSettingsStore::fileName(murko::kPlayerApp));
  const auto lock = storeLock.acquire();
  fontConfiguration.join();
  if (lock == murko::StoreLock::Outcome::HeldElsewhere) {
    if (!storeLock.askRunningGameToFront())
      QMessageBox::information(nullptr, murko::Game::messageTitle(),
                               QCoreApplication::translate("murko::Notices", "The game is already running."));
    return 0;
  }
  if (lock == murko::StoreLock::Outcome::Unavailable) {
    // Nothing of the game exists yet: a loop of its own waits for the answer, then ends.
    bool play = false;
    murko::askPlayWithoutLock([&play](bool yes) {
      play = yes;
      QCoreApplication::exit(0);
    });
    app.exec();
    if (!play) return 0;
  }
  murko::DisplayMode display;
  murko::RealHost host(store, &display);
#ifdef MURKO_TEST_SEAM
  murko::RandomSource& rng = murko::seam::outcomes();
#else
  murko::GameRandom rng;
#endif
  murko::Machine machine;
#ifdef MURKO_TEST_SEAM
  murko::seam::watchFreeSpins(machine);
#endif
  // The pictures at one device pixel to the pixel come built in; other ratios and sizes are
  // rendered once and read back from the user's cache folder on every start after.
  murko::art::BuiltInPictures::install(murko::art::builtPictureBlock());
  murko::art::PictureCache::install(std::make_unique<murko::art::PictureCache>(murko::art::PictureCache::userFolder()));
  const murko::art::Pictures art(app.devicePixelRatio());
  // Rendering leaves megabytes of freed heap behind; give them back once it is over.
  art.whenRendered([] { ::malloc_trim(0); });
  murko::House house(machine, host, rng, art);
  host.setWindow(house.screen);

  storeLock.answerSecondStarts([&house] { bringToFront(house.screen); });

  const auto shutdown = [&house] { house.shell->Form_QueryUnload(); };
  catchTerminationSignals(shutdown);
  QObject::connect(&app, &QGuiApplication::commitDataRequest, shutdown);
  QObject::connect(&app, &QCoreApplication::aboutToQuit, shutdown);

  // A start that ends at once still runs the loop: the notice that says why is answered there,
  // and the end it asked for comes from it.
  if (!house.shell->Form_Load()) return app.exec();
  // The icon's pixels go to the window system after the first frame, not before it; every
  // window takes it from the application.
  QApplication::setWindowIcon(art.icon());
#ifdef MURKO_TEST_SEAM
  murko::seam::startLatencyProbe();
  murko::seam::startRemoteControl(*house.screen);
#endif
  return app.exec();
}
