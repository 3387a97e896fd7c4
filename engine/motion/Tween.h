#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QVariant>

#include <functional>
#include <memory>

namespace Engine {

struct TweenOptions {
    double seconds = 0;
    QEasingCurve::Type ease = QEasingCurve::OutQuad;
    double delay = 0;
    std::function<void()> onComplete;
};

struct TweenState;

/// A running tween. An empty handle, or one whose tween has ended, is harmless.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    bool IsRunning() const;

    /// Ends the tween where it is, without its completion callback.
    void Kill() const;

private:
    std::weak_ptr<TweenState> _state;
};

/// Tweens run on game time, also on inactive objects, and end with their target.
namespace Tweens {

/// Calls `apply` each frame with the eased progress from 0 to 1.
Tween Run(QObject* target, TweenOptions options, std::function<void(double)> apply);

/// Takes a number, point, size or colour property from its value at the end of the delay to `to`. When it begins to
/// move, it ends an earlier tween of the same property.
Tween Property(QObject* target, const char* property, QVariant to, TweenOptions options);

void StepAll();
void KillAll();

} // namespace Tweens
} // namespace Engine
