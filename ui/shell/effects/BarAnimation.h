#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace UI {

/// Eases a bar towards a value from 0 to 100. Without caps, `barMiddle` is a picture that is filled by amount.
class BarAnimation : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* barStart MEMBER _barStart)
    Q_PROPERTY(QQuickItem* barMiddle MEMBER _barMiddle)
    Q_PROPERTY(QQuickItem* barEnd MEMBER _barEnd)
    Q_PROPERTY(Engine::Label* barValues MEMBER BarValues)
    Q_PROPERTY(double maxBarWidth MEMBER _maxBarWidth)
    Q_PROPERTY(double speed MEMBER _speed)

public:
    /// Written by the bar's users.
    Engine::Label* BarValues = nullptr;

    /// Starts a new easing from the value shown.
    void ShowProgress(double progress);
    double Progress() const { return _progress; }
    double ActualProgress() const { return _actualProgress; }

private:
    enum class BarStates { Empty, Filling, Full };

    void Created() override;
    void EveryFrame() override;

    void AnimateProgress();
    void ActiveParts(BarStates state);

    QQuickItem* _barStart = nullptr;
    QQuickItem* _barMiddle = nullptr;
    QQuickItem* _barEnd = nullptr;
    double _maxBarWidth = 0;
    double _speed = 100;
    double _actualProgress = 0;
    double _beginProgress = 0;
    double _progress = 0;
    double _countingP = 0;
};

} // namespace UI
