#include "host/display/displaymode.h"

#include <QGuiApplication>
#include <QScreen>

// Xlib's macros (Bool, Status, None, ...) collide with Qt's names: X comes last.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace murko {

namespace {

QGuiApplication* guiApp() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()); }

// A size the server dropped a moment ago must not end the program with an X error.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// The server's list of sizes and its current choice, fetched afresh for every use.
class ScreenConfig {
 public:
  explicit ScreenConfig(Display* display) : config_(XRRGetScreenInfo(display, DefaultRootWindow(display))) {}
  ~ScreenConfig() {
    if (config_) XRRFreeScreenConfigInfo(config_);
  }
  ScreenConfig(const ScreenConfig&) = delete;
  ScreenConfig& operator=(const ScreenConfig&) = delete;

  XRRScreenConfiguration* get() const { return config_; }

  // The index of a size in the server's list, or -1.
  int indexOf(const QSize& size) const {
    int count = 0;
    const XRRScreenSize* sizes = XRRConfigSizes(config_, &count);
    for (int i = 0; i < count; ++i)
      if (sizes[i].width == size.width() && sizes[i].height == size.height()) return i;
    return -1;
  }

  bool offersRate(int index, short rate) const {
    int count = 0;
    const short* rates = XRRConfigRates(config_, index, &count);
    for (int i = 0; i < count; ++i)
      if (rates[i] == rate) return true;
    return false;
  }

 private:
  XRRScreenConfiguration* config_;
};

// Xwayland announces itself with an extension of its name from version 23.1 on; the older
// ones (Debian 12 has 22.1) only by the names of their RandR outputs, "XWAYLAND0" and on.
bool isXwayland(Display* display) {
  int opcode = 0;
  int eventBase = 0;
  int errorBase = 0;
  if (XQueryExtension(display, "XWAYLAND", &opcode, &eventBase, &errorBase)) return true;
  int major = 0;
  int minor = 0;
  if (!XRRQueryVersion(display, &major, &minor) || (major == 1 && minor < 2)) return false;
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
  if (!resources) return false;
  bool found = false;
  for (int i = 0; i < resources->noutput && !found; ++i) {
    if (XRROutputInfo* output = XRRGetOutputInfo(display, resources, resources->outputs[i])) {
      found = QByteArray(output->name, output->nameLen).startsWith("XWAYLAND");
      XRRFreeOutputInfo(output);
    }
  }
  XRRFreeScreenResources(resources);
  return found;
}

}  // namespace

DisplayMode::DisplayMode() {
  if (QGuiApplication* app = guiApp()) {
#if QT_CONFIG(xcb)
    if (auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>()) display_ = x11->display();
#endif
  } else {
    display_ = XOpenDisplay(nullptr);
    ownsDisplay_ = display_ != nullptr;
  }
  int eventBase = 0;
  int errorBase = 0;
  randr_ = display_ && XRRQueryExtension(display_, &eventBase, &errorBase);
}

DisplayMode::~DisplayMode() {
  if (ownsDisplay_) XCloseDisplay(display_);
}

std::optional<DisplayMode::Mode> DisplayMode::currentMode() const {
  if (!randr_) return std::nullopt;
  const ScreenConfig config(display_);
  if (!config.get()) return std::nullopt;
  int count = 0;
  const XRRScreenSize* sizes = XRRConfigSizes(config.get(), &count);
  Rotation rotation = 0;
  const SizeID current = XRRConfigCurrentConfiguration(config.get(), &rotation);
  if (current >= count) return std::nullopt;
  return Mode{QSize(sizes[current].width, sizes[current].height), rotation, XRRConfigCurrentRate(config.get())};
}

bool DisplayMode::setMode(const Mode& mode) {
  const ScreenConfig config(display_);
  if (!config.get()) return false;
  const int index = config.indexOf(mode.size);
  if (index < 0) return false;
  const auto size = static_cast<SizeID>(index);
  const Window root = DefaultRootWindow(display_);
  const XErrorHandler previous = XSetErrorHandler(ignoreXError);
  const Status status =
      mode.rate != 0 && config.offersRate(index, mode.rate)
          ? XRRSetScreenConfigAndRate(display_, config.get(), root, size, mode.rotation, mode.rate, CurrentTime)
          : XRRSetScreenConfig(display_, config.get(), root, size, mode.rotation, CurrentTime);
  XSync(display_, False);
  XSetErrorHandler(previous);
  return status == RRSetConfigSuccess;
}

bool DisplayMode::onXwayland() const {
  if (!xwayland_) xwayland_ = randr_ && isXwayland(display_);
  return *xwayland_;
}

bool DisplayMode::ChangeScreenSize(int width, int height) {
  if (onXwayland()) return false;
  const std::optional<Mode> now = currentMode();
  if (!now) return false;
  // Rate 0 lets the server pick the new size's refresh rate.
  if (!setMode({QSize(width, height), now->rotation, 0})) return false;
  if (!userMode_) userMode_ = now;
  return true;
}

bool DisplayMode::RestoreScreenSize() {
  if (!userMode_ || !setMode(*userMode_)) return false;
  userMode_.reset();
  return true;
}

bool DisplayMode::ReturnToScreenSize(QSize size) {
  if (onXwayland()) return false;
  const std::optional<Mode> now = currentMode();
  if (!now || !setMode({size, now->rotation, 0})) return false;
  userMode_.reset();
  return true;
}

bool DisplayMode::canChange() const {
  if (!randr_ || onXwayland()) return false;
  const ScreenConfig config(display_);
  int count = 0;
  if (config.get()) XRRConfigSizes(config.get(), &count);
  return count > 1;
}

QSize DisplayMode::currentScreenSize() const {
  if (const std::optional<Mode> mode = currentMode())
    return mode->rotation & (RR_Rotate_90 | RR_Rotate_270) ? mode->size.transposed() : mode->size;
  if (display_)
    return QSize(DisplayWidth(display_, DefaultScreen(display_)), DisplayHeight(display_, DefaultScreen(display_)));
  if (const QGuiApplication* app = guiApp(); app && app->primaryScreen()) return app->primaryScreen()->size();
  return {};
}

}  // namespace murko
