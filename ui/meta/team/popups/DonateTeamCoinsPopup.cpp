/*
 * Lets the player choose an amount of gems by text or slider, shows the coins it brings, and
 * donates after a further click to confirm. Both inputs end in UpdateInputValue, which limits the
 * amount, stores it in _currentDonationCost and writes it back to the field, the labels and the
 * slider. It writes without notifying, so the two handlers do not set each other off. Created has
 * to run before Render, as it finds the widgets and reads the rate.
 */
#include "ui/meta/team/popups/DonateTeamCoinsPopup.h"

#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "network/StateManager.h"
#include "ui/localization/format/Numbers.h"
#include "ui/localization/format/TextFormat.h"

#include <cmath>

namespace UI::Meta {
namespace {

using Engine::Button;
using Engine::Label;
using Network::StateManager;

constexpr auto GEM_COIN_ICON = R"(<sprite="DonateTeamCoinsPopup/DonateTeamCoinsGemIcon" name="GemIcon">)";
constexpr auto LARGE_GEM_COIN_ICON = R"(<sprite="DonateTeamCoinsPopup/DonateTeamCoinsGemIcon" name="GemIconLarge">)";
constexpr auto TEAM_COIN_ICON = R"(<sprite="DonateTeamCoinsPopup/DonateTeamCoinsTeamCoinIcon" name="TeamCoinIcon">)";

constexpr qint64 kMinSliderValue = 1;
constexpr double kSliderMiddle = 0.5;

qint64 Gems() {
    return StateManager::Instance().GetUserProfile()->hardcurrency();
}

} // namespace

void DonateTeamCoinsPopup::Created() {
    _teamCoinsPerCurrency = StateManager::Instance().GetGameSettings().team().stadium().teamcoinperhardcurrency();
    _donateAmountInput = Find<Engine::InputField>("AmountInput");
    _donateAmountSlider = Find<Engine::Slider>("AmountSlider");
    _donateAmountInput->OnValueChanged.Subscribe(this, &DonateTeamCoinsPopup::OnInputValueChanged);
    _donateAmountSlider->OnValueChanged.Subscribe(this, &DonateTeamCoinsPopup::OnSliderValueChanged);
    Find<Button>("Actions/DonateButton")->OnClick.Subscribe(this, &DonateTeamCoinsPopup::DonationRequested);
    Find<Button>("Actions/CancelButton")->OnClick.Subscribe(this, &DonateTeamCoinsPopup::DonationCancellationRequested);
    Find<Button>("Actions/ConfirmButton")
        ->OnClick.Subscribe(this, &DonateTeamCoinsPopup::DonationConfirmationRequested);
    ShowConfirmation(false);
}

void DonateTeamCoinsPopup::Render() {
    // The starting value of -1 means that no maximum has been taken yet. Once it is positive,
    // later renders keep it, and with it the slider's scale.
    if (_maxSliderValue <= 0)
        _maxSliderValue = Gems();
    // Both sides of the rate go through the number format, so that they share the language's digits.
    Find<Label>("ConversionRate")
        ->SetText(Format("{0}{1} = {2}{3}", 1, GEM_COIN_ICON, _teamCoinsPerCurrency, TEAM_COIN_ICON));
    // Starts in the middle: 101 gems give 0.5 * 100 + 1 = 51.
    OnSliderValueChanged(kSliderMiddle);
}

void DonateTeamCoinsPopup::OnSliderValueChanged(double position) {
    const float share = std::clamp(static_cast<float>(position), 0.0F, 1.0F);
    // The left end stands for 1 gem, not 0. With 10 gems the middle is 0.5 * 9 + 1 = 5.5, which
    // rounds to 6; with 4 gems it is 2.5, which rounds to 2.
    const float amount = share * static_cast<float>(_maxSliderValue - kMinSliderValue) + kMinSliderValue;
    // Halves go to the even neighbour.
    UpdateInputValue(std::llrint(amount));
}

void DonateTeamCoinsPopup::OnInputValueChanged(const QString& text) {
    if (const auto amount = Numbers::ParseInt(text))
        UpdateInputValue(*amount);
    else
        _donateAmountInput->SetTextWithoutNotify({});
}

void DonateTeamCoinsPopup::UpdateInputValue(qint64 value) {
    // The upper limit is the player's gems at this moment, not the stored maximum. With 120 gems,
    // 500 becomes 120 and 0 becomes 1.
    const qint64 cost = value < kMinSliderValue ? kMinSliderValue : std::min(value, Gems());
    _currentDonationCost = static_cast<int>(cost);
    _donateAmountInput->SetTextWithoutNotify(QString::number(cost));
    Find<Label>("Actions/ConfirmButton/Text")->SetText(QString::number(cost) + LARGE_GEM_COIN_ICON);
    Find<Label>("ConversionPreview")->SetText(QString::number(_teamCoinsPerCurrency * cost));

    const auto range = static_cast<double>(_maxSliderValue - kMinSliderValue);
    // The inverse of OnSliderValueChanged: at a maximum of 101, a cost of 26 gives 25 / 100 =
    // 0.25. A maximum of 1 makes the range zero, which must not be divided by.
    const double position = range == 0 ? 0 : static_cast<double>(cost - kMinSliderValue) / range;
    _donateAmountSlider->SetValueWithoutNotify(std::clamp(position, 0.0, 1.0));
}

void DonateTeamCoinsPopup::DonationConfirmationRequested() {
    // The confirming state is left before the request is made, while the popup itself stays until
    // the callback closes it.
    ShowConfirmation(false);
    StateManager::Instance().DonateTeamCoins(_currentDonationCost, [this] { ClosePopup(); });
}

void DonateTeamCoinsPopup::ShowConfirmation(bool shown) {
    Find<Engine::Animator>("Actions")->SetBool("confirm", shown);
}

} // namespace UI::Meta
