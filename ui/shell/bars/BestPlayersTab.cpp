/*
 * Fills three positions with the best players of the currently subscribed match. Created writes a
 * provisional power, and Render then draws the match's players through RenderPlayer and fills the
 * remaining positions with placeholders. A player's zero-based order, not the place in the list,
 * decides the position.
 */
#include "ui/shell/bars/BestPlayersTab.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "network/StateManager.h"
#include "ui/localization/format/SiNumberFormatter.h"
#include "ui/meta/profile/PlayerProfileButton.h"
#include "ui/meta/profile/PlayerProfileExtensions.h"

namespace UI {
namespace {

constexpr int kPowerBeforeRender = 9999;
constexpr QColor kOwnSide(0, 255, 228);
constexpr QColor kOtherSide(255, 3, 3);

void ShowPower(QQuickItem* position, int power) {
    Engine::Find<Engine::Label>(position, "Power")->SetText(SiNumberFormatter::ToSiFormat(power));
}

} // namespace

void BestPlayersTab::Created() {
    for (int order = 0; order < NUMBER_OF_POSITIONS; ++order)
        ShowPower(Position(order), kPowerBeforeRender);
}

void BestPlayersTab::Render() {
    auto& state = Network::StateManager::Instance();
    const auto match = state.GetCurrentSubscriptionMatchState();
    // Without a match, the positions keep what they last showed.
    if (!match)
        return;
    const std::string ownTeam = Engine::ToStd(state.GetPlayerTeamID());
    for (const auto& player : match->matchmvp())
        RenderPlayer(player, player.teamid() == ownTeam);
    // With two players, this runs once, for order 2, and "Position 3" shows "-" with an empty user
    // id and power 0, the message's defaults. It relies on the players' orders running from 0
    // without gaps.
    for (int order = match->matchmvp_size(); order < NUMBER_OF_POSITIONS; ++order) {
        Proto::Match::MatchMvp placeholder;
        placeholder.set_username("-");
        placeholder.set_order(order);
        RenderPlayer(placeholder, true);
    }
}

void BestPlayersTab::RenderPlayer(const Proto::Match::MatchMvp& player, bool ownSide) {
    // Position adds 1 to the order, so only 0 to 2 lead to an existing child.
    if (player.order() < 0 || player.order() >= NUMBER_OF_POSITIONS)
        return;
    QQuickItem* position = Position(player.order());
    auto* name = Engine::FindInChildren<Engine::Label>(Engine::Find(position, "Name"));
    name->SetPlainText(Engine::ToQt(player.username()));
    Meta::PlayerProfileExtensions::SafeRender(Engine::FindInChildren<Meta::PlayerProfileButton>(position),
                                              Engine::ToQt(player.userid()));
    ShowPower(position, player.power());

    // One missing glow is enough to fall back to colouring the name, as either side may need its
    // picture.
    if (_glowBlue.isEmpty() || _glowRed.isEmpty())
        return name->SetColor(ownSide ? kOwnSide : kOtherSide);
    for (QQuickItem* child : Engine::NamedChildren(position)) {
        auto* glow = qobject_cast<Engine::Picture*>(child);
        if (glow && glow->objectName().contains("glow", Qt::CaseInsensitive))
            glow->SetSource(ownSide ? _glowBlue : _glowRed);
    }
}

} // namespace UI
