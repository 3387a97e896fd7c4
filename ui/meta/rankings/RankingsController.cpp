/*
 * Shows a ranking of teams or players for the option chosen in a dropdown. Showing the sub-screen
 * or changing the option calls RenderAsync, which clears the rows and marks the ranking as
 * outdated; the Load routine then fetches on a worker and builds the rows over several frames. The
 * flags _outdated and _loading tie the two together, so that one routine serves all requests. If
 * the player's own entry is not in the top list, a second list shows the entries around it.
 */
#include "ui/meta/rankings/RankingsController.h"

#include "engine/Text.h"
#include "engine/async/Worker.h"
#include "engine/geometry/RectTransform.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/ScrollView.h"
#include "network/StateManager.h"
#include "ui/kit/lists/RowsInTurn.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LocalizedText.h"
#include "ui/localization/format/SiNumberFormatter.h"
#include "ui/meta/profile/IPlayerProfile.h"
#include "ui/shell/popups/help/InfoButton.h"
#include "ui/shell/screens/SubScreen.h"
#include "ui/shell/widgets/flags/FlagController.h"

namespace UI::Meta {

using Network::StateManager;

void RankingsController::Created() {
    _content = Find("TeamTableContent/Viewport/Content");
    _list = Find<Engine::RectTransform>("TeamTableContent");
    _neighboors = Find("Neighboors");
    _dropdown = Find<Engine::Dropdown>("TeamTableHeader/Dropdown");
    // Taken from the untouched layout, since SetNeighboorsTab later overwrites this offset and
    // needs the value to restore it.
    _contentBottomDistance = _list->OffsetMin().y();

    _dropdown->OnValueChanged.Subscribe(this, &RankingsController::OptionChanged);
    StateManager::OnProfileLoaded.Subscribe(this, &RankingsController::PrepareScreen);
    LocalizationManager::_onLanguageChange.Subscribe(this, &RankingsController::NameDropdownOptions);
    SubScreen::OnSubScreenShow.Subscribe(this, [this](SubScreen* shown) {
        // The event is shared by all sub-screens, so only the one that holds this controller
        // triggers a load.
        if (shown == Engine::FindInParents<SubScreen>(Item()))
            RenderAsync();
    });
}

void RankingsController::PrepareScreen() {
    auto& state = StateManager::Instance();
    const Network::TeamPtr team = state.GetPlayerTeam();
    // Without a team no options are built, not even for a player ranking; RenderAsync tries again
    // on the next request.
    _screenPrepared = team != nullptr;
    if (!_screenPrepared)
        return;

    using enum RankingUnit;
    const QString& world = LocalizationManager::INTERNATIONAL_CODE3;
    if (_rankingsType == RankingsType::Team) {
        const QString region = Engine::ToQt(team->region());
        _options = {
            {world, Level, TEAM_LEVEL_KEY},
            {region, Level, TEAM_LEVEL_KEY},
            {world, StadiumLevel, TEAM_STADIUM_LEVEL},
            {region, StadiumLevel, TEAM_STADIUM_LEVEL},
            {world, SeasonPower, TEAM_SEASON_POWER},
            {region, SeasonPower, TEAM_SEASON_POWER},
        };
    } else {
        const QString country = state.GetPlayerProfile()->Country();
        _options = {
            {world, Level, PLAYER_LEVEL_KEY},
            {country, Level, PLAYER_LEVEL_KEY},
            {world, Medals, PLAYER_MEDALS_KEY},
            {world, SeasonPower, PLAYER_SEASON_POWER},
            {country, SeasonPower, PLAYER_SEASON_POWER},
        };
    }
    SetDropdownOptions();
    RenderDropdown();
}

void RankingsController::SetDropdownOptions() {
    NameDropdownOptions();
    _dropdown->SetValue(0);
}

/// Keeps the chosen option.
void RankingsController::NameDropdownOptions() {
    // The texts follow the order of _options, because the dropdown's value is used as an index
    // into that list.
    QStringList texts;
    for (const RankingsDropdownOption& option : _options)
        texts.append(option.GenerateText());
    _dropdown->SetOptions(texts);
}

void RankingsController::RenderDropdown() {
    const RankingsDropdownOption& option = getSelectedDropdownOption();
    Engine::Find<FlagController>(_dropdown, "Flag")->Render(option.region);
    // The info button explains the ranking chosen, so its key changes with the option.
    Find<Info::InfoButton>("Banner/InfoButton")->KEY = option.infoTextKey;
}

void RankingsController::OptionChanged() {
    RenderDropdown();
    RenderAsync();
}

const RankingsDropdownOption& RankingsController::getSelectedDropdownOption() const {
    return _options.at(_dropdown->Value());
}

void RankingsController::RenderAsync() {
    // Old rows go at once, so that they do not stand under a newly chosen option while its ranking
    // loads.
    Engine::DestroyChildren(_content);
    Engine::DestroyChildren(_neighboors);
    if (!_screenPrepared)
        PrepareScreen();
    auto* message = Find<LocalizedText>("TeamTableContent/Loading");
    Engine::SetActive(message->Item(), true);
    message->Render();

    // Set even while a load is running: that Load sees the flag and goes round again, so no second
    // routine is started.
    _outdated = true;
    if (!_loading)
        StartRoutine(Load());
}

/// One worker at a time: a request made meanwhile discards its ranking, and is served next.
Engine::Routine RankingsController::Load() {
    SetLoading(true);
    // Clears the flag before the work starts, so a request made from here on sets it anew. If B
    // and then C are chosen while A loads, A is dropped and only C is fetched.
    while (std::exchange(_outdated, false)) {
        const Engine::Task<Ranking> work = StartWorker();
        // Refers to the task by reference, which holds because both are locals of the routine and
        // survive its suspension.
        const std::function<bool()> finished = [&work] { return work.IsCompleted(); };
        co_await Engine::Until(finished);
        if (_outdated)
            continue;
        Ranking ranking;
        const int rows = RenderResult(work, ranking);
        // The rows in view stand at once; those below follow a few a frame, so that no frame makes them all.
        const RowsInTurn plan{.count = rows,
                              .view = Find("TeamTableContent/Viewport")->height(),
                              .spacing = _content->property("spacing").toDouble(),
                              .perFrame = ROWS_PER_FRAME};
        // Uses the ranking by reference, so it has to stay alive until MakeRowsInTurn is done. The
        // last argument of that call stops the rows as soon as a new request comes in.
        const auto makeRow = [this, &ranking](int index) {
            return RenderTab(ranking.top[index], index, ArrowState::None, _content)->height();
        };
        co_await MakeRowsInTurn(plan, makeRow, [this] { return !_outdated; });
    }
    SetLoading(false);
}

Engine::Task<Ranking> RankingsController::StartWorker() const {
    try {
        auto& state = StateManager::Instance();
        // Copied, because the worker runs on while PrepareScreen may replace _options, and the
        // dropdown is read here, before the worker starts.
        const RankingsDropdownOption option = getSelectedDropdownOption();
        // On the first day of a season this ranking is not fetched; the exception carries the
        // translated text to show in its place.
        if (option.unit == RankingUnit::SeasonPower && state.GetUserProfile()->currentseasonday() == 1) {
            throw CannotShowLeaderBoardException(
                Term("game.homeScreen.rankingsSubScreen.afterFirstMatchMessage").toStdString());
        }
        const auto fetch = _rankingsType == RankingsType::Team ? Ranking::FetchTeams : Ranking::FetchPlayers;
        // The state outlives every worker.
        return Engine::RunWorker([fetch, &state, option] { return fetch(state, option, MAX_RANKINGS); });
    } catch (const std::exception&) {
        // Failures before the worker starts become a failed task, so Load handles them on the same
        // path as failures inside it.
        return Engine::Task<Ranking>::FromError(std::current_exception());
    }
}

int RankingsController::RenderResult(const Engine::Task<Ranking>& result, Ranking& ranking) {
    constexpr auto kAsItStands = LocalizedText::SetTextPostAction::None;
    auto* message = Find<LocalizedText>("TeamTableContent/Loading");
    try {
        // Rethrows what went wrong in the worker, which brings its failures to the handlers below.
        ranking = result.Result();
        const int rows = RenderTabs(ranking);
        Engine::SetActive(message->Item(), false);
        return rows;
    } catch (const CannotShowLeaderBoardException& reason) {
        // Handled ahead of the general case so that its own text reaches the player; other
        // failures are logged and shown as a general error title.
        message->SetText(QString::fromUtf8(reason.what()), kAsItStands);
    } catch (const std::exception& failure) {
        Engine::Log::Warning("The ranking cannot be shown: {0}", failure.what());
        message->SetText(Term("misc.popups.error.title").toLower(), kAsItStands);
    }
    // 0 rows after a failure, so Load builds none and the message stays visible.
    return {};
}

void RankingsController::SetLoading(bool loading) {
    _loading = loading;
    emit loadingChanged();
}

int RankingsController::RenderTabs(const Ranking& ranking) {
    const auto own = std::ranges::find_if(ranking.top, [this](const Ranking::Entry& entry) { return IsOwn(entry); });
    const bool ownInTop = own != ranking.top.end();
    // The usual cut is REAL_RANKINGS rows. An own entry at exactly that index would be the first
    // one left out, so the limit is then raised to MAX_RANKINGS.
    const int limit = ownInTop && own - ranking.top.begin() == REAL_RANKINGS ? MAX_RANKINGS : REAL_RANKINGS;
    // The list's height, and so how many rows it shows, depends on whether the neighbours stand below it.
    SetNeighboorsTab(!ownInTop);
    const int rows = std::min(limit, static_cast<int>(ranking.top.size()));
    Find<Engine::ScrollView>("TeamTableContent")->ScrollToTop();
    if (ownInTop)
        return rows;

    constexpr int kOutermost = 1;
    const int count = static_cast<int>(ranking.neighbors.size());
    const QQuickItem* ownRow = nullptr;
    // The outermost neighbours are skipped: of 7 entries, those at 1 to 5 get rows. With 2 or
    // fewer there are none, and the signed count keeps an empty list from wrapping round.
    for (int i = kOutermost; i < count - kOutermost; ++i) {
        const Ranking::Entry& entry = ranking.neighbors[i];
        // Neighbours are numbered by their place in the whole ranking, whereas rows of the top
        // list use their index in it.
        const auto* row = RenderTab(entry, entry.position, DetermineArrowState(i, count, kOutermost), _neighboors);
        if (IsOwn(entry))
            ownRow = row;
    }
    // Done after the loop, when the rows below the own one exist too. It is skipped if no row is
    // the player's.
    if (ownRow)
        Engine::FindInParents<Engine::ScrollView>(_neighboors)->CenterOn(ownRow);
    return rows;
}

QQuickItem* RankingsController::RenderTab(const Ranking::Entry& entry, int index, ArrowState arrows,
                                          QQuickItem* container) {
    // Read from the dropdown, as a Ranking does not record its unit.
    const RankingUnit unit = getSelectedDropdownOption().unit;
    auto* tab = Engine::Instantiate<RankingsTabController>(_rowTemplate, container);
    tab->TabType = _rankingsType;
    tab->SetUserOrTeamId(entry.id);
    tab->SetName(entry.name);
    // Positions count from 0, so 41 is shown as 42. Widening first keeps the addition from
    // overflowing.
    tab->SetPosition(qint64{index} + 1);
    tab->SetPositionIndex(index);
    tab->SetIsMe(IsOwn(entry));
    tab->SetTabUnit(unit);
    tab->SetPoints(ConvertPointsToString(entry.value, unit));
    tab->LogoUrl = entry.logoUrl;
    tab->SetRegion(entry.flagCode);
    tab->SetArrowSelectorState(arrows);
    return tab->Item();
}

void RankingsController::SetNeighboorsTab(bool shown) {
    // An offset of 0 lets the list reach down over the neighbours' space; the saved distance makes
    // room for them again.
    _list->SetOffsetMin({_list->OffsetMin().x(), shown ? _contentBottomDistance : 0});
}

bool RankingsController::IsOwn(const Ranking::Entry& entry) const {
    auto& state = StateManager::Instance();
    // Entry ids are team ids in a team ranking and user ids in a player ranking, so the own id is
    // chosen to match.
    return entry.id ==
           (_rankingsType == RankingsType::Team ? state.GetPlayerTeamID() : state.GetPlayerProfile()->UserId());
}

QString RankingsController::ConvertPointsToString(int value, RankingUnit unit) {
    // Season power is shortened with the SI formatter, while other units are written out in full
    // digits.
    return unit == RankingUnit::SeasonPower ? SiNumberFormatter::ToSiFormat(value) : QString::number(value);
}

RankingsController::ArrowState RankingsController::DetermineArrowState(int i, int count, int bypass) {
    // With count 7 and bypass 1, index 1 gets Top and index 5 gets Bottom. With count 3 the single
    // row is both first and last, and Top wins because it is tested first.
    if (i == bypass)
        return ArrowState::Top;
    return i == count - 1 - bypass ? ArrowState::Bottom : ArrowState::None;
}

} // namespace UI::Meta
