#pragma once

#include "engine/scene/Component.h"

#include <QQmlListProperty>

namespace Engine {

/// Lets code drive a template's motion by name. States are the QML animations inside it, named by `objectName`;
/// bool parameters are properties declared on it and triggers are signals:
///
///     Animator {
///         id: animator
///         property bool building
///         signal upgraded
///         NumberAnimation { objectName: "Press"; duration: 300 / animator.speed; ... }
///     }
///
/// An unknown name throws `MissingObject`.
class Animator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "animations")
    Q_PROPERTY(QQmlListProperty<QObject> animations READ Animations)
    Q_PROPERTY(double speed READ Speed WRITE SetSpeed NOTIFY speedChanged)
    Q_PROPERTY(QString state READ State NOTIFY stateChanged)

public:
    /// Stops the current state's animation and plays that of `state` from its beginning.
    void Play(const QString& state);
    bool IsPlaying(const QString& state) const { return AnimationOf(state)->property("running").toBool(); }
    QString State() const { return _state; }

    void SetBool(const char* parameter, bool value);
    void SetTrigger(const char* parameter);

    double Speed() const { return _speed; }
    void SetSpeed(double speed);

signals:
    void speedChanged();
    void stateChanged();

private:
    QQmlListProperty<QObject> Animations() { return {this, &_animations}; }
    QObject* AnimationOf(const QString& state) const;

    QList<QObject*> _animations;
    QString _state;
    double _speed = 1;
};

} // namespace Engine
