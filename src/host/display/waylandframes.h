#pragma once
// The game paints with the CPU alone. On Wayland, Qt 6.4 still loads EGL and a GL driver for
// its first window (some 55 MB resident, most of it LLVM) only to ask whether it may draw that
// window's frame itself. QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none keeps them unloaded, but
// then Qt 6.4 draws no frame at all: no title bar, no close button. So the variable is set
// only where the compositor draws the frames itself and Qt would draw none anyway.

namespace murko {

enum class WaylandFrames {
  None,          // no Wayland compositor to ask (an X11 session, or the answer never came)
  ByClient,      // the compositor leaves the frames to Qt (weston, GNOME)
  ByCompositor,  // server-side frames (KWin, sway and most wlroots compositors by default)
};

// Asks the compositor of $WAYLAND_DISPLAY who would draw the frame of the game's window: with a
// toplevel of the game's app id that gets no buffer, so it never shows. One round trip.
WaylandFrames waylandFrames();

// Before the QApplication: sets QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none when the user has not
// set it, the platform may be Wayland and its compositor draws the frames; then also hides the
// two warnings Qt prints about it. True when it set the variable.
bool leaveOpenGLUnloaded();

}  // namespace murko
