#pragma once

#include "engine/scene/Component.h"

namespace UI::Meta {

/// The league's title, and the text of the "InfoButton" beside it.
class LeagueInfo : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Render();

private:
    void Created() override;
    void FirstFrame() override { RenderWithInfo(); }

    void RenderWithInfo();
};

} // namespace UI::Meta
