#pragma once

#include "engine/scene/Component.h"

#include <QUrl>

namespace UI::Onboarding {

/// Flips its picture through the frames of the pointing glove.
class HelperGlove : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Seconds a frame.
    Q_PROPERTY(double animationTime MEMBER animationTime)
    Q_PROPERTY(QList<QUrl> sprites MEMBER Sprites)

private:
    // Both start a chain, so the first showing runs at double speed.
    void Enabled() override { StartRoutine(AnimationFrame()); }
    void FirstFrame() override { StartRoutine(AnimationFrame()); }

    Engine::Routine AnimationFrame();

    double animationTime = 0.2;
    QList<QUrl> Sprites;
    qsizetype currentSprite = 0;
};

} // namespace UI::Onboarding
