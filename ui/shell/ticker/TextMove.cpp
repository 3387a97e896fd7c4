#include "ui/shell/ticker/TextMove.h"

#include "engine/geometry/RectTransform.h"
#include "engine/time/WallClock.h"
#include "ui/localization/format/Times.h"
#include "ui/shell/ticker/AnimatingText.h"

namespace UI::AnimatedText {

void TextMove::Created() {
    _rt = Find<Engine::RectTransform>();
}

void TextMove::Cross(double bannerWidth, const QDateTime& start, const QDateTime& end) {
    // From just beyond the banner's right edge to just beyond its left edge, so that the text is in view for the
    // whole time span. The strip's width is an estimate that its text may overhang.
    double width = Item()->width();
    for (const QQuickItem* text : Item()->childItems())
        width = std::max(width, text->width());
    _startX = (bannerWidth + width) / 2;
    _start = start;
    _spanSeconds = TimeSpan::Between(start, end).totalSeconds;
    FollowClock();
    WantEveryFrame();
}

void TextMove::setProgress(double progress) {
    _progress = progress;
    _rt->SetAnchoredX(std::lerp(_startX, -_startX, progress));
}

void TextMove::FollowClock() {
    const double elapsed = TimeSpan::Between(_start, Engine::WallClock::Now()).totalSeconds;
    setProgress(_spanSeconds > 0 ? elapsed / _spanSeconds : 0);
}

void TextMove::EveryFrame() {
    FollowClock();
    if (_spanSeconds > 0 && _progress <= 1)
        return;
    Engine::Destroy(Item());
    Engine::FindInParents<AnimatingText>(Item())->OnTextDestroyed.Raise();
}

} // namespace UI::AnimatedText
