/*
 * Compares a stored snapshot of two amounts with newer ones. The overloads of
 * ResourcesWereModified turn their arguments into a PlayerResources and end in the same comparison
 * with LastPlayerResources.
 */
#pragma once

#include "proto/Messages.h"

namespace UI {

/// Remembers the player's gems and energy, to tell later whether the server has already changed them.
class ResourceManager {
public:
    struct PlayerResources {
        PlayerResources() = default;
        PlayerResources(int hardCurrency, int energy) : HardCurrency(hardCurrency), Energy(energy) {}
        explicit PlayerResources(const Proto::Profile::GetMyProfileResponse& profile)
            : PlayerResources(profile.hardcurrency(), profile.energy()) {}

        // Covers both fields, and C++20 derives the != used below from it, so a field added here
        // joins the comparison by itself.
        bool operator==(const PlayerResources&) const = default;

        int HardCurrency = 0;
        int Energy = 0;
    };

    bool ResourcesWereModified(const PlayerResources& resources) const { return resources != LastPlayerResources; }
    bool ResourcesWereModified(int hardCurrency, int energy) const {
        return ResourcesWereModified(PlayerResources(hardCurrency, energy));
    }
    bool ResourcesWereModified(const Proto::Profile::GetMyProfileResponse& profile) const {
        return ResourcesWereModified(PlayerResources(profile));
    }

    // This class doesn't write it. Until a caller does, it holds 0 and 0, and other amounts count
    // as modified.
    PlayerResources LastPlayerResources;
};

} // namespace UI
