#include "ui/shell/ticker/TextMove.h"

#include "engine/geometry/RectTransform.h"
#include "engine/time/WallClock.h"
#include "ui/localization/format/Times.h"
#include "ui/shell/ticker/AnimatingText.h"

namespace UI::AnimatedText {

void TextMove::Created() {
    _rt = Find<Engine::RectTransform>();
    _madeWidth = Item()->width();
}

void TextMove::Cross(double bannerWidth, const QDateTime& start, const QDateTime& end) {
    // The range takes the strip as it was made, before its width is fitted to its text: the fitted width would double
    // the way, so that the text crossed in the middle half of the time span and left the banner empty for the rest.
    _startX = bannerWidth + _madeWidth;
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
