#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Slider.h"

namespace UI::Meta {

/// Turns the player's gems into the team's coins.
class DonateTeamCoinsPopup : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Render() { Find<Engine::Slider>("Amount")->SetValue(0); }
};

} // namespace UI::Meta
