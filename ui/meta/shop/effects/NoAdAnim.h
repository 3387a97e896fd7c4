#pragma once

#include "engine/scene/Component.h"

#include <QUrl>

namespace UI::Meta {

/// Shows on an ad button that a video is being waited for. The button has a picture "Image" and a localized label.
class NoAdAnim : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl sprCircle MEMBER _sprCircle)

public:
    void Run();
    /// The button has its own look again within a quarter of a second.
    void Stop() { _animIsRunning = false; }

private:
    void Enabled() override;
    Engine::Routine Animate();

    QUrl _sprCircle;
    QUrl _sprFilm;
    Engine::RoutineHandle _animation;
    bool _animIsRunning = false;
};

} // namespace UI::Meta
