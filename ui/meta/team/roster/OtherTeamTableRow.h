#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

namespace UI::Meta {

/// One player in the other-team popup. Its button leaves on the viewer's own row, and kicks on any other.
class OtherTeamTableRow : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isMe MEMBER isMe NOTIFY rendered)

public:
    Proto::Team::TeamPlayer player;
    int position = 0;
    bool isMe = false;
    bool isCaptainViewingThis = false;
    bool showsOnlineState = false;

    void Render();

signals:
    void rendered();

private:
    void Created() override;
    void RenderOnlineState();
};

} // namespace UI::Meta
