#pragma once

#include "engine/scene/Component.h"
#include "ui/match/floor/PlayerLine.h"

namespace UI::Match {

/// Lists a side's strongest assisting players who do not stand on the pitch.
class AssistTable : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using TeamList = google::protobuf::RepeatedPtrField<Proto::Match::FloorPlayerState>;
    using SortedTeam = std::vector<const Proto::Match::FloorPlayerState*>;

    static constexpr double AssistTableLineHeigth = 75;

    /// By power, highest first. It points into `teamList`.
    static SortedTeam ParseTeamListToTeam(const TeamList& teamList);

    /// The first `passPlayers` are on the pitch. The table hides when nobody else is left.
    void SetAssistTable(const SortedTeam& team, std::size_t passPlayers);

private:
    void Created() override;

    std::vector<PlayerLine> _rows;
};

} // namespace UI::Match
