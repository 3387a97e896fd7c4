#pragma once

#include "proto/StatusCode.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QString>

namespace Network {

/// The server link turns gRPC's statuses into these, so that nothing outside it needs gRPC's headers.
using StatusCode = Proto::StatusCode;

std::string NameOf(StatusCode code);

/// A call that the server refused or that never reached it.
class RpcException : public std::runtime_error {
public:
    using Metadata = std::vector<std::pair<std::string, std::string>>;

    RpcException(StatusCode code, std::string detail, Metadata trailers = {});

    StatusCode Code() const { return _code; }
    const std::string& Detail() const { return _detail; }
    const Metadata& Trailers() const { return _trailers; }

    /// The detail inside the message of such a failure; empty for any other text.
    static QString DetailIn(const QString& message);

private:
    StatusCode _code;
    std::string _detail;
    Metadata _trailers;
};

} // namespace Network
