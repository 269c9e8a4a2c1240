#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>

namespace vek::test {

// A vek-service started on a free loopback port, stopped with SIGTERM at the end.
class TRunningService {
 public:
  explicit TRunningService(QStringList extra = {}) {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    FPort = probe.serverPort();
    probe.close();
    FProcess.setProcessChannelMode(QProcess::SeparateChannels);
    FProcess.setReadChannel(QProcess::StandardError);
    FProcess.start(VEK_SERVICE_PROGRAM,
                   QStringList{"--bind", "127.0.0.1", "--port", QString::number(FPort)} + extra);
    FProcess.waitForStarted(10000);
    // Ready once it says so on its log.
    while (!FLog.contains("listening") && FProcess.waitForReadyRead(10000)) {
      FLog += QString::fromUtf8(FProcess.readAllStandardError());
    }
  }
  ~TRunningService() {
    if (FProcess.state() != QProcess::NotRunning) {
      FProcess.kill();
      FProcess.waitForFinished(5000);
    }
  }
  QString BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(FPort); }
  quint16 Port() const { return FPort; }
  qint64 Pid() const { return FProcess.processId(); }
  // Sends SIGTERM; true when the program ended with status 0 within five seconds.
  bool Stop(QString& log) {
    FProcess.terminate();
    const bool ended = FProcess.waitForFinished(5000);
    log = FLog + QString::fromUtf8(FProcess.readAllStandardError());
    return ended && FProcess.exitStatus() == QProcess::NormalExit && FProcess.exitCode() == 0;
  }

 private:
  QProcess FProcess;
  QString FLog;
  quint16 FPort = 0;
};

}  // namespace vek::test
