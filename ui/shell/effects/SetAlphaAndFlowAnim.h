#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace UI {

/// Fades, slides and scales its object in steps. Without `additionOnly` the object comes in from its position minus
/// the addition; with it, it leaves towards there. Sliding and scaling need a `RectTransform`.
class SetAlphaAndFlowAnim : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double animTime MEMBER animTime)
    Q_PROPERTY(double xAddition MEMBER Xaddition)
    Q_PROPERTY(double yAddition MEMBER Yaddition)
    Q_PROPERTY(double scaleAddition MEMBER ScaleAddtion)
    Q_PROPERTY(double startAlpha MEMBER StartAlpha)
    Q_PROPERTY(double finalAlpha MEMBER FinalAlpha)
    Q_PROPERTY(double animFPS MEMBER animFPS)
    Q_PROPERTY(bool additionOnly MEMBER additionOnly)

public:
    double animTime = 1.5;
    double Xaddition = 0;
    double Yaddition = 0;
    double ScaleAddtion = 0;
    double StartAlpha = 0;
    double FinalAlpha = 1;
    double animFPS = 10;
    bool additionOnly = false;
    /// Runs one step after the last change.
    std::function<void()> onAnimationEnd;
    bool animating = false;

    /// On an inactive object, the run starts when the object is next activated.
    void StartAnim();
    /// Ends the run where it is, without `onAnimationEnd`.
    void StopAnim();
    static void SetAlphaForAllChildren(QQuickItem* item, double alpha) { item->setOpacity(alpha); }

private:
    void Enabled() override;

    Engine::Routine Animator();
    void Displace(double share);

    Engine::RectTransform* _rt = nullptr;
    Engine::RoutineHandle _run;
    QPointF _startPos;
    QPointF _startScale;
    bool _animationPending = false;
};

} // namespace UI
