/*
 * Computes a particle's pose from its birth values and age by closed formulas: first the free
 * path, then the pull to a target, the size and the fades.
 */
#include "engine/particles/Particle.h"

#include "engine/particles/ParticleStyle.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr double kSwayRadiansPerSecond = 2.4;
constexpr double kLeastDrag = 0.001;
constexpr double kEdgeOnWidth = 0.15;

QPointF FreePosition(const Particle& particle, const ParticleStyle& style) {
    // The formulas below divide by the drag. With this floor, a drag of 0 gives almost undamped
    // flight and a fall close to half of gravity times age squared.
    const double drag = std::max(style.drag, kLeastDrag);
    const double coasted = -std::expm1(-drag * particle.age) / drag;
    const double fallen = style.gravity * (particle.age - coasted) / drag;
    // Subtracting the sine at birth makes the sway start from zero, at the origin.
    const double swayed =
        std::sin(particle.swayPhase + particle.age * kSwayRadiansPerSecond) - std::sin(particle.swayPhase);
    return particle.origin + particle.velocity * coasted + QPointF(style.sway * swayed, fallen);
}

// A length of 0 counts as complete, so a fade of 0 means no fade.
double Ramp(double progress, double length) {
    return length > 0 ? std::clamp(progress / length, 0.0, 1.0) : 1;
}

} // namespace

ParticlePose Particle::Pose(const ParticleStyle& style, std::optional<QPointF> target) const {
    const double progress = Ramp(age, life);
    const QPointF free = FreePosition(*this, style);
    const double height = size * std::lerp(1.0, style.endScale, progress);
    // With a target, progress 0.5 gives a pull of 0.125, an eighth of the way from the free path.
    return {
        .centre = target ? free + (*target - free) * std::pow(progress, 3) : free,
        .width = height * std::max(std::abs(std::cos(qDegreesToRadians(tumble * age))), kEdgeOnWidth),
        .height = height,
        .rotation = (style.pointsAhead ? qRadiansToDegrees(std::atan2(velocity.y(), velocity.x())) : 0) + spin * age,
        .opacity = colour.alphaF() * Ramp(progress, style.fadeIn) * Ramp(1 - progress, style.fadeOut),
        .tint = colour.rgb(),
        .age = age,
    };
}

} // namespace Engine
