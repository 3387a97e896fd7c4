#pragma once

#include "engine/scene/Component.h"

namespace UI::Match {

/// An interlude after a triple. Its object is inactive between rounds, and stands beside "SpinningUI".
class Minigame : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    /// Shows or hides the minigame and the dim behind it.
    void SetOpen(bool open);
    /// Turns the spin's cards face down and lets the spin manager apply the outcome.
    static void ResumeSpinning();

    QQuickItem* SpinningUi(const QString& path) const;
};

} // namespace UI::Match
