#pragma once

#include "proto/ProtoNamespace.h"

#include <google/protobuf/message.h>

namespace Orvane::Pitchhaven::Proto {

/// Equality by value over the fields that the schema declares; whatever else a newer server sent doesn't count.
/// Lists compare in order, maps in any order, floats as numbers; an absent sub-message differs from an empty one.
bool Equals(const google::protobuf::Message& left, const google::protobuf::Message& right);

} // namespace Orvane::Pitchhaven::Proto
