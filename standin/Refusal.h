#pragma once

#include "proto/StatusCode.h"

#include <stdexcept>
#include <string>

namespace Standin {

using Code = Proto::StatusCode;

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
