#pragma once

#include "engine/async/Dispatcher.h"
#include "engine/scene/Component.h"
#include "network/Callbacks.h"
#include "network/RpcException.h"
#include "network/link/DuplexCall.h"

#include <cmath>

namespace Network {

/// Whether a stream that has failed in this way is worth opening again.
inline bool RecoverableGrpcException(const RpcException& failure) {
    using enum Proto::StatusCode;
    constexpr std::array kRecoverable{InvalidArgument,    NotFound, AlreadyExists, PermissionDenied, ResourceExhausted,
                                      FailedPrecondition, Aborted,  Internal,      Unauthenticated};
    return std::ranges::find(kRecoverable, failure.Code()) != kRecoverable.end();
}

/// One of the streams that stay open while the game runs: at most one call at a time, its replies handed to the main
/// thread in order, and a doubling wait before each reconnection. Main thread only.
template <typename Request, typename Reply>
class LiveStream : public std::enable_shared_from_this<LiveStream<Request, Reply>> {
public:
    struct Setup {
        /// "Chat", for the log.
        std::string name;
        std::function<std::shared_ptr<DuplexCall<Request>>(StreamReader<Reply>)> open;
        /// After each opening, the first and every later one. May be empty.
        Action onOpened;
        std::function<void(const Reply&)> onReply;
    };

    /// `host` runs the waits, and outlives the stream.
    LiveStream(Engine::Component& host, Setup setup) : _host(host), _setup(std::move(setup)) {}

    /// Replaces whatever call or wait there is by a new call.
    void Init() {
        Clean();
        _reconnectionAttempt = 1;
        Engine::Guard([this] {
            Open();
            Engine::Log::Info("Init{0}Listener done", _setup.name);
            Engine::Log::Info("Subscribing to {0} stream", Engine::ToQt(_setup.name).toLower());
            AnnounceOpened();
        });
    }

    void Clean() {
        _reconnection.Stop();
        ++_callNumber;
        if (const auto call = std::exchange(_call, nullptr))
            call->Cancel();
    }

    /// Lost without a word while the stream is down. Throws when it has never been opened.
    void Write(Request request) {
        if (!_call)
            throw RpcException(StatusCode::FailedPrecondition, _setup.name + " stream is not open");
        _call->Write(std::move(request));
    }

private:
    static constexpr double kListenerDelayInSec = 1;

    void Open() {
        const std::weak_ptr<LiveStream> weakSelf = this->weak_from_this();
        StreamReader<Reply> reader;
        // A reply that has arrived is handled even when its call is replaced before the next frame.
        reader.onReply = [weakSelf](Reply reply) {
            Engine::Dispatcher::Post([weakSelf, reply = std::move(reply)] {
                if (const auto self = weakSelf.lock())
                    self->_setup.onReply(reply);
            });
        };
        reader.onEnd = [weakSelf, callNumber = ++_callNumber](std::exception_ptr failure) {
            Engine::Dispatcher::Post([weakSelf, callNumber, failure] {
                if (const auto self = weakSelf.lock(); self && self->_callNumber == callNumber)
                    self->OnEnd(failure);
            });
        };
        _call = _setup.open(std::move(reader));
    }

    void AnnounceOpened() {
        if (_setup.onOpened)
            _setup.onOpened();
    }

    void OnEnd(const std::exception_ptr& failure) {
        if (!failure)
            return Engine::Log::Info("{0} stream closed", _setup.name);
        try {
            std::rethrow_exception(failure);
        } catch (const RpcException& error) {
            if (!RecoverableGrpcException(error))
                return Engine::Log::Warning("Unhandled Exception in {0}Listener: {1}", _setup.name, error.what());
            Engine::Log::Info("Recoverable Exception in {0}Listener: {1} - {2}", _setup.name, NameOf(error.Code()),
                              error.what());
            Reconnect();
        }
    }

    void Reconnect() {
        const double delay = std::ldexp(kListenerDelayInSec, _reconnectionAttempt - 1);
        Engine::Log::Warning("Attempting to reconnect {0}Listener after {1} seconds. Attempt: {2}", _setup.name, delay,
                             _reconnectionAttempt);
        _reconnection = _host.After(delay, [this] {
            ++_reconnectionAttempt;
            Open();
            AnnounceOpened();
        });
    }

    Engine::Component& _host;
    Setup _setup;
    std::shared_ptr<DuplexCall<Request>> _call;
    /// Tells the end of the current call from that of one that has been replaced.
    std::uint64_t _callNumber = 0;
    int _reconnectionAttempt = 1;
    Engine::RoutineHandle _reconnection;
};

} // namespace Network
