#pragma once

#include <functional>

/// Carries actions from any thread to the main thread, which runs them in order at the start of the next frame.
namespace Engine::Dispatcher {

void Post(std::function<void()> action);

/// Runs what has been posted so far. An action that throws is logged and does not hold up the others.
void Drain();

void Clear();

} // namespace Engine::Dispatcher
