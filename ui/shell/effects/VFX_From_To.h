#pragma once

#include "engine/scene/Component.h"

#include <QEasingCurve>

namespace UI {

/// Flies reward icons, one after another, from one object to another, with a burst at either end.
class VFX_From_To : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* iconPrefab MEMBER UI_PrefabObject)
    Q_PROPERTY(QQmlComponent* explosionPrefab MEMBER explosionPrefab)
    /// The burst at the destination.
    Q_PROPERTY(QQmlComponent* startParticles MEMBER startParticles)
    Q_PROPERTY(QQuickItem* originDestination MEMBER originDestination)
    Q_PROPERTY(QQuickItem* destination MEMBER destination)
    /// One of `Easing.InQuad` and its like.
    Q_PROPERTY(int easeType MEMBER easeType)
    Q_PROPERTY(double time MEMBER time)
    Q_PROPERTY(int amount MEMBER amount)
    /// These two are in world units.
    Q_PROPERTY(double spread MEMBER spread)
    Q_PROPERTY(QPointF offset MEMBER offset)

public:
    QQmlComponent* UI_PrefabObject = nullptr;
    QQmlComponent* explosionPrefab = nullptr;
    QQmlComponent* startParticles = nullptr;
    QQuickItem* originDestination = nullptr;
    QQuickItem* destination = nullptr;
    int easeType = QEasingCurve::InQuad;
    double time = 0;
    int amount = 0;
    double spread = 0;
    QPointF offset;

    Q_INVOKABLE void FromTo() { StartRoutine(Fly()); }

private:
    Engine::Routine Fly();
    void LaunchIcon();
};

} // namespace UI
