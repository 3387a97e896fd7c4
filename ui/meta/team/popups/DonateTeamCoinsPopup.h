#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class InputField;
class Slider;
} // namespace Engine

namespace UI::Meta {

/// Turns the player's gems into the team's coins.
class DonateTeamCoinsPopup : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Render();

private:
    void Created() override;

    void OnSliderValueChanged(double position);
    void OnInputValueChanged(const QString& text);
    void UpdateInputValue(qint64 value);
    void DonationRequested() { ShowConfirmation(true); }
    void DonationCancellationRequested() { ShowConfirmation(false); }
    void DonationConfirmationRequested();
    void ShowConfirmation(bool shown);
    void ClosePopup() { Engine::Destroy(Item()); }

    Engine::InputField* _donateAmountInput = nullptr;
    Engine::Slider* _donateAmountSlider = nullptr;
    /// The player's gems when the popup was opened.
    qint64 _maxSliderValue = -1;
    qint64 _teamCoinsPerCurrency = 0;
    int _currentDonationCost = 0;
};

} // namespace UI::Meta
