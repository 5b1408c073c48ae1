// The command line, split at NUL bytes into the arguments after the program's name, read as the
// game reads it once Qt has taken its own options out. What must hold: the game starts only when
// no argument is left; it shows its help or version only when nothing but --help, --help-all and
// --version was given; anything else is refused with a reason.
#include <QCommandLineParser>

#include <cstdint>

#include "app/commandline.h"
#include "fuzzsupport.h"

using namespace murko;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QStringList arguments = {QStringLiteral("murko")};
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // An argument is what a C string can hold: the command line's own encoding, ended by a NUL.
  if (!bytes.isEmpty())
    for (const QByteArray& argument : bytes.split('\0')) arguments << QString::fromLocal8Bit(argument);
  QCommandLineParser parser;
  const CommandLineRequest request = readCommandLine(parser, arguments);
  switch (request.action) {
    case CommandLineRequest::Start:
      FUZZ_REQUIRE(request.error.isEmpty());
      FUZZ_REQUIRE(parser.positionalArguments().isEmpty() && parser.unknownOptionNames().isEmpty());
      FUZZ_REQUIRE(parser.optionNames().isEmpty());
      break;
    case CommandLineRequest::Show:
      FUZZ_REQUIRE(request.error.isEmpty());
      for (const QString& name : parser.optionNames())
        FUZZ_REQUIRE(QStringList({"h", "help", "help-all", "v", "version"}).contains(name));
      break;
    case CommandLineRequest::Refuse:
      FUZZ_REQUIRE(!request.error.isEmpty());
      FUZZ_REQUIRE(arguments.size() > 1);
      break;
  }
  return 0;
}
