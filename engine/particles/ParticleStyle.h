#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// How the particles of an emitter look and move. Lengths are layout units, times seconds, angles degrees clockwise
/// from the right; y points down. A variation is the largest random departure to either side.
class ParticleStyle : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QUrl picture MEMBER picture NOTIFY changed)
    Q_PROPERTY(QList<QColor> tints MEMBER tints NOTIFY changed)
    Q_PROPERTY(double size MEMBER size NOTIFY changed)
    Q_PROPERTY(double sizeVariation MEMBER sizeVariation NOTIFY changed)
    Q_PROPERTY(double endScale MEMBER endScale NOTIFY changed)
    Q_PROPERTY(double life MEMBER life NOTIFY changed)
    Q_PROPERTY(double lifeVariation MEMBER lifeVariation NOTIFY changed)
    Q_PROPERTY(double fadeIn MEMBER fadeIn NOTIFY changed)
    Q_PROPERTY(double fadeOut MEMBER fadeOut NOTIFY changed)
    Q_PROPERTY(double speed MEMBER speed NOTIFY changed)
    Q_PROPERTY(double speedVariation MEMBER speedVariation NOTIFY changed)
    Q_PROPERTY(double angle MEMBER angle NOTIFY changed)
    Q_PROPERTY(double angleVariation MEMBER angleVariation NOTIFY changed)
    Q_PROPERTY(double gravity MEMBER gravity NOTIFY changed)
    Q_PROPERTY(double drag MEMBER drag NOTIFY changed)
    Q_PROPERTY(double sway MEMBER sway NOTIFY changed)
    Q_PROPERTY(double spin MEMBER spin NOTIFY changed)
    Q_PROPERTY(double tumble MEMBER tumble NOTIFY changed)
    Q_PROPERTY(bool pointsAhead MEMBER pointsAhead NOTIFY changed)
    Q_PROPERTY(int fragments MEMBER fragments NOTIFY changed)

public:
    using QObject::QObject;

    QUrl picture;
    QList<QColor> tints; ///< Each particle takes one at random; none leaves the picture as it is.
    double size = 48;
    double sizeVariation = 0;
    double endScale = 1;
    double life = 1; ///< With a target, the flight time.
    double lifeVariation = 0;
    double fadeIn = 0.05; ///< Share of the life.
    double fadeOut = 0.3; ///< Share of the life.
    double speed = 0;
    double speedVariation = 0;
    double angle = -90;
    double angleVariation = 180;
    double gravity = 0;
    double drag = 0;          ///< The rate at which speed decays, per second.
    double sway = 0;          ///< How far a particle drifts from side to side.
    double spin = 0;          ///< The fastest rotation, per second.
    double tumble = 0;        ///< The fastest turning over, like a coin's, per second.
    bool pointsAhead = false; ///< Turns the picture's right edge the way the particle sets off.
    int fragments = 1;        ///< Particles that leave one spot together for each one emitted, as in a firework.

signals:
    void changed();
};

} // namespace Engine
