/*
 * Keeps a list of registered caches and asks them, on request, how much they hold.
 */
#include "engine/widgets/CacheFill.h"

#include <mutex>

namespace Engine::CacheFill {
namespace {

struct Entry {
    std::string name;
    std::function<qsizetype()> kept;
    qsizetype most;
};

std::mutex g_mutex;

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

void Register(std::string name, std::function<qsizetype()> kept, qsizetype most) {
    const std::lock_guard lock(g_mutex);
    Entries().push_back({std::move(name), std::move(kept), most});
}

std::vector<Fill> Fills() {
    std::vector<Entry> entries;
    {
        // Copied so that `kept` runs without `g_mutex`: it may take a cache's own lock, and a
        // cache that registers while locked could otherwise deadlock with this call.
        const std::lock_guard lock(g_mutex);
        entries = Entries();
    }
    std::vector<Fill> fills;
    fills.reserve(entries.size());
    for (const Entry& entry : entries)
        fills.push_back({entry.name, entry.kept(), entry.most});
    return fills;
}

} // namespace Engine::CacheFill
