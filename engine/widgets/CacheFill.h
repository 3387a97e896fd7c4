#pragma once

#include <QtGlobal>

#include <functional>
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

} // namespace Engine::CacheFill
