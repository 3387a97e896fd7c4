#pragma once

#include "platform/net/NetworkError.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class QObject;

namespace Platform {

struct HttpResult {
    QByteArray body;
    std::optional<QString> error;
};

/// GET requests to http and https addresses. The time limit covers the whole transfer; any status but 2xx fails.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResult&)>;

    static constexpr std::chrono::milliseconds kBlockingTimeLimit{5000};
    static constexpr std::chrono::milliseconds kBackgroundTimeLimit{20000};
    static constexpr qsizetype kMaxBodyBytes = qsizetype{16} * 1024 * 1024;

    virtual ~HttpClient() = default;

    /// Blocks the calling thread without handling its events. Throws `NetworkError`.
    virtual QByteArray Get(const QString& url, std::chrono::milliseconds timeLimit = kBlockingTimeLimit) = 0;

    /// Calls `onDone` on the main thread in a later frame, unless `owner` is gone by then.
    virtual void GetAsync(const QString& url, QObject* owner, Completion onDone) = 0;
};

HttpClient& Http();

} // namespace Platform
