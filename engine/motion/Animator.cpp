/*
 * Finds animations, properties and signals by name through Qt's meta-object system and drives them
 * for code. At most one state is current, and Play replaces it.
 */
#include "engine/motion/Animator.h"

namespace Engine {

void Animator::Play(const QString& state) {
    // Looked up first, so an unknown name throws while the current state is still playing.
    QObject* next = AnimationOf(state);
    if (!_state.isEmpty())
        QMetaObject::invokeMethod(AnimationOf(_state), "stop");
    _state = state;
    // Listeners see the new name after the old animation has stopped and before the new one
    // starts.
    emit stateChanged();
    QMetaObject::invokeMethod(next, "start");
}

void Animator::SetBool(const char* parameter, bool value) {
    if (metaObject()->indexOfProperty(parameter) < 0)
        Detail::ThrowMissing(Item(), parameter, "animator parameter");
    setProperty(parameter, value);
}

void Animator::SetTrigger(const char* parameter) {
    // Signals are found by full signature, "upgraded" as "upgraded()", so one with parameters does
    // not match.
    const int trigger = metaObject()->indexOfSignal(QByteArray(parameter).append("()"));
    if (trigger < 0)
        Detail::ThrowMissing(Item(), parameter, "animator trigger");
    metaObject()->method(trigger).invoke(this);
}

void Animator::SetSpeed(double speed) {
    if (std::exchange(_speed, speed) != speed)
        emit speedChanged();
}

QObject* Animator::AnimationOf(const QString& state) const {
    const auto found = std::ranges::find(_animations, state, &QObject::objectName);
    if (found == _animations.end())
        Detail::ThrowMissing(Item(), state, "animator state");
    return *found;
}

} // namespace Engine
