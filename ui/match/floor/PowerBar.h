#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Picture;
class RectTransform;
} // namespace Engine

namespace UI::Match {

/// The two sides' shares of a floor's power, home on the left and the own team in blue. A side that is far behind
/// glows.
class PowerBar : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The bar of an own team that is at home, and of one that is away.
    Q_PROPERTY(QQuickItem* blueVariantPr MEMBER _blueVariantPr)
    Q_PROPERTY(QQuickItem* redVariantPr MEMBER _redVariantPr)
    Q_PROPERTY(QQuickItem* glowBlueLeft MEMBER _glowBlueLeft)
    Q_PROPERTY(QQuickItem* glowRedLeft MEMBER _glowRedLeft)
    Q_PROPERTY(QQuickItem* glowBlueRight MEMBER _glowBlueRight)
    Q_PROPERTY(QQuickItem* glowRedRight MEMBER _glowRedRight)

public:
    /// `progress` is the away side's share. `immediate` all but skips the motion.
    void Render(float progress, bool myTeamIsHome, bool immediate);

private:
    void Created() override;

    void RenderGlows(float progress, bool myTeamIsHome);

    QQuickItem* _blueVariantPr = nullptr;
    QQuickItem* _redVariantPr = nullptr;
    QQuickItem* _glowBlueLeft = nullptr;
    QQuickItem* _glowRedLeft = nullptr;
    QQuickItem* _glowBlueRight = nullptr;
    QQuickItem* _glowRedRight = nullptr;

    Engine::Picture* _progressEnemy = nullptr;
    Engine::RectTransform* _light = nullptr;
    double _progressBarLightX = 0;
};

} // namespace UI::Match
