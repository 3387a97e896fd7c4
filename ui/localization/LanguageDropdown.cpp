/*
 * Fills a dropdown with language names and passes a choice on to the localization manager, the
 * state manager and its own listeners. Codes and names share one order, so an option's index leads
 * back to its code.
 */
#include "ui/localization/LanguageDropdown.h"

#include "engine/widgets/Dropdown.h"
#include "network/StateManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/files/IsoCodes.h"

namespace UI {

bool LanguageDropdown::Interactable() const {
    return Control().IsInteractable();
}

void LanguageDropdown::SetInteractable(bool interactable) {
    Control().SetInteractable(interactable);
}

void LanguageDropdown::Render() {
    const LocalizationManager& manager = LocalizationManager::Instance();
    _availableLanguages = manager.getAvailableLanguages();

    QStringList names;
    std::ranges::transform(std::as_const(_availableLanguages), std::back_inserter(names), IsoCodes::GetName);
    Control().SetOptions(names);
    // A current language that is not in the list gives -1.
    Control().SetValueWithoutNotify(static_cast<int>(_availableLanguages.indexOf(manager.currentLanguage())));
}

void LanguageDropdown::LanguageSelected(int option) {
    LocalizationManager& manager = LocalizationManager::Instance();
    const QString name = IsoCodes::GetName(_availableLanguages.value(option));
    manager.SetLanguage(name);
    Network::StateManager::Instance().SavePlayerLanguage(name);
    // SetLanguage only picks the language; this call loads its terms and redraws, so listeners of
    // ValueChanged run after the texts were told to render.
    manager.RenderCurrentlySetLanguage();
    ValueChanged.Raise(name);
}

void LanguageDropdown::Created() {
    Control().OnValueChanged.Subscribe(this, &LanguageDropdown::LanguageSelected);
}

void LanguageDropdown::FirstFrame() {
    Render();
}

Engine::Dropdown& LanguageDropdown::Control() const {
    return _dropDown ? *_dropDown : *Find<Engine::Dropdown>();
}

} // namespace UI
