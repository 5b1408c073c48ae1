// murko-render-icon SVG OUT.png SIZE: the scalable icon rendered as a SIZE x SIZE PNG for the
// hicolor theme's fixed-size folders, at build time, so no rendered copy is kept in the sources.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  bool sized = false;
  const int size = args.size() == 4 ? args[3].toInt(&sized) : 0;
  QSvgRenderer svg(args.value(1));
  if (!sized || size < 1 || !svg.isValid()) {
    std::fprintf(stderr, "usage: murko-render-icon SVG OUT.png SIZE\n");
    return 2;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  svg.render(&painter);
  painter.end();
  return image.save(args[2], "PNG") ? 0 : 1;
}
