/*
 * Fly plays a burst at the origin, waits, and then launches the icons at fixed intervals, with a
 * burst at the destination after each. LaunchIcon gives each icon its own tween and its own
 * delayed destruction, so several can be in the air at once.
 */
#include "ui/shell/effects/VFX_From_To.h"

#include "engine/geometry/RectTransform.h"
#include "engine/motion/Tween.h"
#include "engine/time/Random.h"
#include "ui/shell/effects/Spawn.h"

namespace UI {
namespace {

constexpr double kExplosionSeconds = 2;
constexpr double kLeadSeconds = 0.5;
constexpr double kSecondsBetweenIcons = 0.37;
constexpr double kLingerSeconds = 1;
constexpr double kArrivalBurstSeconds = 3;

} // namespace

Engine::Routine VFX_From_To::Fly() {
    SpawnBurstOn(explosionPrefab, originDestination, kExplosionSeconds);
    co_await Engine::Seconds(kLeadSeconds);
    for (int icon = 0; icon < amount; ++icon) {
        LaunchIcon();
        co_await Engine::Seconds(kSecondsBetweenIcons);
        // This burst follows its launch by 0.37 seconds, whatever the flight time is. With three
        // icons, launches come at 0.5, 0.87 and 1.24 seconds, and bursts at 0.87, 1.24 and 1.61.
        SpawnBurstOn(startParticles, destination, kArrivalBurstSeconds);
    }
}

void VFX_From_To::LaunchIcon() {
    using Engine::RectTransform;
    QQuickItem* icon = SpawnOn(UI_PrefabObject, originDestination);
    const QPointF from =
        icon->position() + QPointF(Engine::Random::Range(-spread, spread), 0) * RectTransform::kUnitsPerWorldUnit;
    // Both ends are in the origin's coordinates, as the icon is its child. The offset counts
    // upwards, so its y is negated, and subtracting the icon's own centre makes the centres meet.
    const QPointF to = originDestination->mapFromItem(destination, Engine::Find(destination)->boundingRect().center()) +
                       QPointF(offset.x(), -offset.y()) * RectTransform::kUnitsPerWorldUnit -
                       icon->boundingRect().center();
    icon->setPosition(from);
    Engine::Tweens::Run(icon, {.seconds = time, .ease = QEasingCurve::Type(easeType)},
                        [icon, from, to](double progress) { icon->setPosition(from + (to - from) * progress); });
    Engine::Destroy(icon, time + kLingerSeconds);
}

} // namespace UI
