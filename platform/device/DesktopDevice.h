#pragma once

#include "platform/Journal.h"
#include "platform/device/DeviceService.h"

namespace Platform {

class KeyValueStore;

/// A desktop has no motor and no gyroscope, and keeps its own screen saver: requests are only recorded.
class DesktopDevice final : public DeviceService {
public:
    /// The identifier is drawn at the first start and kept in `storage`.
    explicit DesktopDevice(KeyValueStore& storage);

    [[nodiscard]] QString UniqueId() const override { return _uniqueId; }
    void Vibrate(Vibration kind) override { _vibrations.Record(kind == Vibration::Pop ? "pop" : "buzz"); }
    void SetSleepTimeout(SleepTimeout timeout) override { _sleepTimeout = timeout; }
    void EnableGyroscope() override { _gyroscopeEnabled = true; }
    [[nodiscard]] QVector3D RotationRate() const override { return _gyroscopeEnabled ? _rotationRate : QVector3D(); }

    /// "buzz" or "pop" for each vibration.
    [[nodiscard]] const QStringList& Vibrations() const { return _vibrations.Entries(); }
    [[nodiscard]] SleepTimeout CurrentSleepTimeout() const { return _sleepTimeout; }
    void SimulateRotation(QVector3D rate) { _rotationRate = rate; }

private:
    QString _uniqueId;
    Journal _vibrations{"Vibration"};
    SleepTimeout _sleepTimeout = SleepTimeout::SystemSetting;
    bool _gyroscopeEnabled = false;
    QVector3D _rotationRate;
};

} // namespace Platform
