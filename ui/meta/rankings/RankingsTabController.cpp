/*
 * Fills one row of a ranking by looking up its child items by name and setting their texts, colors
 * and pictures. The background is settled by three calls that build on each other: SetPosition
 * gives a medal to ranks 1 to 3, SetPositionIndex stripes the rows below, and SetIsMe paints over
 * the stripe of the own row. Calling the last two the other way round would lose the own row's
 * color.
 */
#include "ui/meta/rankings/RankingsTabController.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "ui/meta/profile/PlayerProfileButton.h"
#include "ui/shell/popups/PopupManager.h"
#include "ui/shell/widgets/flags/FlagController.h"
#include "ui/shell/widgets/flags/SquareFlagController.h"

namespace UI::Meta {
namespace {

using Engine::Label;
using Engine::Picture;

constexpr int kMedalRanks = 3;
constexpr QColor kTextOnGold(60, 35, 15);
constexpr QColor kOwnRowColor(20, 100, 20);

} // namespace

void RankingsTabController::SetUserOrTeamId(const QString& id) {
    auto* profileButton = Find<PlayerProfileButton>();
    if (TabType == RankingsType::Player)
        return profileButton->Render(id);
    auto& tap = Find<Engine::Button>()->OnClick;
    // The row has one button for both kinds of ranking. For a team, what the profile button had
    // subscribed is removed first, or a tap would also run the player's handler.
    tap.Unsubscribe(profileButton);
    tap.Subscribe(
        this, [id] { Popup::PopupManager::Instance().OtherTeamPopup(id, /*informative=*/true, /*joinable=*/false); });
}

void RankingsTabController::SetName(const QString& name) {
    Find<Label>("Name")->SetPlainText(name);
}

void RankingsTabController::SetPosition(qint64 rank) {
    _position = rank;
    Find<Label>("Position")->SetText(QString::number(rank));
    if (rank < 1 || rank > kMedalRanks)
        return;
    // Rank 1 takes element 0, the gold pair. Only the chosen pointer is dereferenced, so the
    // sprite of a medal rank must have been set by then.
    SetBcg(*std::array{_sprGold, _sprSilver, _sprBronze}[rank - 1]);
    for (const char* label : {"Name", "Level"})
        Find<Label>(label)->SetColor(rank == 1 ? kTextOnGold : QColor(Qt::white));
}

// Indexes 0 to 2 are left to the medals. Index 3, the fourth row, is odd and gets the dark color,
// index 4 the light one.
void RankingsTabController::SetPositionIndex(int index) {
    if (index >= kMedalRanks)
        SetPlainBcg(index % 2 == 0 ? _clrLight : _clrDark);
}

// Relies on the rank stored by SetPosition; before that call it is 0, which counts as not below
// the medals, and nothing is painted.
void RankingsTabController::SetIsMe(bool isMe) {
    if (isMe && _position > kMedalRanks)
        SetPlainBcg(kOwnRowColor);
}

void RankingsTabController::SetTabUnit(Unit unit) {
    Find<Picture>("LvlIcon")->SetSource(IconOf(unit));
}

void RankingsTabController::SetPoints(const QString& text) {
    Find<Label>("Level")->SetText(text);
}

void RankingsTabController::SetRegion(const QString& code) {
    const bool isTeam = TabType == RankingsType::Team;
    Engine::SetActive(Find("Flag"), isTeam);
    Engine::SetActive(Find("SquareFlag"), !isTeam);
    if (isTeam)
        Find<FlagController>("Flag")->Render(code, LogoUrl);
    else
        Find<SquareFlagController>("SquareFlag")->Render(code);
}

void RankingsTabController::SetArrowSelectorState(ArrowState state) {
    Engine::SetActive(Find("ArrowTop"), state == ArrowState::Top || state == ArrowState::Both);
    Engine::SetActive(Find("ArrowBottom"), state == ArrowState::Bottom || state == ArrowState::Both);
}

// The medal and the plain background exclude each other. An empty pair also empties both medal
// pictures, so no earlier medal is left in them.
void RankingsTabController::SetBcg(const RLsprite& halves) {
    Engine::SetActive(Find("TopBcg"), !halves.IsEmpty());
    Engine::SetActive(Find("CasualBcg"), halves.IsEmpty());
    Find<Picture>("TopBcg/R")->SetSource(halves.R);
    Find<Picture>("TopBcg/L")->SetSource(halves.L);
}

void RankingsTabController::SetPlainBcg(const QColor& color) {
    SetBcg(RLsprite());
    Find<Picture>("CasualBcg")->SetColor(color);
}

QUrl RankingsTabController::IconOf(Unit unit) const {
    switch (unit) {
    case Unit::Level:
        return _sprLevel;
    case Unit::Medals:
        return _sprMedals;
    case Unit::SeasonPower:
        return _sprSeasonPower;
    case Unit::StadiumLevel:
        return _sprStadiumLevel;
    default:
        throw std::invalid_argument("Missing sprite for leaderboards!");
    }
}

} // namespace UI::Meta
