#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades an object and switches its input while it stays active. The state is the item's own `opacity` and
/// `enabled`, which is also how a template sets how it starts.
class CanvasGroup : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double alpha READ Alpha WRITE SetAlpha)

public:
    double Alpha() const { return Item()->opacity(); }
    void SetAlpha(double alpha) { Item()->setOpacity(alpha); }

    /// Without interaction, the pointer passes through to whatever lies behind.
    void SetInteractable(bool interactable) { Item()->setEnabled(interactable); }
    bool IsInteractable() const { return Item()->isEnabled(); }

    /// Opaque and taking input, or neither.
    void SetShown(bool shown) {
        SetAlpha(shown ? 1 : 0);
        SetInteractable(shown);
    }
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    bool IsShown() const { return Alpha() > 0; }
};

} // namespace Engine
