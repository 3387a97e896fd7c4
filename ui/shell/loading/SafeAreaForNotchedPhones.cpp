/*
 * Turns the safe area's pixel rectangle into fractions of the screen and sets them as anchors when
 * the object is created.
 */
#include "ui/shell/loading/SafeAreaForNotchedPhones.h"

#include "engine/Runtime.h"
#include "engine/geometry/RectTransform.h"

namespace UI {
namespace {

QPointF AsFractionOfScreen(QPointF pixels) {
    const QSizeF screen = Engine::Runtime::Current().ScreenSize();
    return {pixels.x() / screen.width(), pixels.y() / screen.height()};
}

} // namespace

QPointF SafeAreaForNotchedPhones::GetSafeAreaAnchorMin() {
    const QRectF area = Engine::Runtime::Current().SafeArea();
    // On a screen of 1000 by 2000 with an area of 1000 by 1800 at (0, 100), the minimum is (0,
    // 0.05) and the maximum (1, 0.95).
    return AsFractionOfScreen({area.x(), area.y()});
}

QPointF SafeAreaForNotchedPhones::GetSafeAreaAnchorMax() {
    const QRectF area = Engine::Runtime::Current().SafeArea();
    return AsFractionOfScreen({area.x() + area.width(), area.y() + area.height()});
}

void SafeAreaForNotchedPhones::Created() {
    // An empty screen size would lead to a division by zero, so the anchors stay as they are.
    if (Engine::Runtime::Current().ScreenSize().isEmpty())
        return;
    auto* rect = Find<Engine::RectTransform>();
    rect->SetAnchorMin(GetSafeAreaAnchorMin());
    rect->SetAnchorMax(GetSafeAreaAnchorMax());
}

} // namespace UI
