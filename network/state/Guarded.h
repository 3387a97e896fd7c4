#pragma once

#include <mutex>
#include <utility>

namespace Network {

/// A value that the main thread and the workers share, read and replaced as a whole.
template <typename Value>
class Guarded {
public:
    Value Get() const {
        const std::scoped_lock lock(_mutex);
        return _value;
    }

    void Set(Value value) {
        const std::scoped_lock lock(_mutex);
        _value = std::move(value);
    }

private:
    mutable std::mutex _mutex;
    Value _value{};
};

} // namespace Network
