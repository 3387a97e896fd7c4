#pragma once

#include "proto/Messages.h"
#include "ui/localization/Terms.h"

namespace UI::Match {

/// One side's owners of a floor, in which a missing player reads as "Empty".
class OwnerPlayersList {
public:
    using Player = Proto::Match::FloorPlayerState;

    OwnerPlayersList() = default;
    explicit OwnerPlayersList(const google::protobuf::RepeatedPtrField<Player>& players) : _players(players) {}

    static Player DefaultPlayer() {
        Player player;
        player.set_username(Term("game.homeScreen.inningSubScreen.emptySlot").toStdString());
        return player;
    }

    Player operator[](int index) const {
        return index >= 0 && index < _players.size() ? _players[index] : DefaultPlayer();
    }

    /// The stronger of the two owners; of equals, the first.
    Player GetScoringPlayer() const { return (*this)[(*this)[0].power() < (*this)[1].power() ? 1 : 0]; }

private:
    google::protobuf::RepeatedPtrField<Player> _players;
};

} // namespace UI::Match
