#pragma once

#include "engine/async/PendingWork.h"
#include "engine/async/Task.h"
#include "network/link/CallPump.h"
#include "proto/Service.h"

#include <atomic>
#include <chrono>
#include <future>

namespace Network {

using Stub = Proto::Monolith::MonolithService::Stub;

/// The channel, the sign-in token and the one way in which every unary call is made. Safe on any thread.
class ServerLink {
public:
    static constexpr std::chrono::seconds kCallTimeLimit{10};

    enum class Access { Anonymous, SignedIn };

    template <typename Request, typename Reply>
    using Unary = std::unique_ptr<grpc::ClientAsyncResponseReader<Reply>> (Stub::*)(grpc::ClientContext*,
                                                                                    const Request&,
                                                                                    grpc::CompletionQueue*);

    /// What a task of that reply yields: nothing for an empty one.
    template <typename Reply>
    using ResultOf = std::conditional_t<std::is_same_v<Reply, Proto::Empty>, void, Reply>;

    /// Once only.
    void Open(const std::string& target);
    bool IsOpen() const { return _isOpen; }
    /// An empty token is none. Throws for one that cannot travel as metadata.
    void SetAuthToken(std::string token);

    /// Readies a call, which must then be started and, once finished, ended on the pump.
    /// Throws RpcException before anything is sent when there is no channel or no token.
    Stub& Admit(grpc::ClientContext& call, Access access = Access::SignedIn);
    CallPump& Pump() { return _pump; }

    /// With `Wanted` void the reply is dropped.
    template <typename Wanted, typename Request, typename Reply>
    Engine::Task<Wanted> StartAs(Unary<Request, Reply> method, const Request& request) {
        const Engine::TaskSource<Wanted> source;
        Send(method, request, Access::SignedIn, [source]([[maybe_unused]] Reply reply, std::exception_ptr failure) {
            if (failure)
                source.SetError(std::move(failure));
            else if constexpr (std::is_void_v<Wanted>)
                source.SetResult();
            else
                source.SetResult(std::move(reply));
        });
        return source.GetTask();
    }

    template <typename Request, typename Reply>
    Engine::Task<ResultOf<Reply>> Start(Unary<Request, Reply> method, const Request& request = {}) {
        return StartAs<ResultOf<Reply>>(method, request);
    }

    template <typename Request, typename Reply>
    Reply Block(Unary<Request, Reply> method, const Request& request = {}, Access access = Access::SignedIn) {
        const auto promise = std::make_shared<std::promise<Reply>>();
        std::future<Reply> future = promise->get_future();
        Send(method, request, access, [promise](Reply reply, std::exception_ptr failure) {
            failure ? promise->set_exception(std::move(failure)) : promise->set_value(std::move(reply));
        });
        return future.get();
    }

private:
    template <typename Request, typename Reply, typename Done>
    void Send(Unary<Request, Reply> method, const Request& request, Access access, Done done) {
        struct Call {
            Engine::PendingWork pending;
            grpc::ClientContext context;
            std::unique_ptr<grpc::ClientAsyncResponseReader<Reply>> reader;
            Reply reply;
            grpc::Status status;
        };
        const auto call = std::make_shared<Call>();
        call->context.set_deadline(std::chrono::system_clock::now() + kCallTimeLimit);
        try {
            call->reader = (Admit(call->context, access).*method)(&call->context, request, _pump.Queue());
        } catch (const std::exception&) {
            return done(Reply(), std::current_exception());
        }
        call->reader->StartCall();
        call->reader->Finish(&call->reply, &call->status, CallPump::Then([this, call, done](bool) {
            _pump.End(call->context);
            call->reply.DiscardUnknownFields();
            done(std::move(call->reply), CallPump::FailureOf(call->status, call->context));
        }));
    }

    std::unique_ptr<Stub> _stub;
    std::atomic<bool> _isOpen = false;
    std::mutex _tokenMutex;
    std::string _authToken;
    // Last, so that every call has ended before the stub goes.
    CallPump _pump;
};

} // namespace Network
