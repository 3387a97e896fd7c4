/*
 * Shows one row of the own roster and handles its buttons. SetData stores the player, and Render
 * then fills in every part for a view, which it keeps so that Renumber can repeat it. A promotion
 * takes two clicks: the first stores the row's data in a static that all rows share and has the
 * table render the confirming view, and the second has the table promote the stored player.
 */
#include "ui/meta/team/roster/PlayersTeamTableRow.h"

#include "config/GameConfigSettings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "proto/MessageEquality.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/Numbers.h"
#include "ui/localization/format/SiNumberFormatter.h"
#include "ui/meta/profile/PlayerProfileButton.h"
#include "ui/meta/profile/PlayerProfileExtensions.h"
#include "ui/meta/team/roster/PlayersTeamTable.h"
#include "ui/meta/team/roster/Roster.h"
#include "ui/shell/widgets/flags/SquareFlagController.h"

namespace UI::Meta {
namespace {

using Engine::Button;
using Engine::Label;
using Engine::SetActive;
using Engine::ToQt;
using Network::StateManager;

constexpr auto TEAM_COIN_ICON = R"(<sprite="TeamTable/TeamTableTeamCoinIcon" name="TeamCoinIcon">)";

QString FormatPower(const mpz_class& power) {
    return StateManager::Instance().GameConfigSettings().PowerIconSprite + SiNumberFormatter::ToSiFormat(power);
}

QString FormatTeamCoins(int coins) {
    return SiNumberFormatter::ToSiFormat(coins) + TEAM_COIN_ICON;
}

QString LastSeenText(const Proto::Team::TeamPlayer& player) {
    const auto absence = Roster::Absence(player);
    if (player.online() || !absence)
        return {};
    const auto days = std::chrono::floor<std::chrono::days>(*absence).count();
    const int daysAllowed = StateManager::Instance().GetGameSettings().general().kickplayersafterdaysofinactivity();
    // The days have to exceed the allowance: with 3 allowed, 3 days and 23 hours stays plain and 4
    // days turns orange. A negative setting counts as 0, so one whole day is then enough.
    return (days > std::max(0, daysAllowed) ? "<color=orange>" : "") + Roster::AbsenceText(*absence);
}

} // namespace

// A copy of the data and not a pointer to the row, since a render may fill that row with another
// player or destroy it.
PlayersTeamTableRow::Data PlayersTeamTableRow::_promotionSelectedData;

// Compares the whole player as well as the place, so a row matches the pick only while nothing in
// its data has changed.
bool PlayersTeamTableRow::Data::operator==(const Data& other) const {
    return Position == other.Position && IsMe == other.IsMe && Proto::Equals(Player, other.Player);
}

void PlayersTeamTableRow::Created() {
    Find<Button>("LeaveButton")->OnClick.Subscribe(this, [] { Roster::LeaveTeam(); });
    // Reads _rowData at the click, so a reused row kicks the player that it shows now.
    Find<Button>("KickButton")->OnClick.Subscribe(this, [this] { Roster::KickPlayer(_rowData.Player, Item()); });
    Find<Button>("PromoteButton")->OnClick.Subscribe(this, &PlayersTeamTableRow::HandlePromotionClick);
}

void PlayersTeamTableRow::Render(ViewType view) {
    // Stored before the parts are drawn, because the buttons and the look below are worked out
    // from it.
    _viewType = view;
    Find<Label>("Position")->SetText(QString::number(_rowData.Position));
    RenderPlayer();
    RenderActionButtons();
    RenderOnlineStatus();
    RenderStats();
    // A row filled in anew with the look that it shows rebinds nothing.
    if (const Look look{IsConfirming(), IsHighlighted(), IsAlternate()}; std::exchange(_shownLook, look) != look)
        emit rendered();
}

void PlayersTeamTableRow::Renumber(int position) {
    _rowData.Position = position;
    Render(_viewType);
}

void PlayersTeamTableRow::RenderPlayer() {
    const auto& player = _rowData.Player;
    Find<SquareFlagController>("Player/SquareFlag")->Render(ToQt(player.country()));
    // Set as plain text, so that tags in a player's name are not read as markup.
    Find<Label>("Player/Name")->SetPlainText(ToQt(player.username()));
    PlayerProfileExtensions::SafeRender(Find<PlayerProfileButton>("Player"), ToQt(player.userid()));
    Find<Label>("Player/Level")->SetText(QString::number(player.level()));
    SetActive(Find("Player/CaptainBadge"), player.captain());
}

void PlayersTeamTableRow::RenderActionButtons() {
    const bool choosing = _viewType == ViewType::CaptainPromotion;
    // Both promotion views hide the leave button and the online state. While choosing, each row
    // but the own offers to promote; while confirming, only the picked row does. Kicking is left
    // to the plain captain's view.
    const bool promoting = choosing || IsConfirming();
    const bool promotable = !_rowData.IsMe && (choosing || (IsConfirming() && _rowData == _promotionSelectedData));
    SetActive(Find("PromoteButton"), promotable);
    SetActive(Find("LeaveButton"), !promoting && _rowData.IsMe);
    SetActive(Find("KickButton"), _viewType == ViewType::Captain && !_rowData.IsMe);
    SetActive(Find("Online"), !promoting);
    if (promotable) {
        Find<Label>("PromoteButton/Text")
            ->SetText(Term(choosing ? "game.teamScreen.teamSubScreen.tableRow.promote"
                                    : "game.teamScreen.teamSubScreen.tableRow.promoteConfirm"));
    }
}

void PlayersTeamTableRow::RenderOnlineStatus() {
    Find("Online/Indicator")->setOpacity(_rowData.Player.online() ? 1 : 0);
    // The text is optional in the row's template; the indicator above is not.
    if (auto* text = TryFind<Label>("Online/Text"))
        text->SetText(LastSeenText(_rowData.Player));
}

void PlayersTeamTableRow::RenderStats() {
    const auto& player = _rowData.Player;
    Find<Label>("SeasonPower")->SetText(FormatPower(player.seasonpower()));
    // The overall power has to be parsed first, and counts as 0 when that fails.
    Find<Label>("OverallPower")->SetText(FormatPower(Numbers::ParseBig(player.overallpower()).value_or(0)));
    Find<Label>("SeasonTeamCoins")->SetText(FormatTeamCoins(player.seasonteamcoindonation()));
    Find<Label>("OverallTeamCoins")->SetText(FormatTeamCoins(player.overallteamcoindonation()));
}

void PlayersTeamTableRow::HandlePromotionClick() {
    auto* table = Engine::FindInParents<PlayersTeamTable>(Item());
    if (_viewType == ViewType::CaptainPromotion) {
        // Stored before the table renders, since that render looks for the row equal to the pick.
        // The table is found among the parents, so the row has to stand inside one.
        _promotionSelectedData = _rowData;
        table->Render(ViewType::CaptainPromotionConfirm);
    } else if (IsConfirming()) {
        table->Promote(ToQt(_promotionSelectedData.Player.userid()));
    }
}

} // namespace UI::Meta
