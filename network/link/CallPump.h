#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include <grpcpp/client_context.h>
#include <grpcpp/completion_queue.h>

namespace Network {

/// The network thread: runs the completions of all calls, and ends the calls in flight when the client closes.
class CallPump {
public:
    using Completion = std::function<void(bool ok)>;

    CallPump();
    ~CallPump();

    /// Admits a call, which must later be ended. Throws an RpcException once the pump is closed.
    void Begin(grpc::ClientContext& call);
    /// After this the call may start no further operation.
    void End(grpc::ClientContext& call);
    /// Cancels every call, waits until all have ended and admits no more.
    void Close();

    grpc::CompletionQueue* Queue() { return &_queue; }
    /// The tag of one operation on Queue(); the completion runs on the network thread.
    static void* Then(Completion completion);
    /// The RpcException for a finished call; nothing when it succeeded.
    static std::exception_ptr FailureOf(const grpc::Status& status, const grpc::ClientContext& call);

private:
    void Run();

    grpc::CompletionQueue _queue;
    std::mutex _mutex;
    std::condition_variable _callEnded;
    std::set<grpc::ClientContext*> _calls;
    bool _closed = false;
    std::thread _thread;
};

} // namespace Network
