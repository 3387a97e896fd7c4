#pragma once

#include <google/protobuf/message.h>

#include <functional>
#include <memory>
#include <string>

namespace Standin {

using Message = google::protobuf::Message;

/// One thing received: a unary call, the opening of a stream (no request), or a message on a stream.
struct Call {
    std::string method;
    std::string token;
    std::shared_ptr<const Message> request;
};

/// May change a reply or a stream message just before it leaves. Runs under the server's lock.
using Rewriter = std::function<void(const std::string& method, Message& reply)>;

// The streams, and the services beside gRPC. These are recorded and take faults like any method; their request is a
// `google::protobuf::StringValue` with the path and query.
inline constexpr const char* kChatStream = "ChatSubscription";
inline constexpr const char* kSpinStream = "SpinSubscription";
inline constexpr const char* kMatchStream = "UnitedMatchSubscription";
inline constexpr const char* kAddressFile = "AddressFile";
inline constexpr const char* kLocaleFile = "LocaleFile";
inline constexpr const char* kLogoFile = "LogoFile";
inline constexpr const char* kAdReward = "AdReward";
inline constexpr const char* kDaytime = "Daytime";

} // namespace Standin
