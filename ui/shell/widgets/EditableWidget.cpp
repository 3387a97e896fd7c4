#include "ui/shell/widgets/EditableWidget.h"

#include "engine/widgets/InputField.h"

namespace UI {

void EditableWidget::AfterFrame() {
    if (!_editableComponent || !_editIcon)
        return SetEnabled(false);
    // By property: fields, sliders and buttons share it, but no base class.
    constexpr const char* kInteractable = "interactable";
    if (_makeReadOnly)
        _editableComponent->setProperty(kInteractable, false);
    const auto* field = qobject_cast<Engine::InputField*>(_editableComponent);
    const bool typing = field && field->IsEditing();
    Engine::SetActive(_editIcon, _editableComponent->property(kInteractable).toBool() && !typing);
}

} // namespace UI
