#pragma once

#include <QColor>
#include <QPointF>

#include <optional>

namespace Engine {

class ParticleStyle;

/// A particle as it is drawn, in its emitter's coordinates.
struct ParticlePose {
    QPointF centre;
    double width = 0;
    double height = 0;
    double rotation = 0;
    double opacity = 1;
    QRgb tint = 0;
    double age = 0; ///< Seconds since its birth.
};

/// What was drawn by lot at a particle's birth. Its pose follows from its age alone, whatever the frame rate.
struct Particle {
    QPointF origin;
    QPointF velocity;
    double size = 0;
    double life = 0;
    double spin = 0;
    double tumble = 0;
    double swayPhase = 0;
    QColor colour;
    double age = 0;

    /// With a `target` the particle leaves its free path ever faster and reaches the target as its life ends.
    ParticlePose Pose(const ParticleStyle& style, std::optional<QPointF> target) const;
};

} // namespace Engine
