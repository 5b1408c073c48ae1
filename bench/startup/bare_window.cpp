// A bare Qt window of the game screen's size: the yardstick for the game's start-up.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setStyleSheet("background: #402030;");
  window.setFixedSize(813, 575);
  window.move(0, 0);
  window.show();
  return app.exec();
}
