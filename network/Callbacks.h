#pragma once

#include <exception>
#include <functional>

namespace Network {

using Action = std::function<void()>;
/// `Engine::Log::Describe` gives the failure's text.
using ErrorHandler = std::function<void(const std::exception_ptr&)>;

template <typename Result>
struct CompletionOf {
    using Type = std::function<void(const Result&)>;
};

template <>
struct CompletionOf<void> {
    using Type = Action;
};

/// Receives the result of a task.
template <typename Result>
using Completion = typename CompletionOf<Result>::Type;

} // namespace Network
