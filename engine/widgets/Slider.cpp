/*
 * Keeps the value as it was set and applies rounding and the range only on reading, so a value cut
 * off by the range returns when the range widens. `SetValue` and `moveTo` can raise
 * `OnValueChanged`; writes to the `value` property do not.
 */
#include "engine/widgets/Slider.h"

#include "engine/Guard.h"

#include <cmath>

namespace Engine {

Slider::Slider(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &Slider::rangeChanged, this, &Slider::valueChanged);
}

double Slider::Value() const {
    const double value = _wholeNumbers ? std::round(_value) : _value;
    return value > _from ? std::min(value, _to) : _from;
}

void Slider::SetValue(double value) {
    const double before = Value();
    SetValueWithoutNotify(value);
    // Compares what is read, not what is stored: with whole numbers, going from 2.1 to 2.4 stays 2
    // and raises nothing.
    if (Value() != before)
        OnValueChanged.Raise(Value());
}

void Slider::SetValueWithoutNotify(double value) {
    if (std::exchange(_value, value) != value)
        emit valueChanged();
}

void Slider::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable)
        emit interactableChanged();
}

void Slider::moveTo(double value) {
    Guard([&] { SetValue(value); });
}

} // namespace Engine
