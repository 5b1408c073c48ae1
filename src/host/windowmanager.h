#pragma once
// Whether a window manager keeps the game window's state: what it reports as maximized or
// restored is then the player's own choice, made with the window manager's buttons.
namespace murko {

// True under Wayland (the compositor always keeps it) and under X11 while an EWMH window
// manager runs (the root window's _NET_SUPPORTING_WM_CHECK names a live window that names
// itself); false on a bare X server and on the offscreen platform.
bool windowManagerKeepsState();

}  // namespace murko
