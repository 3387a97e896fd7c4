#pragma once

#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"

namespace Network {

/// The first component of its kind keeps its object across scenes; a later one destroys its own and gets false.
template <typename Pointer, typename Service>
bool BecomeTheOne(Pointer& instance, Service* candidate) {
    if (instance) {
        Engine::Destroy(candidate->Item());
        return false;
    }
    instance = candidate;
    Engine::Scenes::KeepAcrossScenes(candidate->Item());
    return true;
}

} // namespace Network
