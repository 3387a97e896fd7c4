/*
 * Switches between a single flag and a dropdown of flags. Every change of state goes through
 * Render, which rebuilds the options and shows one of the two. Tapping the flag renders the
 * dropdown and opens it a frame later; a choice, or closing the list without one, collapses it to
 * the flag again. Countries are held as plain pointers and compared by address, so they must
 * outlive this component.
 */
#include "ui/meta/profile/form/CountryDropdown.h"

#include "app/countries/CountryDatabase.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Picture.h"

namespace UI::Meta {

void CountryDropdown::Created() {
    _dropdown = Find<Engine::Dropdown>("Dropdown");
    _dropdown->OnValueChanged.Subscribe(this, &CountryDropdown::OnOptionChosen);
    Find<Engine::Button>("SelectedCountry")->OnClick.Subscribe(this, [this] {
        Render(_selectedCountry, _countries, SelectedCountryRenderOption::AsCountryDropdown);
    });
    WantAfterFrame();
}

void CountryDropdown::Render(const App::Country* selectedCountry, Countries countries,
                             SelectedCountryRenderOption option) {
    _selectedCountry = selectedCountry;
    // The parameter is a copy, so callers here can pass _countries itself.
    _countries = std::move(countries);
    if (_countries.empty())
        App::CountryDatabase::GetCountries(_countries);
    // Ensures that RenderOptions finds the selected country and gets a valid index.
    if (_selectedCountry && std::ranges::count(_countries, _selectedCountry) == 0)
        _countries.insert(_countries.begin(), _selectedCountry);
    RenderOptions();

    const bool asFlag = _selectedCountry && option == SelectedCountryRenderOption::AsCountryFlag;
    Find<Engine::Picture>("SelectedCountry/Flag")->SetSource(_selectedCountry ? _selectedCountry->SquareFlag : QUrl());
    Engine::SetActive(Find("SelectedCountry"), asFlag);
    Engine::SetActive(_dropdown, !asFlag);
    // Tells AfterFrame that the list is still closed because it is about to open; without this,
    // the dropdown would collapse before it opened.
    _deferredExpansionRequested = _selectedCountry && !asFlag;
    if (_deferredExpansionRequested)
        StartRoutine(OpenNextFrame());
}

bool CountryDropdown::Interactable() const {
    return _dropdown->IsInteractable();
}

void CountryDropdown::SetInteractable(bool interactable) {
    _dropdown->SetInteractable(interactable);
}

void CountryDropdown::AfterFrame() {
    const bool closedWithoutChoice =
        Engine::IsActive(_dropdown) && !_dropdown->IsOpen() && !_deferredExpansionRequested;
    if (closedWithoutChoice && _selectedCountry)
        Collapse();
}

void CountryDropdown::Collapse() {
    Render(_selectedCountry, _countries, SelectedCountryRenderOption::AsCountryFlag);
}

void CountryDropdown::RenderOptions() {
    QList<Engine::DropdownOption> options;
    for (const App::Country* country : _countries)
        options.append({{}, country->SquareFlag});
    _dropdown->SetOptions(options);
    // Set without notifying, since OnOptionChosen would render again and report a choice the
    // player did not make.
    if (_selectedCountry)
        _dropdown->SetValueWithoutNotify(int(std::ranges::find(_countries, _selectedCountry) - _countries.begin()));
    else
        _dropdown->ClearValue();
}

void CountryDropdown::OnOptionChosen(int index) {
    // The options were built in the order of _countries, so the index fits both.
    _selectedCountry = _countries.at(index);
    Collapse();
    ValueChanged.Raise(*_selectedCountry);
}

Engine::Routine CountryDropdown::OpenNextFrame() {
    co_await Engine::NextFrame();
    // Clears the request while reading it. If a collapse came in between, the value is already
    // false and the list stays closed.
    _dropdown->SetOpen(std::exchange(_deferredExpansionRequested, false));
}

} // namespace UI::Meta
