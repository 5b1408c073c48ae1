#pragma once
// An X server of a test's own, started by tests/host/display/x-server.sh (X_SERVER_SCRIPT):
// the server stops when this goes, and when the test dies, however it dies.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace murko {

class XServer {
 public:
  // `kind` and `size` as x-server.sh takes them; the server's files go to `workFolder`.
  XServer(const QString& kind, const QString& workFolder, const QString& size = {}) {
    script_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{kind, workFolder};
    if (!size.isEmpty()) args << size;
    script_.start(QStringLiteral(X_SERVER_SCRIPT), args);
  }
  ~XServer() {
    script_.closeWriteChannel();
    if (!script_.waitForFinished(15000)) {
      script_.terminate();
      script_.waitForFinished(5000);
    }
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // The script's answer: the display (":N") once the server answers, or why not.
  QString waitForDisplay() {
    while (!script_.canReadLine() && script_.waitForReadyRead(30000)) {}
    const QString line = QString::fromUtf8(script_.readLine()).trimmed();
    if (line.startsWith(':')) display_ = line;
    return line;
  }
  QString display() const { return display_; }

 private:
  QProcess script_;
  QString display_;
};

}  // namespace murko
