/*
 * Keeps a team and, on Render, writes the names of its players into a single label, one to a line.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"
#include "proto/Messages.h"

namespace UI::Meta {

/// The roster of any team, in the other-team popup.
class OtherTeamTable : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    // Only stores a copy; the label changes with the next Render.
    void setTeamToRender(const Proto::Team::GetTeamResponse& team) { _teamToRender = team; }

    void Render(bool /*informative*/) {
        QStringList names;
        for (const auto& player : _teamToRender.players())
            names.append(Engine::ToQt(player.username()));
        Find<Engine::Label>()->SetPlainText(names.join('\n'));
    }

private:
    Proto::Team::GetTeamResponse _teamToRender;
};

} // namespace UI::Meta
