#pragma once

#include <QtGlobal>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

/// How full the caches of painted images are, for measuring what the game's memory holds.
namespace Engine::CacheFill {

struct Fill {
    std::string name;
    /// In the cache's own unit: bytes, or entries for a cache that counts them.
    qsizetype kept = 0;
    qsizetype most = 0;
};

/// Called once by each cache, with a call that locks the cache to read how much it holds.
void Register(std::string name, std::function<qsizetype()> kept, qsizetype most);
std::vector<Fill> Fills();

/// What a cache of images holds in bytes, read under the lock that guards it.
template <class Cache>
std::function<qsizetype()> CostUnder(const Cache& cache, std::mutex& mutex) {
    return [&cache, &mutex] {
        const std::lock_guard lock(mutex);
        return qsizetype(cache.totalCost());
    };
}

/// How many entries a container holds, read under the lock that guards it.
template <class Container>
std::function<qsizetype()> SizeUnder(const Container& container, std::mutex& mutex) {
    return [&container, &mutex] {
        const std::lock_guard lock(mutex);
        return qsizetype(container.size());
    };
}

} // namespace Engine::CacheFill
