#include "engine/widgets/Dropdown.h"

#include "engine/Guard.h"
#include "engine/Runtime.h"

#include <algorithm>

namespace Engine {

Dropdown::Dropdown(QQuickItem* parent) : Button(parent) {
    // The open list stands outside the dropdown, so it would not go with it by itself.
    const auto close = [this] { Guard([this] { SetOpen(false); }); };
    connect(this, &QQuickItem::visibleChanged, this, close);
    connect(this, &QQuickItem::enabledChanged, this, close);
    connect(this, &PointerArea::interactableChanged, this, close);
}

Dropdown::~Dropdown() {
    // An item deleted while it still stands in another, as the objects of a part-made scene are, has its visibility
    // changed by the base's destructor, when this part of it is gone.
    disconnect(this, nullptr, this, nullptr);
}

void Dropdown::SetOptions(const QList<DropdownOption>& options) {
    SetOpen(false);
    _options = options;
    _value = Clamped(_value);
    emit optionsChanged();
    emit valueChanged();
}

void Dropdown::SetOptions(const QStringList& texts) {
    QList<DropdownOption> options;
    for (const QString& text : texts)
        options.append({text});
    SetOptions(options);
}

void Dropdown::SetValue(int index) {
    if (index == _value || Clamped(index) == _value)
        return;
    SetValueWithoutNotify(index);
    OnValueChanged.Raise(Value());
}

void Dropdown::SetValueWithoutNotify(int index) {
    if (std::exchange(_value, Clamped(index)) != Clamped(index))
        emit valueChanged();
}

void Dropdown::ClearValue() {
    _value = -1;
    emit valueChanged();
}

void Dropdown::SetOpen(bool open) {
    if (open == _open || (open && _options.isEmpty()))
        return;
    _open = open;
    emit openChanged();
    OnOpenChanged.Raise(open);
}

QQuickItem* Dropdown::Overlay() const {
    return Runtime::Current().Canvas();
}

void Dropdown::Click() {
    SetOpen(!_open);
    Button::Click();
}

void Dropdown::choose(int index) {
    Guard([&] {
        SetOpen(false);
        SetValue(index);
    });
}

int Dropdown::Clamped(int index) const {
    return std::clamp(index, 0, std::max(Count() - 1, 0));
}

} // namespace Engine
