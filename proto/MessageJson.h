#pragma once

#include "proto/ProtoNamespace.h"

#include <google/protobuf/message.h>

#include <string>

namespace Orvane::Pitchhaven::Proto {

/// The message as one line of JSON for the log: schema field names, enum values by name, defaults left out.
std::string ToJson(const google::protobuf::Message& message);

} // namespace Orvane::Pitchhaven::Proto
