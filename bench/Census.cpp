/*
 * Takes snapshots of memory as a map from names to numbers and prints how each has moved since the
 * first and the previous snapshot. The numbers come from glibc's allocator, /proc/self/smaps, the
 * JavaScript memory manager, the cache fills and a set of live QObjects. That set is fed by Qt's
 * hooks for added and removed objects, which Census installs on construction and gives back on
 * destruction. The hooks are plain functions, so the set and its mutex are globals, and only one
 * Census may exist at a time.
 */
#include "bench/Census.h"

#include "engine/Runtime.h"
#include "engine/widgets/CacheFill.h"

#include <QQmlEngine>
#include <QSGTexture>
#include <private/qhooks_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace Bench {
namespace {

constexpr double kMegabyte = 1024 * 1024;
/// A mapping or a class is listed when it changed by at least this much since the first census.
constexpr double kNotableMegabytes = 0.25;
constexpr double kNotableObjects = 5;

// Objects may be made and destroyed on other threads, so each use of g_objects takes this mutex.
std::mutex g_objectsMutex;
std::unordered_set<QObject*>* g_objects = nullptr;
quintptr g_formerAdd = 0;
quintptr g_formerRemove = 0;

void Added(QObject* object) {
    const std::lock_guard lock(g_objectsMutex);
    if (g_objects)
        g_objects->insert(object);
}

/// Runs inside the object's destructor, so that the object waits here while a census reads its class.
void Removed(QObject* object) {
    const std::lock_guard lock(g_objectsMutex);
    if (g_objects)
        g_objects->erase(object);
}

/// Resident megabytes by mapping: the heap, anonymous memory, and each file by name.
std::map<std::string, double> ResidentByMapping() {
    // Mappings with the same name are summed, such as the several segments of one library.
    std::map<std::string, double> resident;
    std::ifstream smaps("/proc/self/smaps");
    std::string mapping = "?";
    for (std::string line; std::getline(smaps, line);) {
        const auto space = line.find(' ');
        if (space == std::string::npos)
            continue;
        // The kernel gives kilobytes, so "Rss: 512 kB" adds 0.5.
        if (line.compare(0, 4, "Rss:") == 0) {
            resident[mapping] += std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
        } else if (line.find('-') < space) {
            // address perms offset device inode [path]
            std::size_t field = space;
            // Each round moves to the start of the next field: the offset, the device, the inode
            // and at last the path. Without a path the search ends in npos, which stands for
            // anonymous memory.
            for (int skip = 0; skip < 4 && field != std::string::npos; ++skip)
                field = line.find_first_not_of(' ', line.find(' ', field + 1));
            mapping = field == std::string::npos ? "[anonymous]" : line.substr(field);
            if (const auto slash = mapping.rfind('/'); slash != std::string::npos && mapping[0] == '/')
                mapping = mapping.substr(slash + 1);
        }
    }
    return resident;
}

int Arenas() {
    char* text = nullptr;
    std::size_t size = 0;
    FILE* stream = open_memstream(&text, &size);
    malloc_info(0, stream);
    // Closing the stream completes text and size, so both are read only afterwards; the buffer is
    // then the caller's to free.
    std::fclose(stream);
    const std::string info(text, size);
    std::free(text);
    int arenas = 0;
    for (std::size_t at = info.find("<heap nr="); at != std::string::npos; at = info.find("<heap nr=", at + 1))
        ++arenas;
    return arenas;
}

} // namespace

Census::Census() {
    {
        const std::lock_guard lock(g_objectsMutex);
        g_objects = new std::unordered_set<QObject*>;
    }
    g_formerAdd = qtHookData[QHooks::AddQObject];
    g_formerRemove = qtHookData[QHooks::RemoveQObject];
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&Added);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&Removed);
}

Census::~Census() {
    // The hooks go back before the set is deleted; a call already under way on another thread then
    // finds either the set or null under the lock.
    qtHookData[QHooks::AddQObject] = g_formerAdd;
    qtHookData[QHooks::RemoveQObject] = g_formerRemove;
    const std::lock_guard lock(g_objectsMutex);
    delete g_objects;
    g_objects = nullptr;
}

Census::Counts Census::Measure() const {
    Counts counts;
    const struct mallinfo2 heap = mallinfo2();
    // uordblks leaves out chunks that were mapped directly, so hblkhd is added.
    counts["heap: in use MB"] = double(heap.uordblks + heap.hblkhd) / kMegabyte;
    counts["heap: free in arenas MB"] = double(heap.fordblks) / kMegabyte;
    counts["heap: arenas' size MB"] = double(heap.arena) / kMegabyte;
    counts["heap: mapped chunks MB"] = double(heap.hblkhd) / kMegabyte;
    counts["heap: arenas"] = Arenas();
    for (const auto& [mapping, megabytes] : ResidentByMapping())
        counts["resident MB: " + mapping] += megabytes;

    const QV4::MemoryManager* js = Engine::Runtime::Current().Qml()->handle()->memoryManager;
    counts["javascript: used MB"] = double(js->getUsedMem()) / kMegabyte;
    counts["javascript: allocated MB"] = double(js->getAllocatedMem()) / kMegabyte;
    counts["javascript: large items MB"] = double(js->getLargeItemsMem()) / kMegabyte;

    for (const Engine::CacheFill::Fill& fill : Engine::CacheFill::Fills()) {
        // A fill with "entries" in its name counts items; the others are bytes and are shown in
        // megabytes.
        const bool entries = fill.name.find("entries") != std::string::npos;
        counts["cache: " + fill.name] = entries ? double(fill.kept) : double(fill.kept) / kMegabyte;
        if (fill.most)
            counts["cache full %: " + fill.name] = 100.0 * double(fill.kept) / double(fill.most);
    }

    // Until the return, nothing on this thread may create or destroy a QObject: the hooks would
    // lock the same mutex again, and it is not recursive.
    const std::lock_guard lock(g_objectsMutex);
    counts["objects: all"] = double(g_objects->size());
    for (QObject* object : *g_objects) {
        counts[std::string("object: ") + object->metaObject()->className()] += 1;
        // Of the textures' own pixels, four bytes each; those in an atlas share its texture.
        if (const auto* texture = qobject_cast<const QSGTexture*>(object)) {
            const QSize pixels = texture->textureSize();
            counts[texture->isAtlasTexture() ? "textures: in atlases MB" : "textures: own MB"] +=
                4.0 * pixels.width() * pixels.height() / kMegabyte;
        }
    }
    return counts;
}

std::string Census::Take(const std::function<Counts()>& more) {
    Counts now = Measure();
    // Where both maps have a name, merge keeps the value already in now.
    if (more)
        now.merge(more());
    if (_first.empty())
        _first = now;
    std::string lines;
    for (const auto& [name, value] : now) {
        const double first = _first.contains(name) ? _first.at(name) : 0;
        const double last = _last.contains(name) ? _last.at(name) : 0;
        const bool object = name.starts_with("object: ");
        const bool mapping = name.starts_with("resident MB: ");
        const double notable = object ? kNotableObjects : kNotableMegabytes;
        // In the first census the change since first is 0 but the change since last is the whole
        // value, so a class with 8 objects is listed and one with 3 is not. Other figures are
        // printed each time.
        if ((object || mapping) && std::abs(value - first) < notable && std::abs(value - last) < notable)
            continue;
        lines += fmt::format("  census {0:<70} {1:>12.2f}  since first {2:>+10.2f}  since last {3:>+9.2f}\n", name,
                             value, value - first, value - last);
    }
    _last = now;
    return lines;
}

} // namespace Bench
