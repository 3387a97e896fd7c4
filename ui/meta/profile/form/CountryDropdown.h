#pragma once

#include "app/countries/Country.h"
#include "engine/scene/Component.h"

namespace Engine {
class Dropdown;
}

namespace UI::Meta {

/// The country picker: the chosen flag, which gives way to the list of all flags when it is tapped.
class CountryDropdown : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class SelectedCountryRenderOption { AsCountryFlag, AsCountryDropdown };
    using Countries = std::vector<const App::Country*>;

    Engine::Event<const App::Country&> ValueChanged;

    /// Without `countries` it offers all; without `selectedCountry` it shows the closed list with nothing chosen.
    void Render(const App::Country* selectedCountry, Countries countries, SelectedCountryRenderOption option);
    bool Interactable() const;
    void SetInteractable(bool interactable);

private:
    void Created() override;
    void FirstFrame() override { Collapse(); }
    void AfterFrame() override;

    void Collapse();
    void RenderOptions();
    void OnOptionChosen(int index);
    Engine::Routine OpenNextFrame();

    Engine::Dropdown* _dropdown = nullptr;
    const App::Country* _selectedCountry = nullptr;
    Countries _countries;
    bool _deferredExpansionRequested = false;
};

} // namespace UI::Meta
