#pragma once

#include "engine/geometry/CanvasGroup.h"

namespace UI {

/// An overlay that blocks input while something loads.
class LoadingScreenView : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double kShownAlpha = 0.8;

    void Show() {
        auto* group = Find<Engine::CanvasGroup>();
        group->SetAlpha(kShownAlpha);
        group->SetInteractable(true);
    }

    void Hide() { Find<Engine::CanvasGroup>()->Hide(); }
};

} // namespace UI
