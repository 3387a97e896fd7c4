#pragma once

#include "platform/net/NetworkError.h"

#include <QByteArray>
#include <QString>

#include <chrono>

namespace Platform {

class TcpClient {
public:
    static constexpr std::chrono::milliseconds kTimeLimit{5000};
    static constexpr qsizetype kMaxReplyBytes = qsizetype{64} * 1024;

    virtual ~TcpClient() = default;

    /// Connects and reads until the peer closes. Blocks the calling thread without handling its events.
    /// Throws `NetworkError`.
    virtual QByteArray ReadAll(const QString& host, quint16 port, std::chrono::milliseconds timeLimit = kTimeLimit) = 0;
};

TcpClient& Tcp();

} // namespace Platform
