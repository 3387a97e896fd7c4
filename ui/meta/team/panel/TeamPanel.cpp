/*
 * Shows the header of the cached team and leads to the donation popup, the edit dialog and the
 * promotion of a new captain. Team updates are followed only while the screen named TeamScreen is
 * shown, because a change of screen first drops the subscription and takes it up again on a match.
 * Whether a promotion is under way is kept in no field here: PromotionStarted switches the bar,
 * and the next sub-screen shown hides it.
 */
#include "ui/meta/team/panel/TeamPanel.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "network/StateManager.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/Numbers.h"
#include "ui/meta/stadium/StadiumInfo.h"
#include "ui/meta/team/roster/Roster.h"
#include "ui/shell/popups/PopupManager.h"
#include "ui/shell/screens/Screen.h"
#include "ui/shell/widgets/MenuSound.h"
#include "ui/shell/widgets/flags/FlagController.h"

namespace UI::Meta {

using Engine::Button;
using Engine::Label;
using Engine::SetActive;
using Engine::ToQt;
using Network::StateManager;

void TeamPanel::Created() {
    Find<Button>("DonateButton")->OnClick.Subscribe(this, [] {
        Popup::PopupManager::Instance().CreateDonateTeamCoinsPopup();
        PlayMenuSound();
    });
    Find<Button>("EditButton")->OnClick.Subscribe(this, &TeamPanel::ShowEditTeamScreen);
    // The buttons only raise the event. The panel reacts in RenderPromotion like any other
    // subscriber, so a promotion that is begun or ended elsewhere shows here too.
    Find<Button>("PromotionButton")->OnClick.Subscribe(this, [] { PromotionStarted.Raise(true); });
    Find<Button>("PromotionBar/CancelButton")->OnClick.Subscribe(this, [] { PromotionStarted.Raise(false); });

    Screen::OnScreenShow.Subscribe(this, &TeamPanel::Screen_OnScreenShow);
    SubScreen::OnSubScreenShow.Subscribe(this, &TeamPanel::SubScreen_OnSubScreenShow);
    PromotionStarted.Subscribe(this, &TeamPanel::RenderPromotion);

    // The dialog comes in through the editTeamScreen property, which has to be set before Created
    // runs.
    SetActive(_editTeamScreen->Item(), false);
    SetActive(Find("PromotionBar"), false);
    Render();
}

void TeamPanel::Screen_OnScreenShow(const Screen* screen) {
    // Unsubscribing first keeps a repeated show of the team screen from subscribing twice, and
    // stops the updates when another screen comes up.
    StateManager::OnTeamUpdated.Unsubscribe(this);
    if (screen->Name() != u"TeamScreen")
        return;
    StateManager::OnTeamUpdated.Subscribe(this, [this] { Render(); });
    // Updates raised while another screen was shown did not reach this panel, so it catches up
    // here.
    Render();
}

void TeamPanel::SubScreen_OnSubScreenShow(const SubScreen* subScreen) {
    // The roster always comes back in its normal view, so a promotion that was begun is over.
    SetActive(Find("PromotionBar"), false);
    SetActive(Find("PromotionButton"),
              subScreen->Name() == u"TeamSubScreen" && StateManager::Instance().GetUserProfile()->captain());
}

// The bar and the button replace each other; when the promotion ends, the button returns only for
// a captain.
void TeamPanel::RenderPromotion(bool openPromotion) {
    SetActive(Find("PromotionBar"), openPromotion);
    SetActive(Find("PromotionButton"), !openPromotion && StateManager::Instance().GetUserProfile()->captain());
}

void TeamPanel::ShowEditTeamScreen() {
    if (const auto team = StateManager::Instance().GetPlayerTeam()) {
        SetActive(_editTeamScreen->Item(), true);
        _editTeamScreen->Render(*team);
    }
}

// Without a cached team the labels keep what they show.
void TeamPanel::Render() {
    if (const auto team = StateManager::Instance().GetPlayerTeam())
        Render(*team);
}

void TeamPanel::Render(const Proto::Team::GetTeamResponse& team) {
    auto& state = StateManager::Instance();
    Find<FlagController>("Flag")->Render(ToQt(team.region()), ToQt(team.logourl()));
    Find<Label>("TeamName")->SetPlainText(ToQt(team.name()));
    Find<Label>("Level")->SetText(team.sumlevel() == 0 ? QString() : Numbers::N0(team.sumlevel()));
    Find<Label>("PlayerCount")
        ->SetText(Format("{0}/{1}", team.players_size(), state.GetGameSettings().team().maximumplayers()));
    Find<Label>("StadiumLevel")->SetText(QString::number(state.GetStadiumInfo().Level()));
    Find<Label>("Position")->SetText(Format("{0} {1}", Term("misc.league"), team.position()));
    Find<Label>("Bricks")->SetText(QString::number(team.bricks()));
    Find<Label>("TeamCoins")->SetText(QString::number(team.teamcoins()));
    // This button is decided from the team's own data and the user's id, while the promotion
    // button follows the captain flag in the profile.
    SetActive(Find("EditButton"), Roster::IsCaptain(team, state.GetUserProfile()->userid()));
}

} // namespace UI::Meta
