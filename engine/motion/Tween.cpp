/*
 * Keeps the running tweens in one list, which StepAll advances by game time. A tween lives as long
 * as its target pointer is set; finishing, killing, a thrown exception or the target's destruction
 * clears it, and StepAll then removes the entry. Handles hold only a weak reference to the state.
 */
#include "engine/motion/Tween.h"

#include "engine/Guard.h"
#include "engine/scene/Objects.h"
#include "engine/time/GameClock.h"

#include <QPointer>
#include <private/qvariantanimation_p.h>

namespace Engine {

struct TweenState {
    QPointer<QObject> target;
    QByteArray property;
    TweenOptions options;
    std::function<void(double)> apply;
    double startsAt = 0;
    bool moving = false;
};

namespace {

std::vector<std::shared_ptr<TweenState>> g_tweens;

void KillOlderOnSameProperty(const TweenState& winner) {
    for (const auto& tween : g_tweens) {
        // The list is in starting order, so stopping at the winner spares tweens that were started
        // after it.
        if (tween.get() == &winner)
            return;
        if (tween->target == winner.target && tween->property == winner.property)
            tween->target = nullptr;
    }
}

void Advance(TweenState& tween) {
    constexpr double kRoundingSlack = 1e-6;
    const double elapsed = GameClock::Time() - tween.startsAt;
    if (!tween.target || elapsed < 0)
        return;
    // Older tweens are ended on the first step that moves, not at the start, so they keep running
    // during this one's delay.
    if (!std::exchange(tween.moving, true) && !tween.property.isEmpty())
        KillOlderOnSameProperty(tween);

    // Also true at once for a duration of zero, which keeps the division below from being reached
    // with it.
    const bool finished = elapsed + kRoundingSlack >= tween.options.seconds;
    try {
        tween.apply(QEasingCurve(tween.options.ease).valueForProgress(finished ? 1 : elapsed / tween.options.seconds));
    } catch (...) {
        tween.target = nullptr;
        throw;
    }
    // The target is cleared before the callback, so IsRunning is already false inside it. If apply
    // killed the tween, the callback is skipped.
    if (finished && std::exchange(tween.target, nullptr) && tween.options.onComplete)
        tween.options.onComplete();
}

} // namespace

bool Tween::IsRunning() const {
    const auto state = _state.lock();
    return state && state->target;
}

void Tween::Kill() const {
    if (const auto state = _state.lock())
        state->target = nullptr;
}

Tween Tweens::Run(QObject* target, TweenOptions options, std::function<void(double)> apply) {
    const double startsAt = GameClock::Time() + options.delay;
    g_tweens.push_back(
        std::make_shared<TweenState>(TweenState{target, {}, std::move(options), std::move(apply), startsAt}));
    return Tween(g_tweens.back());
}

Tween Tweens::Property(QObject* target, const char* property, QVariant to, TweenOptions options) {
    // Converts the end value to the property's own type, so that both ends suit the same
    // interpolator.
    if (!target || !to.convert(target->property(property).metaType()))
        throw MissingObject(fmt::format("No property \"{0}\" to tween.", property));

    const auto interpolate = QVariantAnimationPrivate::getInterpolator(to.userType());
    if (!interpolate)
        throw MissingObject(fmt::format("The property \"{0}\" cannot be tweened.", property));

    const QByteArray name(property);
    Tween tween = Run(target, std::move(options), [=, from = QVariant()](double progress) mutable {
        // The start value is read on the first step, after any delay, so the motion begins from
        // what the property holds then.
        if (!from.isValid())
            from = target->property(name);
        target->setProperty(name, progress == 1 ? to : interpolate(from.constData(), to.constData(), progress));
    });
    // Run has just appended this tween, so the last entry is its state.
    g_tweens.back()->property = name;
    return tween;
}

void Tweens::StepAll() {
    // By index: a callback may start further tweens.
    const std::size_t count = g_tweens.size();
    // The count is taken beforehand, so tweens started by a callback first move in the next step.
    for (std::size_t index = 0; index < count; ++index)
        Guard([index] { Advance(*g_tweens[index]); });
    // Entries are erased only after the loop, since removing one earlier would shift the indices.
    std::erase_if(g_tweens, [](const auto& tween) { return !tween->target; });
}

void Tweens::KillAll() {
    g_tweens.clear();
}

} // namespace Engine
