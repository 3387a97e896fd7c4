#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Lets the player slide a back button up and down inside its parent. Its `RectTransform` is anchored at mid-height.
class BackButtonDragable : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Created() override;
    void Slide(double distance);
};

} // namespace UI
