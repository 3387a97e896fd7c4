#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class InputField;
}

namespace UI::Meta {

/// The jersey-number field. It may be empty while the player types; any other invalid text is taken back at once.
class JerseyNumberInput : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Engine::Event<int> ValueChanged;

    void Render(int jerseyNumber);
    bool Interactable() const;
    void SetInteractable(bool interactable);

private:
    void Created() override;

    void OnTextChanged(const QString& text);

    Engine::InputField* _inputField = nullptr;
    int _lastNumber = 0;
};

} // namespace UI::Meta
