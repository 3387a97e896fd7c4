#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Plays the one QML animation inside it. A `ScriptAction` in that animation is a signal on the timeline.
class Timeline : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "animation")
    Q_PROPERTY(QObject* animation MEMBER _animation)

public:
    /// From the beginning, also when it is playing.
    Q_INVOKABLE void Play() { Send("restart"); }
    void Pause() {
        if (IsPlaying())
            Send("pause");
    }
    void Stop() { Send("stop"); }

    bool IsPlaying() const {
        return _animation && _animation->property("running").toBool() && !_animation->property("paused").toBool();
    }

protected:
    void Disabled() override { Stop(); }

private:
    void Send(const char* command) const {
        if (_animation)
            QMetaObject::invokeMethod(_animation, command);
    }

    QObject* _animation = nullptr;
};

} // namespace Engine
