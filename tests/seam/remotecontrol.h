#pragma once
// The remote control of the test build `murko-test`, for displays that no input tool reaches
// (a headless Wayland compositor has no seat to click with): with MURKO_TEST_CONTROL naming a
// socket path, the game listens there for one command a line and answers each with a line.
//   click L T   a left click at the point (L, T) of the cabinet, in twips, given to the game
//               window as the mouse gives it: "ok", or "hidden" while the window is not shown
//   frame       the frame Qt draws around the game window, "left top right bottom" in pixels
//               (all 0 where the compositor draws it, or nobody does)
//   maximize    asks for the window maximized, as the maximize button of Qt's frame does: "ok"
//   state       the window's state as the display server last gave it: "maximized",
//               "fullscreen" or "normal"
// The installed `murko` is built without this file and has no such switch.
namespace murko {
class MurkoScreen;
}

namespace murko::seam {

// Starts listening when MURKO_TEST_CONTROL is set; called once the game window is up.
void startRemoteControl(MurkoScreen& screen);

}  // namespace murko::seam
