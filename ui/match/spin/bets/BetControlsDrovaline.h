/*
 * Takes the overlay, the snow's parent and two snow templates from QML, and keeps the running
 * snowfalls and the thaw's tween between calls.
 */
#pragma once

#include "engine/motion/Tween.h"
#include "ui/match/spin/BetControls.h"

namespace UI::Match {

/// The ice-hockey edition's controls: while auto-spin runs, snow falls and the panel freezes over.
class BetControlsDrovaline : public UI::Match::BetControls {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* snowFreeze MEMBER _snowFreeze)
    Q_PROPERTY(QQuickItem* snowHolder MEMBER _snowHolder)
    Q_PROPERTY(QQmlComponent* snowTemplate01 MEMBER _snowTemplate01)
    Q_PROPERTY(QQmlComponent* snowTemplate02 MEMBER _snowTemplate02)

private:
    void Created() override;

    void Freeze();
    void Thaw();
    QQuickItem* StartSnow(QQmlComponent* snowTemplate) const;

    QQuickItem* _snowFreeze = nullptr;
    QQuickItem* _snowHolder = nullptr;
    QQmlComponent* _snowTemplate01 = nullptr;
    QQmlComponent* _snowTemplate02 = nullptr;
    // Set while snow falls; Freeze tests `_snow01` alone. A QPointer turns null by itself when the
    // item is destroyed elsewhere.
    QPointer<QQuickItem> _snow01;
    QPointer<QQuickItem> _snow02;
    Engine::Tween _thawing;
};

} // namespace UI::Match
