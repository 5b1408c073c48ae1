#include "app/commandline.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <vector>

#include <murkoversion.h>  // generated from project()

namespace murko {

std::optional<int> handleCommandLine(int argc, char* argv[]) {
  if (argc <= 1) return std::nullopt;  // the usual start costs nothing
  // A copy of the arguments with the offscreen platform last, so it wins over any -platform given:
  // the game's own QApplication later reads the untouched originals.
  std::vector<char*> args(argv, argv + argc);
  char platformOption[] = "-platform";
  char offscreen[] = "offscreen";
  args.push_back(platformOption);
  args.push_back(offscreen);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  QApplication app(count, args.data());  // takes Qt's own options (-style, -geometry, ...) out
  QApplication::setApplicationName(QStringLiteral("murko"));
  QApplication::setApplicationVersion(QStringLiteral(MURKO_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("A haunted five-reel video slot machine: 25 paylines, free spins and a card gamble.\n"
                     "Played with the mouse and the space bar; players are kept in ~/.config/zelto.ini."));
  parser.addHelpOption();
  parser.addVersionOption();
  if (!parser.parse(QApplication::arguments())) {
    std::fprintf(stderr, "murko: %s\nTry 'murko --help' for more information.\n", qPrintable(parser.errorText()));
    return 2;
  }
  if (!parser.positionalArguments().isEmpty()) {
    std::fprintf(stderr, "murko: unexpected argument '%s'\nTry 'murko --help' for more information.\n",
                 qPrintable(parser.positionalArguments().first()));
    return 2;
  }
  parser.process(app);  // --help, --help-all and --version print and exit here
  return std::nullopt;
}

}  // namespace murko
