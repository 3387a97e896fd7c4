#include "network/link/ServerLink.h"

#include "network/RpcException.h"

#include <algorithm>

namespace Network {
namespace {

// The library would otherwise let up to two minutes pass before it notices that a server is back.
constexpr int kFirstReconnectDelayMs = 100;
constexpr int kLongestReconnectDelayMs = 1000;

} // namespace

void ServerLink::Open(const std::string& target) {
    grpc::ChannelArguments arguments;
    arguments.SetInt(GRPC_ARG_INITIAL_RECONNECT_BACKOFF_MS, kFirstReconnectDelayMs);
    arguments.SetInt(GRPC_ARG_MAX_RECONNECT_BACKOFF_MS, kLongestReconnectDelayMs);
    arguments.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
    // The library would send even a call to this machine through the proxy that the environment names.
    if (target.starts_with("127.0.0.1:") || target.starts_with("localhost:"))
        arguments.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);
    _stub = Proto::Monolith::MonolithService::NewStub(
        grpc::CreateCustomChannel(target, grpc::InsecureChannelCredentials(), arguments));
    _isOpen = true;
}

void ServerLink::SetAuthToken(std::string token) {
    // The library aborts the process on any other character in a metadata value.
    if (!std::ranges::all_of(token, [](char character) { return character >= ' ' && character <= '~'; }))
        throw RpcException(StatusCode::Unauthenticated, "The sign-in token is malformed");
    const std::scoped_lock lock(_tokenMutex);
    _authToken = std::move(token);
}

Stub& ServerLink::Admit(grpc::ClientContext& call, Access access) {
    if (!_isOpen)
        throw RpcException(StatusCode::Unavailable, "The server's address is not known");
    if (access == Access::SignedIn) {
        const std::scoped_lock lock(_tokenMutex);
        if (_authToken.empty())
            throw RpcException(StatusCode::Unauthenticated, "The player is not signed in");
        // Metadata keys travel in lower case.
        call.AddMetadata("authorization", _authToken);
    }
    _pump.Begin(call);
    return *_stub;
}

} // namespace Network
