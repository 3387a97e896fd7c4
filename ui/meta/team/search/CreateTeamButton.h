#pragma once

#include "engine/scene/Component.h"

namespace UI::Meta {

/// Makes its button show the price of a new team and open the founding form.
class CreateTeamButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void FirstFrame() override;
};

} // namespace UI::Meta
