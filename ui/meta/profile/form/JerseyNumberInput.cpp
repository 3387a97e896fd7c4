/*
 * Lets the player type a jersey number and reports each valid one. Typing and the end of editing
 * go through the same handler, which remembers the last valid number and puts it back when the
 * text is no number in range.
 */
#include "ui/meta/profile/form/JerseyNumberInput.h"

#include "engine/widgets/InputField.h"
#include "ui/localization/format/Numbers.h"
#include "ui/meta/profile/ProfileValidators.h"

namespace UI::Meta {

void JerseyNumberInput::Created() {
    _inputField = Find<Engine::InputField>();
    _inputField->OnValueChanged.Subscribe(this, &JerseyNumberInput::OnTextChanged);
    _inputField->OnEndEdit.Subscribe(this, &JerseyNumberInput::OnTextChanged);
}

void JerseyNumberInput::Render(int jerseyNumber) {
    // Stored before the text is set, so that a change handled during SetText already falls back to
    // the new number.
    _lastNumber = jerseyNumber;
    _inputField->SetText(QString::number(jerseyNumber));
}

bool JerseyNumberInput::Interactable() const {
    return _inputField->IsInteractable();
}

void JerseyNumberInput::SetInteractable(bool interactable) {
    _inputField->SetInteractable(interactable);
}

void JerseyNumberInput::OnTextChanged(const QString& text) {
    // Lets the player clear the field to type another number. Once editing is over, empty text is
    // replaced too.
    if (text.trimmed().isEmpty() && _inputField->IsEditing())
        return;
    const std::optional<int> number = Numbers::ParseInt(text);
    // With 10 in the field, typing another 0 gives 100, which is above 99, so the field returns to
    // 10.
    if (!number || *number < AProfileValidatorBase::kMinJerseyNumber ||
        *number > AProfileValidatorBase::kMaxJerseyNumber)
        return Render(_lastNumber);
    _lastNumber = *number;
    // Raised even if the number is unchanged, so listeners must accept repeats.
    ValueChanged.Raise(*number);
}

} // namespace UI::Meta
