// Drives a DisplayMode in a process of its own, so that it can run on any platform and
// X server the test names. First argument "gui" (a QGuiApplication on the platform from
// the environment) or "core" (no QGuiApplication). Then one command per line on stdin:
//   change W H   -> true | false
//   restore      -> true | false
//   return W H   -> true | false
//   canchange    -> true | false
//   size         -> WxH
#include <QGuiApplication>
#include <QTextStream>

#include <memory>

#include "host/display/displaymode.h"

int main(int argc, char** argv) {
  std::unique_ptr<QCoreApplication> app;
  if (argc > 1 && QByteArray(argv[1]) == "core")
    app = std::make_unique<QCoreApplication>(argc, argv);
  else
    app = std::make_unique<QGuiApplication>(argc, argv);

  murko::DisplayMode mode;
  QTextStream in(stdin);
  QTextStream out(stdout);
  out << "ready" << Qt::endl;
  QString line;
  while (in.readLineInto(&line)) {
    const QStringList words = line.split(' ', Qt::SkipEmptyParts);
    if (words.size() == 3 && words[0] == "change")
      out << (mode.ChangeScreenSize(words[1].toInt(), words[2].toInt()) ? "true" : "false");
    else if (words.size() == 3 && words[0] == "return")
      out << (mode.ReturnToScreenSize(QSize(words[1].toInt(), words[2].toInt())) ? "true" : "false");
    else if (words == QStringList{"canchange"})
      out << (mode.canChange() ? "true" : "false");
    else if (words == QStringList{"restore"})
      out << (mode.RestoreScreenSize() ? "true" : "false");
    else if (words == QStringList{"size"})
      out << mode.currentScreenSize().width() << 'x' << mode.currentScreenSize().height();
    else
      out << "unknown command";
    out << Qt::endl;
    QCoreApplication::processEvents();
  }
  return 0;
}
