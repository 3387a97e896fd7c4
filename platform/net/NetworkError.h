#pragma once

#include <stdexcept>

namespace Platform {

/// A failed, refused or overdue transfer. The message never holds the address, whose query may be secret.
class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Platform
