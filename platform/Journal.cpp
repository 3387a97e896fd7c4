/*
 * Logs each entry under its service's name and keeps the latest 1000, dropping the oldest first.
 */
#include "platform/Journal.h"

#include "engine/Log.h"

namespace Platform {

void Journal::Record(const QString& entry) {
    constexpr qsizetype kEntriesKept = 1000;

    Engine::Log::Info("{0}: {1}", _service, entry);
    _entries.append(entry);
    if (_entries.size() > kEntriesKept)
        _entries.removeFirst();
}

} // namespace Platform
