#pragma once

#include "engine/time/GameClock.h"

#include <QAnimationDriver>
#include <QVariantAnimation>

namespace Engine {

/// Puts Qt's animations, QML timers and particles on game time.
class AnimationClock : public QAnimationDriver {
public:
    AnimationClock() {
        install();
        // With only pauses and timers running, Qt would leave the driver and wait in real time.
        _keepAwake.setStartValue(0);
        _keepAwake.setEndValue(0);
        _keepAwake.setLoopCount(-1);
        _keepAwake.start();
    }

    qint64 elapsed() const override { return qRound64((GameClock::Time() - _startedAt) * 1000); }

protected:
    void start() override {
        _startedAt = GameClock::Time();
        QAnimationDriver::start();
    }

private:
    QVariantAnimation _keepAwake;
    double _startedAt = 0;
};

} // namespace Engine
