#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace UI {

class BarAnimation;

/// Keeps the level, energy, gems and gloves of the top bar in step with the cached profile.
class TopBarPanel : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Created() override;
    void EveryFrame() override;

    BarAnimation* _xpProgressBar = nullptr;
    BarAnimation* _energyProgressBar = nullptr;
    Engine::Label* _gemsText = nullptr;
    Engine::Label* _glovesText = nullptr;
};

} // namespace UI
