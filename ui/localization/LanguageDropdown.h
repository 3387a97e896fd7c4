#pragma once

#include "engine/scene/Component.h"

#include <QStringList>

Q_MOC_INCLUDE("engine/widgets/Dropdown.h")

namespace Engine {
class Dropdown;
}

namespace UI {

/// The language picker: a choice sets, stores and renders the language.
class LanguageDropdown : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Unset: the dropdown that this component stands in.
    Q_PROPERTY(Engine::Dropdown* dropDown MEMBER _dropDown NOTIFY dropDownChanged)

public:
    using Component::Component;

    /// Carries the chosen language's name.
    Engine::Event<QString> ValueChanged;

    bool Interactable() const;
    void SetInteractable(bool interactable);

    /// Lists the languages and selects the current one, without that counting as a choice.
    void Render();
    void LanguageSelected(int option);

signals:
    void dropDownChanged();

private:
    void Created() override;
    void FirstFrame() override;

    Engine::Dropdown& Control() const;

    Engine::Dropdown* _dropDown = nullptr;
    QStringList _availableLanguages;
};

} // namespace UI
