#pragma once

#include "engine/widgets/Button.h"

namespace Engine {

/// A button that each tap switches on or off.
class Toggle : public Engine::Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool checked READ IsOn WRITE SetOnWithoutNotify NOTIFY checkedChanged)

public:
    using Button::Button;

    Event<bool> OnValueChanged;

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);
    void Click() override;

signals:
    void checkedChanged();

private:
    bool _on = false;
};

} // namespace Engine
