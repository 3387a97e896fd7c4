/*
 * SetOn raises OnValueChanged after checkedChanged; QML writes to `checked` use
 * SetOnWithoutNotify, which emits only the signal.
 */
#include "engine/widgets/Toggle.h"

namespace Engine {

void Toggle::SetOn(bool on) {
    if (on == _on)
        return;
    SetOnWithoutNotify(on);
    OnValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    if (std::exchange(_on, on) != on)
        emit checkedChanged();
}

void Toggle::Click() {
    SetOn(!_on);
    Button::Click();
}

} // namespace Engine
