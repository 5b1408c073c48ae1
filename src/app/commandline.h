#pragma once
// The game's command line: --help, --help-all (with Qt's own options), --version; anything else is
// refused before the game starts.
#include <optional>

namespace murko {

// Reads the arguments before the game's QApplication exists, on a display-less QApplication of its
// own, so `murko --help` works with no display. Prints and exits for --help and --version; returns
// the exit status 2 after a clear error for an unknown option or argument; nothing when the game may start.
std::optional<int> handleCommandLine(int argc, char* argv[]);

}  // namespace murko
