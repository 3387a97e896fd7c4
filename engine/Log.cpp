/*
 * Prints log lines to standard error from the chosen level up and passes them to the live
 * listeners. Exceptions and Qt's messages end up in `Write` too, which holds one mutex from start
 * to finish, so lines from different threads don't interleave. The same mutex guards the list of
 * handlers and the printed level.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine::Log {
namespace {

struct Output {
    std::mutex mutex;
    std::vector<const Listener::Handler*> handlers;
    Level printedLevel = Level::Info;
};

Output& TheOutput() {
    // Never destroyed: libraries' threads may log while the process exits.
    static auto* output = new Output;
    return *output;
}

const char* NameOf(Level level) {
    return level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
}

} // namespace

void Write(Level level, const std::string& text) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    if (level >= output.printedLevel)
        std::fprintf(stderr, "[%s] %s\n", NameOf(level), text.c_str());
    // Lines too low to be printed still get here. The lock is held during the calls, so a
    // listener's destructor waits for a handler that is running; a handler that logged would lock
    // a mutex its own thread holds.
    for (const Listener::Handler* handler : output.handlers)
        (*handler)(level, text);
}

std::string Describe(const std::exception_ptr& error) {
    // Rethrowing a null pointer is undefined, so no error gives an empty text.
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

void Exception(const std::exception_ptr& error) {
    Error("Exception: {0}", Describe(error));
}

void CaptureQtMessages() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        // Qt warns of each font that it passes over on its way to one that can shape a script.
        const bool harmless = type == QtDebugMsg || type == QtInfoMsg || text.contains(u"OpenType support missing");
        // Critical and fatal messages come out as errors.
        Write(harmless ? Level::Info : type == QtWarningMsg ? Level::Warning : Level::Error, ToStd(text));
    });
}

void SetPrintedLevel(Level level) {
    const std::lock_guard lock(TheOutput().mutex);
    TheOutput().printedLevel = level;
}

Listener::Listener(Handler handler) : _handler(std::move(handler)) {
    const std::lock_guard lock(TheOutput().mutex);
    TheOutput().handlers.push_back(&_handler);
}

Listener::~Listener() {
    const std::lock_guard lock(TheOutput().mutex);
    std::erase(TheOutput().handlers, &_handler);
}

} // namespace Engine::Log
