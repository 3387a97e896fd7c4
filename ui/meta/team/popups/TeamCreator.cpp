/*
 * Runs the form that founds a team: the name, description and region are kept in fields as the
 * player edits them, and Submit checks them before it asks StateManager for the team. Created
 * fills the dropdown and the cost, and FirstFrame relies on that when it subscribes to the inputs
 * and selects a region. Errors share one line, which slides in the first time and afterwards only
 * changes its text.
 */
#include "ui/meta/team/popups/TeamCreator.h"

#include "app/countries/CountryDatabase.h"
#include "engine/geometry/RectTransform.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "network/StateManager.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/Culture.h"
#include "ui/meta/profile/IPlayerProfile.h"
#include "ui/shell/widgets/flags/FlagController.h"

#include <QCollator>

#include <cmath>
#include <numbers>

namespace UI::Meta {
namespace {

using Network::StateManager;

// The error line comes in over half a cosine wave, and pushes the description's top edge down.
constexpr double kStepsPerHalfWave = 37.5;
// The last whole step before 37.5, where the cosine is about -0.999. It is reached after 37 waits
// of 0.02 seconds, or about 0.74 seconds.
constexpr int kLastStep = 37;
constexpr double kStepSeconds = 0.02;
constexpr double kSlideAmplitude = 35;
constexpr double kSlideMiddle = -181;
constexpr double kAlphaAmplitude = 128;
constexpr QColor kErrorColor(255, 32, 32);

// Sorts by the rules of the current language, except for the names that keep their index. From
// International, Peru, Chile the sort gets Peru and Chile, turns them round, and International
// goes back to index 0.
QStringList SortedRegions() {
    const QStringList regions = StateManager::Instance().GetRegions();
    const auto staysInPlace = [](const QString& name) { return TeamCreator::SORT_EXCLUDED_COUNTRIES.contains(name); };

    QStringList sorted = regions;
    sorted.removeIf(staysInPlace);
    std::ranges::stable_sort(sorted, QCollator(Culture::Current()));
    // Rising order matters: whatever belongs before an index is already there when a name is
    // inserted, so later insertions do not shift it.
    for (qsizetype index = 0; index < regions.size(); ++index) {
        if (staysInPlace(regions[index]))
            sorted.insert(index, regions[index]);
    }
    return sorted;
}

/// The region of the player's country, else that of the fallback country; empty when the rules have neither.
QString DefaultRegion() {
    auto& state = StateManager::Instance();
    const auto& settings = state.GetGameSettings();
    const QString fallback = App::CountryDatabase::FallbackCountry().Code;
    const QString own =
        App::CountryDatabase::TryConvertToISO3(state.GetPlayerProfile()->Country(), &settings).value_or(fallback);
    // The codes form the outer loop, so the player's own country wins even when the fallback's
    // region stands earlier in the settings.
    for (const QString& code : {own, fallback}) {
        for (const auto& region : settings.general().regions()) {
            if (Engine::ToQt(region.code()) == code)
                return Engine::ToQt(region.name());
        }
    }
    return {};
}

} // namespace

void TeamCreator::Created() {
    _teamCost = StateManager::Instance().GetGameSettings().team().newteamcost();
    _regionDropdown = Find<Engine::Dropdown>("RegionDropdown");
    _regionDropdown->SetOptions(SortedRegions());
    Find<Engine::Label>("Cost")->SetText(QString::number(_teamCost));
}

void TeamCreator::FirstFrame() {
    Find<Engine::InputField>("TeamNameInput")->OnValueChanged.Subscribe(this, &TeamCreator::SetTeamName);
    Find<Engine::InputField>("TeamDescriptionInput")->OnValueChanged.Subscribe(this, &TeamCreator::SetTeamDescription);
    _regionDropdown->OnValueChanged.Subscribe(this, &TeamCreator::SetTeamRegion);
    Find<Engine::Button>("Button")->OnClick.Subscribe(this, &TeamCreator::Submit);

    const auto& options = _regionDropdown->Options();
    // The options are in sorted order, so the default is looked up by its text; without a match
    // the first option is taken.
    const auto preset = std::ranges::find(options, DefaultRegion(), &Engine::DropdownOption::text);
    _regionDropdown->SetValueWithoutNotify(preset == options.end() ? 0 : static_cast<int>(preset - options.begin()));
    // The value was set without notifying, so the region and its flag have to be brought in line
    // here.
    SetTeamRegion(_regionDropdown->Value());
}

void TeamCreator::Enabled() {
    // A popup that covered the form may have cut the animation short.
    if (_animated)
        PoseError(kLastStep);
}

void TeamCreator::SetTeamRegion(int index) {
    _region = _regionDropdown->option(index).text;
    Find<FlagController>("TeamLogo/Flag")->Render(_region);
}

void TeamCreator::Submit() {
    auto& state = StateManager::Instance();
    // An empty description is sent as a single space.
    if (_teamDescription.isEmpty())
        _teamDescription = " ";
    // Gems that exactly match the cost are enough. This check comes before the name, so a player
    // who lacks both sees only the message about gems.
    if (state.GetUserProfile()->hardcurrency() < _teamCost)
        return ShowError(Term("misc.popups.createTeam.noGems"));
    if (_teamName.isEmpty())
        return ShowError(Term("misc.popups.createTeam.noName"));
    state.CreateTeam(_teamName, _teamDescription, _region,
                     Engine::Bind(this, [this] { ShowError(Term("misc.popups.createTeam.noUnique")); }));
}

void TeamCreator::ShowError(const QString& error) {
    Find<Engine::Label>("ErrorMessage/Text")->SetText(error);
    // The flag is never cleared. A later error therefore only replaces the text, and Enabled can
    // tell that the line has been brought in.
    if (std::exchange(_animated, true))
        return;
    Engine::SetActive(Find("ErrorMessage"), true);
    StartRoutine(AnimateError());
}

Engine::Routine TeamCreator::AnimateError() {
    for (int step = 0; step <= kLastStep; ++step) {
        PoseError(step);
        co_await Engine::Seconds(kStepSeconds);
    }
}

void TeamCreator::PoseError(int step) {
    const double wave = std::cos(std::numbers::pi * step / kStepsPerHalfWave);
    auto* description = Find<Engine::RectTransform>("TeamDescriptionInput");
    // Only the top edge moves, from 35 - 181 = -146 at step 0 to about -216 at the last step.
    description->SetOffsetMax({description->OffsetMax().x(), kSlideAmplitude * wave + kSlideMiddle});

    QColor color = kErrorColor;
    // Grows from 128 - 128 = 0 to about 255.9, which the cast cuts to 255. A full half wave would
    // give 256, beyond the highest alpha.
    color.setAlpha(static_cast<int>(kAlphaAmplitude - kAlphaAmplitude * wave));
    auto* text = Find<Engine::Label>("ErrorMessage/Text");
    text->SetColor(color);
    // The text carries the alpha in its colour; its siblings get the same value as an opacity
    // between 0 and 1.
    for (QQuickItem* part : Find("ErrorMessage")->childItems()) {
        if (part != text)
            part->setOpacity(color.alphaF());
    }
}

} // namespace UI::Meta
