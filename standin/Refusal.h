#pragma once

#include <stdexcept>
#include <string>

namespace Standin {

/// The status codes of gRPC, under their wire numbers.
enum class Code {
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

/// Ends a call with a status; `what()` is the detail that the caller reads.
class Refusal : public std::runtime_error {
public:
    Refusal(Code code, const std::string& detail) : std::runtime_error(detail), _code(code) {}

    Code StatusCode() const { return _code; }

private:
    Code _code;
};

inline void Require(bool condition, Code code, const char* detail) {
    if (!condition)
        throw Refusal(code, detail);
}

} // namespace Standin
