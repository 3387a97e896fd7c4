#pragma once

#include "engine/scene/Component.h"

#include <QDateTime>

namespace Engine {
class RectTransform;
}

namespace UI::AnimatedText {

/// One text of a news banner. The wall clock gives its position, so every player sees the same words at once.
class TextMove : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Sends the strip across the banner from right to left, over the banner's width and the strip's width as it was
    /// made on either side of the middle. It destroys itself at the end.
    void Cross(double bannerWidth, const QDateTime& start, const QDateTime& end);

    void setProgress(double progress);
    /// From 0 at the start to 1 at the end; 0 throughout an empty time span.
    double getProgress() const { return _progress; }

private:
    void Created() override;
    void EveryFrame() override;
    void FollowClock();

    Engine::RectTransform* _rt = nullptr;
    double _madeWidth = 0;
    double _startX = 0;
    double _progress = 0;
    double _spanSeconds = 0;
    QDateTime _start;
};

} // namespace UI::AnimatedText
