#pragma once

#include <exception>
#include <functional>

namespace Network {

/// The writing end of an open bidirectional stream.
template <typename Request>
class DuplexCall {
public:
    virtual ~DuplexCall() = default;

    /// Queues the request behind those not yet written. Does nothing once the stream has ended.
    virtual void Write(Request request) = 0;
    virtual void Cancel() = 0;
};

/// The reading end of a bidirectional stream. Both handlers run on the network thread, in arrival order.
template <typename Reply>
struct StreamReader {
    std::function<void(Reply)> onReply;
    /// Runs once and last: with an RpcException, or with nothing when the server closed the stream.
    std::function<void(std::exception_ptr)> onEnd;
};

} // namespace Network
