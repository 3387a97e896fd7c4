/*
 * Draws one facility's card and turns its buttons into requests to the state manager. Init binds
 * the card to its facility and has to come before the first useful Render. Render then compares
 * the facility's status and the funds with the values stored last time, and resets the animators
 * only if something changed. During a construction a routine updates the remaining time and the
 * speed-up cost between those calls.
 */
#include "ui/meta/stadium/screen/StadiumFacility.h"

#include "engine/Text.h"
#include "engine/async/Waits.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "network/StateManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LocalizedText.h"
#include "ui/localization/format/Times.h"
#include "ui/meta/stadium/StadiumFacilityInfo.h"
#include "ui/shell/popups/PopupManager.h"

#include <limits>

namespace UI::Meta {
namespace {

using Engine::SetActive;
using Network::StateManager;

constexpr int kMinutesPerHour = 60;
// The 64-bit type makes the product of days and hours a 64-bit one.
constexpr qint64 kHoursPerDay = 24;
constexpr double kCountdownStepSeconds = 1;

// These names have to match those in the template's animators. Some are set as bools that stay,
// others are fired as triggers.
constexpr auto kReset = "reset";
constexpr auto kIsMaxLevel = "isMaxLevel";
constexpr auto kShowInfo = "showInfo";
// Unlike its neighbours, this one is handed to Play and is not set as a parameter.
constexpr auto kHideInfo = "HideInfo";
constexpr auto kInactive = "inactive";
constexpr auto kReady = "ready";
constexpr auto kConstruction = "construction";
// Both animators have it: on the status animator it concerns the price of the next level, on the
// progress animator the price of the speed-up.
constexpr auto kCostTooHigh = "costTooHigh";
constexpr auto kConfirmConstruction = "confirmConstruction";
constexpr auto kSpeedUp = "speedUp";
constexpr auto kConfirmSpeedUp = "confirmSpeedUp";
constexpr auto kCancelSpeedUp = "cancelSpeedUp";

// Writes the settings of all facilities, not just this card's, as one log entry.
void LogFacilityRules() {
    QStringList records;
    for (const auto& record : StateManager::Instance().GetGameSettings().team().stadium().facilities())
        records.append(Engine::ToQt(record.ShortDebugString()));
    Engine::Log::Info("{0}", records.join(", "));
}

} // namespace

QString StadiumFacility::FormatRemainingTime(double seconds) {
    const TimeSpan left = TimeSpan::FromSeconds(seconds);
    // Days are folded into the hours: 90061 seconds are 1 day, 1 hour, 1 minute and 1 second,
    // shown as "25:01:01".
    return Format("{0}:{1:D2}:{2:D2}", left.days * kHoursPerDay + left.hours, left.minutes, left.seconds);
}

void StadiumFacility::Created() {
    const auto listen = [this](const char* button, void (StadiumFacility::*handler)()) {
        Find<Engine::Button>(button)->OnClick.Subscribe(this, handler);
    };
    listen("StartConstruction", &StadiumFacility::StartConstructionRequested);
    listen("CancelConstruction", &StadiumFacility::ConstructionCancellationRequested);
    listen("ConfirmConstruction", &StadiumFacility::ConstructionConfirmationRequested);
    listen("SpeedUp", &StadiumFacility::ConstructionSpeedUpRequested);
    listen("CancelSpeedUp", &StadiumFacility::SpeedUpCancellationRequested);
    listen("ConfirmSpeedUp", &StadiumFacility::SpeedUpConfirmationRequested);
    listen("ShowInfo", &StadiumFacility::ShowInfoRequested);
    listen("Info/HideInfo", &StadiumFacility::HideInfoRequested);
    // A card outlives a language change while the team screen stays on display.
    LocalizationManager::OnRenderTexts.Subscribe(this, &StadiumFacility::RenderInNewLanguage);
}

// Only the address is kept. RenderNames reads it, so it has to be set first.
void StadiumFacility::Init(const StadiumFacilityInfo& info) {
    _info = &info;
    RenderNames();
    Find<Engine::Picture>("Image")->SetSource(info.IconSprite());
    ResetAnimations();
}

// Holds the texts that depend on the language but not on the level, which is why Render does not
// repeat them.
void StadiumFacility::RenderNames() {
    Find<LocalizedText>("Name")->SetText(_info->Name());
    Find<LocalizedText>("BonusName")->SetText(_info->BonusName() + ':');
    Find<LocalizedText>("Info/Name")->SetText(_info->Name() + ':');
    Find<LocalizedText>("Info/Text")->SetText(_info->Info());
    Find<LocalizedText>("Info/CurrentBonus/BonusName")->SetText(_info->CurrentLevelBonusName() + ':');
    Find<LocalizedText>("Info/NextBonus/BonusName")->SetText(_info->NextLevelBonusName() + ':');
}

void StadiumFacility::RenderInNewLanguage() {
    // The subscription starts in Created, so a language change can arrive before Init.
    if (!_info)
        return;
    RenderNames();
    // RenderStatus writes the build time only when the status changes, so a language change has to
    // rewrite it here.
    if (_facilityStatus == Proto::Team::READY)
        SetText("BuildTime", GenerateBuildTimeText());
}

void StadiumFacility::SetText(const char* path, const QString& text) {
    Find<Engine::Label>(path)->SetText(text);
}

void StadiumFacility::Render() {
    LogFacilityRules();
    if (!_info)
        return;

    // The new status is stored before RenderValues runs, because that method reads the stored one.
    const bool statusChanged = std::exchange(_facilityStatus, _info->Status()) != _info->Status();
    RenderValues();
    // Running this on every refresh would close an open confirmation and restart the countdown.
    if (statusChanged)
        RenderStatus();

    const bool affordable = _info->SufficientFundsToConstructNextLevel();
    // The exchange stands left of the "or" so that the new value is stored even if the status
    // changed as well. A status change also requires setting the parameter again, since
    // ResetAnimations has cleared it.
    if (std::exchange(_hasSufficientFundsToConstructNextLevel, affordable) != affordable || statusChanged) {
        _statusAnimator->SetBool(kCostTooHigh, !affordable);
        _statusAnimator->SetTrigger(kReset);
    }
}

void StadiumFacility::RenderValues() {
    const int level = _info->CurrentLevel();
    SetText("Level", QString::number(level));
    // At level 0 the placeholder replaces the image, whatever the status is.
    SetActive(Find("Image"), level > 0);
    SetActive(Find("UnderConstruction"), level <= 0);

    SetText("BonusValue", _info->BonusRewardText());
    SetText("Info/CurrentBonus/BonusValue", _info->BonusRewardText());
    SetText("Info/NextBonus/BonusValue", _info->NextBonusRewardText());
    for (const char* cost : {"StartConstruction/Cost", "ConfirmConstruction/Cost"})
        SetText(cost, QString::number(_info->NextLevelConstructionPrice()));

    const bool inactive = _facilityStatus == Proto::Team::INACTIVE;
    SetActive(Find("Info/CurrentBonus"), !inactive);
    // At the highest level only the current bonus remains, and an inactive facility shows neither.
    SetActive(Find("Info/NextBonus"), !inactive && !_info->IsAtMaxLevel());
}

void StadiumFacility::RenderStatus() {
    Find<Engine::Picture>("Image")->SetGreyed(_facilityStatus == Proto::Team::INACTIVE);

    // ResetAnimations clears this flag too, so it is saved and put back to keep an open info panel
    // open across a status change. An open construction confirmation is not kept.
    const bool infoOpen = _statusAnimator->property(kShowInfo).toBool();
    ResetAnimations();
    _statusAnimator->SetBool(kShowInfo, infoOpen);
    _statusAnimator->SetBool(kIsMaxLevel, _info->IsAtMaxLevel());

    switch (_facilityStatus) {
    case Proto::Team::STADIUM_FACILITY_STATUS_DEFAULT:
        break;
    case Proto::Team::CONSTRUCTION:
        // ResetAnimations has already stopped any earlier countdown, so just one runs per card.
        _countdown = StartRoutine(CountDown());
        _statusAnimator->SetBool(kConstruction, true);
        break;
    case Proto::Team::READY:
        SetText("BuildTime", GenerateBuildTimeText());
        _statusAnimator->SetBool(kReady, true);
        break;
    case Proto::Team::INACTIVE:
        _statusAnimator->SetBool(kInactive, true);
        break;
    default:
        // Thrown after the reset, so the card is left without any status flag. Stadium calls
        // Render inside a guard.
        throw std::out_of_range(fmt::format("Unknown facility status {0}", static_cast<int>(_facilityStatus)));
    }
    _statusAnimator->SetTrigger(kReset);
}

// Returns both animators to their start and ends the countdown. The cost flag of the progress
// animator is not touched here, as each countdown step sets it anew.
void StadiumFacility::ResetAnimations() {
    _countdown.Stop();
    for (const char* parameter :
         {kIsMaxLevel, kShowInfo, kInactive, kReady, kCostTooHigh, kConfirmConstruction, kConstruction})
        _statusAnimator->SetBool(parameter, false);
    _statusAnimator->SetTrigger(kReset);
    _progressStatusAnimator->SetTrigger(kReset);
}

QString StadiumFacility::GenerateBuildTimeText() const {
    const int minutes = _info->NextLevelConstructionTimeMinutes();
    // The largest int stands for "no build time" and yields an empty text instead of a huge number
    // of hours.
    if (minutes == std::numeric_limits<int>::max())
        return {};
    // Whole hours only: 150 minutes become 2. The number is passed on twice, once to be shown and
    // once to choose the matching suffix.
    const int hours = minutes / kMinutesPerHour;
    return Term("game.teamScreen.stadium.facilityBuildTime", hours,
                LocalizationManager::Instance().getRelTimeFutureSuffix(TimeUnits::Hour, hours));
}

// Has no exit of its own and runs until ResetAnimations stops it. Each pass updates first and
// waits afterwards, so the values do not lag a second behind at the start.
Engine::Routine StadiumFacility::CountDown() {
    while (true) {
        UpdateRemainingConstructionTime();
        UpdateSpeedUpCost();
        co_await Engine::Seconds(kCountdownStepSeconds);
    }
}

void StadiumFacility::UpdateRemainingConstructionTime() {
    const double progress = _info->ConstructionProgress();
    Find<Engine::Picture>("Remaining/Fill")->SetFillAmount(progress);
    SetText("Remaining/Text", FormatRemainingTime(_info->RemainingConstructionTime()));
    // The card does not end the construction itself. It asks for a fresh team, whose new status
    // leads through Render to the reset that stops this countdown. Until that arrives, each
    // further step asks again.
    if (progress >= 1)
        StateManager::Instance().UpdatePlayerTeamAsync();
}

// Repeated at every step, so the cost and whether it is affordable follow the facility info while
// the construction runs.
void StadiumFacility::UpdateSpeedUpCost() {
    for (const char* cost : {"SpeedUp/Cost", "ConfirmSpeedUp/Cost"})
        SetText(cost, QString::number(_info->SpeedUpCost()));
    _progressStatusAnimator->SetBool(kCostTooHigh, !_info->SufficientFundsToSpeedUpConstruction());
}

void StadiumFacility::StartConstructionRequested() {
    // Permission is checked first, so a player without it gets that message alone and not the one
    // about a running construction.
    if (CheckPermissions() && CheckConstructionRestrictions())
        _statusAnimator->SetBool(kConfirmConstruction, true);
}

void StadiumFacility::ConstructionCancellationRequested() {
    _statusAnimator->SetBool(kConfirmConstruction, false);
}

void StadiumFacility::ConstructionConfirmationRequested() {
    // Closed before the checks, so a refused request does not leave the confirmation open.
    _statusAnimator->SetBool(kConfirmConstruction, false);
    // Checked again because the team may have been refreshed since the confirmation was opened.
    if (CheckPermissions() && CheckConstructionRestrictions())
        StateManager::Instance().LevelUpFacility(_info->ServerId());
}

void StadiumFacility::ConstructionSpeedUpRequested() {
    // The restriction on simultaneous constructions is not checked here, since the construction to
    // be sped up would itself trigger it.
    if (CheckPermissions())
        _progressStatusAnimator->SetTrigger(kSpeedUp);
}

void StadiumFacility::SpeedUpCancellationRequested() {
    _progressStatusAnimator->SetTrigger(kCancelSpeedUp);
}

void StadiumFacility::SpeedUpConfirmationRequested() {
    _progressStatusAnimator->SetTrigger(kConfirmSpeedUp);
    if (CheckPermissions())
        StateManager::Instance().SpeedUpFacility(_info->ServerId());
}

void StadiumFacility::ShowInfoRequested() {
    _statusAnimator->SetBool(kShowInfo, true);
    _statusAnimator->SetTrigger(kReset);
}

void StadiumFacility::HideInfoRequested() {
    // Only starts the fade. The flag stays set until the template reports the end through
    // hideInfoStatus.
    _statusAnimator->Play(kHideInfo);
}

void StadiumFacility::hideInfoStatus() {
    // The template makes this call, and an exception must not pass through Qt's QML engine.
    Engine::Guard([this] {
        _statusAnimator->SetBool(kShowInfo, false);
        _statusAnimator->SetTrigger(kReset);
    });
}

bool StadiumFacility::CheckPermissions() const {
    const bool permitted = _info->IsCurrentPlayerManager();
    if (!permitted)
        Popup::PopupManager::Instance().CreateInfoBox(Term(_notAuthorizedKey));
    return permitted;
}

bool StadiumFacility::CheckConstructionRestrictions() const {
    // The restriction covers the whole stadium, so a construction at another facility blocks this
    // one too.
    const bool free = _info->ConstructionRestrictions() != ConstructionRestrictions::SimultaneousConstructionForbidden;
    if (!free)
        Popup::PopupManager::Instance().CreateInfoBox(Term(_simultaneousConstructionForbiddenKey));
    return free;
}

} // namespace UI::Meta
