#pragma once

#include "proto/ProtoNamespace.h"

namespace Orvane::Pitchhaven::Proto {

/// How a call ends: gRPC's status codes under their wire numbers, for both ends of the wire and without gRPC's headers.
enum class StatusCode {
    Ok,
    Cancelled,
    Unknown,
    InvalidArgument,
    DeadlineExceeded,
    NotFound,
    AlreadyExists,
    PermissionDenied,
    ResourceExhausted,
    FailedPrecondition,
    Aborted,
    OutOfRange,
    Unimplemented,
    Internal,
    Unavailable,
    DataLoss,
    Unauthenticated,
};

} // namespace Orvane::Pitchhaven::Proto
