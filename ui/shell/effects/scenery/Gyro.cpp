/*
 * Adds the device's turning rate about its y axis to the item's x in each frame, so the shifts
 * accumulate.
 */
#include "ui/shell/effects/scenery/Gyro.h"

#include "engine/geometry/RectTransform.h"
#include "platform/device/DeviceService.h"

#include <cmath>

namespace UI {

void Gyro::FirstFrame() {
    Platform::Device().EnableGyroscope();
    WantEveryFrame();
}

void Gyro::EveryFrame() {
    constexpr float kTenths = 10;
    // Rounded to tenths: 0.26 counts as 0.3, while 0.04 becomes 0 and leaves the object still.
    const double rate = std::nearbyint(Platform::Device().RotationRate().y() * kTenths) / kTenths;
    Item()->setX(Item()->x() + _shiftModifier * rate * Engine::RectTransform::kUnitsPerWorldUnit);
}

} // namespace UI
