#pragma once

#include "engine/Text.h"

#include <exception>
#include <functional>

/// The log goes to standard error. Any thread may write to it.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// The message of an exception.
std::string Describe(const std::exception_ptr& error);

/// Logs an exception as an error.
void Exception(const std::exception_ptr& error);

/// Sends Qt's and QML's own messages through this log.
void CaptureQtMessages();

/// Keeps lines below `level` off standard error. Listeners still hear them.
void SetPrintedLevel(Level level);

/// Hears every line, on the thread that wrote it, for as long as it lives. It must not log.
class Listener {
public:
    using Handler = std::function<void(Level, const std::string&)>;

    explicit Listener(Handler handler);
    ~Listener();
    Q_DISABLE_COPY_MOVE(Listener)

private:
    Handler _handler;
};

} // namespace Engine::Log
