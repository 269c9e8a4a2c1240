#pragma once

// A tiny HTTP responder on the loopback interface, in the test's own thread: it answers
// every request with one canned reply, or keeps the connection open and says nothing.
#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace vek::test {

class TLoopbackHttpServer {
 public:
  // Status 0: accept the request and never answer.
  TLoopbackHttpServer(int status, QByteArray body) : FStatus(status), FBody(std::move(body)) {
    FServer.listen(QHostAddress::LocalHost);
    QObject::connect(&FServer, &QTcpServer::newConnection, &FServer, [this] { Accept(); });
  }

  // The service's base address, as VEK_UPDATE_URL holds it.
  QString BaseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(FServer.serverPort());
  }
  void SetReply(int status, QByteArray body) {
    FStatus = status;
    FBody = std::move(body);
  }
  // Paths of the requests received so far.
  const QList<QByteArray>& Paths() const { return FPaths; }
  // The requests received so far as sent: request line, headers, body.
  const QList<QByteArray>& Requests() const { return FRequests; }

 private:
  void Accept() {
    while (QTcpSocket* socket = FServer.nextPendingConnection()) {
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        const qsizetype headerEnd = request.indexOf("\r\n\r\n");
        if (headerEnd < 0 || request.size() < headerEnd + 4 + ContentLength(request)) {
          return;
        }
        FPaths.append(request.split(' ').value(1));
        FRequests.append(request);
        if (FStatus == 0) {
          return;
        }
        socket->write("HTTP/1.1 " + QByteArray::number(FStatus) +
                      " Canned\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(FBody.size()) + "\r\nConnection: close\r\n\r\n" + FBody);
        socket->disconnectFromHost();
      });
    }
  }

  // The body's length the request announces; 0 without one.
  static qsizetype ContentLength(const QByteArray& request) {
    for (const QByteArray& line : request.left(request.indexOf("\r\n\r\n")).split('\n')) {
      if (line.toLower().startsWith("content-length:")) {
        return line.mid(15).trimmed().toLongLong();
      }
    }
    return 0;
  }

  QTcpServer FServer;
  int FStatus;
  QByteArray FBody;
  QList<QByteArray> FPaths;
  QList<QByteArray> FRequests;
};

// A version reply as the version endpoint sends it.
inline QByteArray VersionReply(const char* version) {
  return QByteArray(R"({"name":"VEK","version":")") + version +
         R"(","timestamp":"2026-06-15T08:30:00Z"})";
}

// An address where nothing listens: a port taken and released again.
inline QString ClosedPortUrl() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  const quint16 port = probe.serverPort();
  probe.close();
  return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

}  // namespace vek::test
