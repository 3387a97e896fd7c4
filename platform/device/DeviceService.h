#pragma once

#include <QString>
#include <QVector3D>

namespace Platform {

enum class Vibration { Buzz, Pop };
enum class SleepTimeout { SystemSetting, NeverSleep };

class DeviceService {
public:
    virtual ~DeviceService() = default;

    /// The same in every run of this installation.
    [[nodiscard]] virtual QString UniqueId() const = 0;

    virtual void Vibrate(Vibration kind) = 0;
    virtual void SetSleepTimeout(SleepTimeout timeout) = 0;

    virtual void EnableGyroscope() = 0;
    /// Unbiased, in radians per second around each axis; zero until the gyroscope is enabled.
    [[nodiscard]] virtual QVector3D RotationRate() const = 0;
};

DeviceService& Device();

} // namespace Platform
