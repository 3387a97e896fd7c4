/*
 * Fills in a team's card and leads a tap towards joining. In the list, a tap opens the popup for
 * the team; on the card in the popup, it brings out the join button, whose click sends the
 * request. The fields have to be set before Render, which also enables that button. Three labels
 * move aside while the button shows and move back when it hides.
 */
#include "ui/meta/team/search/JoinableTeam.h"

#include "config/GameConfigSettings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "network/StateManager.h"
#include "ui/localization/Terms.h"
#include "ui/shell/popups/PopupManager.h"
#include "ui/shell/widgets/flags/FlagController.h"

namespace UI::Meta {
namespace {

using Engine::Label;
using Engine::ToQt;
using Network::StateManager;

// Divides the button's width: a button 150 wide moves the labels by 100.
constexpr double kButtonWidthsPerShift = 1.5;

/// The server names every edition's groups in English and after the baseball game.
QString LeagueName(const Proto::Team::GetTeamResponse& team) {
    const auto edition = StateManager::Instance().GameConfigSettings().protoGameType;
    // The replacements run one after the other over the whole name, so the second also sees what
    // the first put in. A name with neither word stays as it is.
    return ToQt(team.currentleaguegroup().name())
        .replace("League", Term("misc.league"))
        .replace("Talsena", ToQt(Proto::Auth::GameType_Name(edition)));
}

qint64 StadiumLevel(const Proto::Team::GetTeamResponse& team) {
    // Levels of 3, 4 and 5 give 12, and a team without facilities gives 0.
    qint64 sum = 0;
    for (const auto& facility : team.stadiumfacilities())
        sum += facility.level();
    return sum;
}

} // namespace

void JoinableTeam::Created() {
    _joinButton = Find<Engine::Button>("JoinTeamButton");
    // Disabled until Render, because a click before the team is set would send a request without
    // its id.
    _joinButton->SetInteractable(false);
    _joinButton->OnClick.Subscribe(this, &JoinableTeam::JoinTeam);
    Find<Engine::Button>()->OnClick.Subscribe(this, &JoinableTeam::OnTapped);
}

void JoinableTeam::Render() {
    const int maximumPlayers = StateManager::Instance().GetGameSettings().team().maximumplayers();
    Find<Label>("JoinableTeamName")->SetPlainText(ToQt(team.name()));
    Find<Label>("JoinableTeamLevels")->SetText(QString::number(team.sumlevel()));
    Find<Label>("JoinableTeamPlayers")->SetText(Format("{0}/{1}", team.numberofplayers(), maximumPlayers));
    // The server names the league, so its number reads as the game's own.
    Find<Label>("JoinableTeamLeagueInfo")->SetText(Engine::RichText::Escaped(LeagueName(team)));
    Find<Label>("JoinableTeamLeaguePosition")->SetText(Format("{0} {1}", Term("misc.position"), team.position()));
    Find<Label>("StadiumLevel")->SetText(QString::number(StadiumLevel(team)));

    // Only the first card turns blue. Any other hides its extra picture, if it has one.
    if (isFirst) {
        _panelColor = Qt::blue;
        emit panelColorChanged();
    } else if (extraTexture) {
        Engine::SetActive(extraTexture, false);
    }
    Find<FlagController>("Flag")->Render(ToQt(team.region()), ToQt(team.logourl()));
    _joinButton->SetInteractable(true);
}

void JoinableTeam::OnTapped() {
    if (alreadyInPopup)
        ShowJoinButton();
    else
        Popup::PopupManager::Instance().OtherTeamPopup(ToQt(team.teamid()), /*informative=*/true, /*joinable=*/true);
}

void JoinableTeam::JoinTeam() {
    StateManager::Instance().JoinTeam(ToQt(team.teamid()), [] { TeamJoinStarted.Raise(); });
}

void JoinableTeam::ShowJoinButton() {
    if (ToQt(team.teamid()) != StateManager::Instance().GetPlayerTeamID())
        SetJoinButtonShown(true);
}

void JoinableTeam::SetJoinButtonShown(bool shown) {
    // Without this return, a second call with the same value would move the labels once more, and
    // the matching call could not bring them back.
    if (Engine::IsActiveSelf(_joinButton) == shown)
        return;
    Engine::SetActive(_joinButton, shown);
    // Showing moves the labels left and hiding moves them right by the same amount: from 400 to
    // 300 and back to 400.
    const QPointF shift = shown ? -CalcualtePositionAddition() : CalcualtePositionAddition();
    for (const char* name : {"JoinableTeamPlayers", "JoinableTeamLeagueInfo", "JoinableTeamLeaguePosition"}) {
        QQuickItem* label = Find(name);
        label->setX(label->x() + shift.x());
    }
}

QPointF JoinableTeam::CalcualtePositionAddition() const {
    return {_joinButton->width() / kButtonWidthsPerShift, 0};
}

} // namespace UI::Meta
