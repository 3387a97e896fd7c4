/*
 * Puts its own `RectTransform` at the world position of the item that carries the `CardAnimator`,
 * on the first frame, so later moves are not followed.
 */
#pragma once

#include "engine/geometry/RectTransform.h"
#include "ui/match/spin/CardAnimator.h"

namespace UI::Onboarding {

/// Moves its object onto the cards.
class FtueCardPositioner : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void FirstFrame() override {
        QQuickItem* cards = Engine::FindOfType<Match::CardAnimator>()->Item();
        Find<Engine::RectTransform>()->SetWorldPosition(Engine::RectTransform::WorldPositionOf(cards));
    }
};

} // namespace UI::Onboarding
