#pragma once

namespace Engine::AudioOutput {

/// Connects the shared mixer to the machine's default output until the application ends. The device is opened on a
/// thread of its own, so the caller never waits. Does nothing after the first call, without a device, or in a sandbox.
void Open();

} // namespace Engine::AudioOutput
