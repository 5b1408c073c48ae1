#include "app/commandline.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <vector>

#include <murkoversion.h>  // generated from project()

namespace murko {

CommandLineRequest readCommandLine(QCommandLineParser& parser, const QStringList& arguments) {
  parser.setApplicationDescription(
      QStringLiteral("A haunted five-reel video slot machine: 25 paylines, free spins and a card gamble.\n"
                     "Played with the mouse and the space bar; players are kept in ~/.config/zelto.ini."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  if (!parser.parse(arguments)) return {CommandLineRequest::Refuse, parser.errorText()};
  if (!parser.positionalArguments().isEmpty())
    return {CommandLineRequest::Refuse,
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first())};
  // --help-all comes with the help option, under a name of its own.
  if (parser.isSet(help) || parser.isSet(version) || parser.isSet(QStringLiteral("help-all")))
    return {CommandLineRequest::Show, {}};
  return {};
}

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
  const CommandLineRequest request = readCommandLine(parser, QApplication::arguments());
  if (request.action == CommandLineRequest::Refuse) {
    std::fprintf(stderr, "murko: %s\nTry 'murko --help' for more information.\n", qPrintable(request.error));
    return 2;
  }
  if (request.action == CommandLineRequest::Show) parser.process(app);  // prints and exits
  return std::nullopt;
}

}  // namespace murko
