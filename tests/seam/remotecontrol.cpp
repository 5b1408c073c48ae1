/*
 * Serves a line-based command socket for the test build: startRemoteControl listens on the path in
 * MURKO_TEST_CONTROL, and each complete line from a client goes to answer, whose reply is written
 * back with a newline. answer splits the line on blanks and picks a command by its word count and
 * first word. click maps cabinet twips through the cabinet view into window coordinates and sends
 * a press and a release to the QWindow. The lambdas hold the MurkoScreen by reference, so it must
 * outlive the server, which is parented to the application.
 */
#include "remotecontrol.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMouseEvent>
#include <QWindow>

#include "screen/cabinetview.h"
#include "screen/murkoscreen.h"

namespace murko::seam {

namespace {

// Twips to scene pixels: a point at (1500, 3000) twips becomes (100, 200) in the scene before the
// view maps it.
constexpr double kTwipsPerPixel = 15.0;

// Press and release at a point of the cabinet, through the window, which finds the control
// under it through the view's scale as it does for the mouse.
QByteArray click(MurkoScreen& screen, double leftTwips, double topTwips) {
  QWindow* window = screen.windowHandle();
  if (!window || !window->isVisible()) return "hidden";
  // Goes from scene to viewport through the view's current transform, so a scaled cabinet still
  // hits the same control; the point is then lifted from viewport to screen-widget coordinates.
  const QPoint inView = screen.cabinetView()->mapFromScene(QPointF(leftTwips, topTwips) / kTwipsPerPixel);
  const QPointF at = screen.cabinetView()->viewport()->mapTo(&screen, inView);
  const QPointF global = window->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &release);
  return "ok";
}

QByteArray answer(MurkoScreen& screen, const QByteArray& line) {
  const QList<QByteArray> words = line.simplified().split(' ');
  if (words.size() == 3 && words[0] == "click") return click(screen, words[1].toDouble(), words[2].toDouble());
  if (words.size() == 1 && words[0] == "frame") {
    const QMargins m = screen.windowHandle() ? screen.windowHandle()->frameMargins() : QMargins();
    return QByteArray::number(m.left()) + ' ' + QByteArray::number(m.top()) + ' ' + QByteArray::number(m.right()) +
           ' ' + QByteArray::number(m.bottom());
  }
  if (words.size() == 1 && words[0] == "maximize" && screen.windowHandle()) {
    screen.windowHandle()->showMaximized();
    return "ok";
  }
  if (words.size() == 1 && words[0] == "state" && screen.windowHandle()) {
    const Qt::WindowStates state = screen.windowHandle()->windowStates();
    return state & Qt::WindowFullScreen ? "fullscreen" : state & Qt::WindowMaximized ? "maximized" : "normal";
  }
  return "unknown command";
}

}  // namespace

void startRemoteControl(MurkoScreen& screen) {
  const QString path = qEnvironmentVariable("MURKO_TEST_CONTROL");
  if (path.isEmpty()) return;
  auto* server = new QLocalServer(QCoreApplication::instance());
  // Clears a socket file left at the same path by an earlier run; listen would not take the path
  // otherwise.
  QLocalServer::removeServer(path);
  if (!server->listen(path)) return;
  QObject::connect(server, &QLocalServer::newConnection, server, [server, &screen] {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, &screen] {
        while (socket->canReadLine()) socket->write(answer(screen, socket->readLine()) + '\n');
      });
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

}  // namespace murko::seam
