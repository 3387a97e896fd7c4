/*
 * Follows the playback state of the local rewarded videos. Each change shows or hides the child
 * and restarts or stops the countdown, which reports the video as completed when it runs out; the
 * close button abandons it instead.
 */
#include "ui/shell/system/VideoPlaceholder.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "platform/Services.h"
#include "ui/localization/Terms.h"

#include <cmath>

namespace UI {
namespace {

Platform::LocalRewardedVideos& Videos() {
    return Platform::Services::Current().ads;
}

} // namespace

void VideoPlaceholder::Created() {
    Videos().OnPlaybackChanged.Subscribe(this, &VideoPlaceholder::OnPlaybackChanged);
    Find<Engine::Button>("Video/CloseButton")->OnClick.Subscribe(this, [] { Videos().AbandonVideo(); });
    // Takes on the state that playback already has, as no event will repeat it.
    OnPlaybackChanged();
}

void VideoPlaceholder::OnPlaybackChanged() {
    Engine::SetActive(Find("Video"), Videos().IsOpen());
    // An open video that is not playing stays visible but cannot be closed from here.
    Engine::SetActive(Find("Video/CloseButton"), Videos().IsPlaying());
    if (Videos().IsPlaying())
        RestartRoutine(_playing, Play());
    else
        _playing.Stop();
}

Engine::Routine VideoPlaceholder::Play() {
    auto* progress = Find<Engine::Picture>("Video/Fill");
    auto* status = Find<Engine::Label>("Video/Status");

    // The end is fixed once and the rest measured against the clock, so uneven frames do not add
    // up to a different length.
    const double end = Engine::GameClock::Time() + kLengthSeconds;
    for (double left = kLengthSeconds; left > 0; left = end - Engine::GameClock::Time()) {
        progress->SetFillAmount(1 - left / kLengthSeconds);
        // Rounded up, so 4.2 seconds left read as 5 and the last fraction as 1, not 0.
        status->SetText(Term("system.video.countdown", static_cast<int>(std::ceil(left))));
        co_await Engine::NextFrame();
    }

    // The loop ends without drawing a full bar, since its last pass still had time left.
    progress->SetFillAmount(1);
    status->SetText(Term("system.video.rewarding"));
    Videos().CompleteVideo();
}

} // namespace UI
