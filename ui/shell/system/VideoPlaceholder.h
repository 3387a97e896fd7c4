#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Plays on the child "Video" in place of a rewarded video: it runs to its end by itself unless the player closes it.
class VideoPlaceholder : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double kLengthSeconds = 5;

    using Component::Component;

protected:
    void Created() override;

private:
    void OnPlaybackChanged();
    Engine::Routine Play();

    Engine::RoutineHandle _playing;
};

} // namespace UI
