#pragma once

#include "platform/EventThread.h"
#include "platform/net/HttpClient.h"
#include "platform/net/TcpClient.h"

namespace Platform {

/// HTTP and TCP over Qt Network, on a thread of their own. The engine's shutdown fails the calls that are still
/// waiting.
class DesktopNetwork final : public QObject, public HttpClient, public TcpClient {
public:
    DesktopNetwork();

    QByteArray Get(const QString& url, std::chrono::milliseconds timeLimit) override;
    void GetAsync(const QString& url, QObject* owner, Completion onDone) override;
    QByteArray ReadAll(const QString& host, quint16 port, std::chrono::milliseconds timeLimit) override;

private:
    EventThread _thread{"Network"};
};

} // namespace Platform
