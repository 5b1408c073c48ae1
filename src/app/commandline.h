#pragma once
// The game's command line: --help, --help-all (with Qt's own options), --version; anything else is
// refused before the game starts.
#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

namespace murko {

// What the arguments ask for, read once and acted on by handleCommandLine.
struct CommandLineRequest {
  enum Action { Start, Show, Refuse };
  Action action = Start;
  QString error;  // for Refuse: the first line of what is printed
};

// The game's options on `parser`, then the arguments (the program's name first) read with it:
// Show for --help, --help-all and --version, which the parser itself prints.
CommandLineRequest readCommandLine(QCommandLineParser& parser, const QStringList& arguments);

// Reads the arguments before the game's QApplication exists, on a display-less QApplication of its
// own, so `murko --help` works with no display. Prints and exits for --help and --version; returns
// the exit status 2 after a clear error for an unknown option or argument; nothing when the game may start.
std::optional<int> handleCommandLine(int argc, char* argv[]);

}  // namespace murko
