#include "host/windowmanager.h"

#include <QGuiApplication>

// Xlib's macros (Bool, Status, None, ...) collide with Qt's names: X comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace murko {

namespace {

int ignoreXError(Display*, XErrorEvent*) { return 0; }

// The window a window property names, or 0. A check window whose manager died is gone: asking
// it brings an error that must not end the program, and the answer is 0.
Window windowNamedBy(Display* display, Window window, Atom property) {
  const auto previous = XSetErrorHandler(ignoreXError);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window named = 0;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
          Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data)
    named = *reinterpret_cast<Window*>(data);
  if (data) XFree(data);
  XSetErrorHandler(previous);
  return named;
}

}  // namespace

bool windowManagerKeepsState() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return false;
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return true;
#if QT_CONFIG(xcb)
  if (auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>()) {
    Display* display = x11->display();
    if (!display) return false;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Window named = windowNamedBy(display, DefaultRootWindow(display), check);
    // A manager that died leaves the root's property behind: its window no longer names itself.
    return named != 0 && windowNamedBy(display, named, check) == named;
  }
#endif
  return false;
}

}  // namespace murko
