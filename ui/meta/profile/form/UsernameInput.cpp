/*
 * Wraps a text field so that it refuses names that are too long and shows errors as a coloured
 * placeholder. Render sets the text silently, while typing goes through OnTextChanged, which
 * clears the error and raises ValueChanged.
 */
#include "ui/meta/profile/form/UsernameInput.h"

#include "engine/widgets/InputField.h"

namespace UI::Meta {

void UsernameInput::Created() {
    _inputField = Find<Engine::InputField>();
    // Read before an error can recolour the placeholder, since ClearError restores this value.
    _defaultPlaceholderColor = _inputField->PlaceholderColor();
    _inputField->OnSelect.Subscribe(this, &UsernameInput::ClearError);
    _inputField->OnValueChanged.Subscribe(this, &UsernameInput::OnTextChanged);
}

void UsernameInput::Render(const QString& username, const QString& errorText) {
    _lastValue = username;
    _inputField->SetTextWithoutNotify(username);
    if (errorText.trimmed().isEmpty())
        return ClearError();
    _inputField->SetPlaceholder(errorText.trimmed());
    _inputField->SetPlaceholderColor(_errorTextColor);
    emit errorShown();
}

bool UsernameInput::Interactable() const {
    return _inputField->IsInteractable();
}

void UsernameInput::SetInteractable(bool interactable) {
    _inputField->SetInteractable(interactable);
}

void UsernameInput::OnTextChanged(const QString& text) {
    ClearError();
    // A text of exactly the maximum passes; one more UTF-16 unit puts back _lastValue, the last
    // text accepted or rendered.
    if (text.size() > MAX_USERNAME_LENGTH)
        return _inputField->SetText(_lastValue);
    _lastValue = text;
    ValueChanged.Raise(text);
}

void UsernameInput::ClearError() {
    _inputField->SetPlaceholder(_defaultPlaceholderText);
    _inputField->SetPlaceholderColor(_defaultPlaceholderColor);
}

} // namespace UI::Meta
