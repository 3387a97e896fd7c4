#pragma once

#include "engine/scene/Component.h"

namespace UI {

class LoadingScreenView;

/// A page of a `Screen`. It is hidden through its canvas group, so it stays active and keeps its subscriptions.
class SubScreen : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int priority MEMBER priority)
    Q_PROPERTY(bool paintedAhead MEMBER paintedAhead)

public:
    using Component::Component;

    /// Raised while the overlay is still up.
    static inline Engine::Event<SubScreen*> OnSubScreenShow;
    /// Raised once the overlay is down, and only when every handler of the show has returned normally.
    static inline Engine::Event<SubScreen*> OnSubScreenShownSuccessfully;

    /// The page with the lowest value is its screen's default.
    int priority = 0;
    /// Painted while hidden, soon after the scene's first frame, so that its first showing paints only what has
    /// changed.
    bool paintedAhead = false;

    void Show(LoadingScreenView* overlay = nullptr);
    void Hide();

private:
    void FirstFrame() override;
};

} // namespace UI
