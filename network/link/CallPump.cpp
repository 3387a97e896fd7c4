#include "network/link/CallPump.h"

#include <memory>

#include "network/RpcException.h"

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace Network {

CallPump::CallPump() : _thread([this] { Run(); }) {}

CallPump::~CallPump() {
    Close();
    _queue.Shutdown();
    _thread.join();
}

void CallPump::Begin(grpc::ClientContext& call) {
    const std::scoped_lock lock(_mutex);
    if (_closed)
        throw RpcException(StatusCode::Cancelled, "The client is closing");
    _calls.insert(&call);
}

void CallPump::End(grpc::ClientContext& call) {
    const std::scoped_lock lock(_mutex);
    _calls.erase(&call);
    _callEnded.notify_all();
}

void CallPump::Close() {
    std::unique_lock lock(_mutex);
    _closed = true;
    for (grpc::ClientContext* call : _calls)
        call->TryCancel();
    _callEnded.wait(lock, [this] { return _calls.empty(); });
}

namespace {

// The queue runs a completion after all that its caller did before it made the tag, but it orders them with locks
// inside the gRPC library, which ThreadSanitizer does not see when the library is not built with it.
void Handed(void* tag) {
#if defined(__SANITIZE_THREAD__)
    __tsan_release(tag);
#endif
    (void)tag;
}

void Taken(void* tag) {
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(tag);
#endif
    (void)tag;
}

} // namespace

void* CallPump::Then(Completion completion) {
    auto* tag = new Completion(std::move(completion));
    Handed(tag);
    return tag;
}

std::exception_ptr CallPump::FailureOf(const grpc::Status& status, const grpc::ClientContext& call) {
    if (status.ok())
        return nullptr;
    RpcException::Metadata trailers;
    for (const auto& [key, value] : call.GetServerTrailingMetadata())
        trailers.emplace_back(std::string(key.data(), key.size()), std::string(value.data(), value.size()));
    return std::make_exception_ptr(
        RpcException(static_cast<StatusCode>(status.error_code()), status.error_message(), std::move(trailers)));
}

void CallPump::Run() {
    void* tag = nullptr;
    bool ok = false;
    while (_queue.Next(&tag, &ok)) {
        Taken(tag);
        const std::unique_ptr<Completion> completion(static_cast<Completion*>(tag));
        (*completion)(ok);
    }
}

} // namespace Network
