#pragma once

#include "ui/meta/rankings/RankingsDropdownOption.h"

#include <vector>

namespace Network {
class StateManager;
}

namespace UI::Meta {

/// The players or teams of one ranking, as its rows show them.
struct Ranking {
    struct Entry {
        QString id;
        QString name;
        /// In the ranking's unit.
        int value = 0;
        QString flagCode;
        QString logoUrl;
        /// From 0.
        int position = 0;
    };

    /// Both block, and are meant for a worker.
    static Ranking FetchTeams(Network::StateManager& state, const RankingsDropdownOption& option, int limit);
    static Ranking FetchPlayers(Network::StateManager& state, const RankingsDropdownOption& option, int limit);

    std::vector<Entry> top;
    /// The entries around the own one.
    std::vector<Entry> neighbors;
};

} // namespace UI::Meta
