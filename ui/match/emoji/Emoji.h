#pragma once

#include "engine/scene/Component.h"

namespace UI::Match {

/// One button of the emoji picker: shows its emoji beside the player on the viewed floor.
class Emoji : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    QString Id;

private:
    void Created() override;

    void OnPointerClick();
};

} // namespace UI::Match
