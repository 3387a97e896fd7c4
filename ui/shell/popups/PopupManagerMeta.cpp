/*
 * Opens the popups for energy refills, teams, coin donations, the profile form and referrals. The
 * generic ones hand back their content item through an out-pointer, and widgets are then looked up
 * in it by path. The profile form is shown, prepared and forgotten under one URL constant, which
 * ties those three calls together.
 */
#include "ui/shell/popups/PopupManager.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "network/StateManager.h"
#include "ui/meta/profile/form/ProfileEditPopup.h"
#include "ui/meta/shop/lowenergy/LowEnergyPopup.h"
#include "ui/meta/team/popups/DonateTeamCoinsPopup.h"
#include "ui/meta/team/roster/OtherTeamTable.h"
#include "ui/meta/team/search/JoinableTeam.h"
#include "ui/shell/popups/frame/DefaultPopup.h"

namespace UI::Popup {

namespace {

// Given to Place as the furthest the frame may grow; top and bottom stay kFree, so the frame keeps
// to the middle.
constexpr double kEnergyRefillHeight = 1250;

constexpr auto kCreateTeamContent = "qrc:/qml/Pitchhaven/Team/popups/CreateTeamContent.qml";
constexpr auto kOtherTeamContent = "qrc:/qml/Pitchhaven/Team/popups/OtherTeamContent.qml";
constexpr auto kDonateTeamCoinsPopup = "qrc:/qml/Pitchhaven/Team/popups/DonateTeamCoinsView.qml";
constexpr auto kProfileEditPopup = "qrc:/qml/Pitchhaven/Profile/form/ProfileEditPopupView.qml";
constexpr auto kReferralsRedeemPopup = "qrc:/qml/Pitchhaven/Referrals/ReferralsRedeemView.qml";

void RenderOtherTeam(QQuickItem* content, const Proto::Team::GetTeamResponse& team, bool informative, bool joinable) {
    auto* row = Engine::Find<Meta::JoinableTeam>(content, "JoinableTeam");
    row->team = team;
    // The team and the state of the join button are both settled before the row renders.
    if (!joinable)
        row->HideJoinButton();
    row->Render();

    auto* table = Engine::Find<Meta::OtherTeamTable>(content, "TeamTable");
    table->setTeamToRender(team);
    table->Render(informative);
}

} // namespace

void PopupManager::CreateEnergyRefillPopup(const QUrl& picture, int value, int price, ifYes yes) {
    QQuickItem* content = nullptr;
    ShowGenericPopup(Template("messages/EnergyRefillContent"), "misc.popups.energyRefill", &content)
        ->Place({.height = kEnergyRefillHeight});
    Engine::Find<Engine::Picture>(content, "Picture")->SetSource(picture);
    Engine::Find<Engine::Label>(content, "Value")->SetText('+' + QString::number(value));
    Engine::Find<Engine::Label>(content, "Purchase/Text")->SetText(QString::number(price));
    // The callback is moved into the subscription because the tap comes after this method has
    // returned. It runs last, once the popups and any LowEnergyPopup have been told to close, and
    // it may be empty.
    Engine::Find<Engine::Button>(content, "Purchase")->OnClick.Subscribe(this, [this, yes = std::move(yes)] {
        CloseAllPopups();
        if (auto* lowEnergy = Engine::TryFindOfType<Meta::LowEnergyPopup>())
            lowEnergy->Close();
        if (yes)
            yes();
    });
}

void PopupManager::CreateTeamPopup() {
    ShowGenericPopup(QUrl(kCreateTeamContent), "misc.popups.createTeam.title");
}

void PopupManager::OtherTeamPopup(const QString& teamId, bool informative, bool joinable) {
    QQuickItem* content = nullptr;
    ShowGenericPopup(QUrl(kOtherTeamContent), "misc.popups.otherTeam.title", &content);
    // The popup is already up while the team is being fetched; its row and table are filled when
    // the response arrives. The lambda copies its captures because it outlives this call.
    Network::StateManager::Instance().GetTeamDetailsAsync(
        teamId, Engine::Bind(content, [=](const Proto::Team::GetTeamResponse& team) {
            RenderOtherTeam(content, team, informative, joinable);
        }));
}

void PopupManager::CreateProfileEditPopup() {
    // The form's Render is not called here but in the callback that PrepareProfileEditPopup hands
    // over.
    ShowCustomPopup(QUrl(kProfileEditPopup));
}

void PopupManager::PrepareProfileEditPopup() {
    PrepareCustomPopup(QUrl(kProfileEditPopup),
                       [](QQuickItem* popup) { Engine::Find<Meta::ProfileEditPopup>(popup)->Render(); });
}

void PopupManager::ForgetProfileEditPopup() {
    ForgetPreparedPopup(QUrl(kProfileEditPopup));
}

void PopupManager::CreateDonateTeamCoinsPopup() {
    Engine::Find<Meta::DonateTeamCoinsPopup>(ShowCustomPopup(QUrl(kDonateTeamCoinsPopup)))->Render();
}

void PopupManager::CreateReferralsRewardRedeemPopup() {
    ShowCustomPopup(QUrl(kReferralsRedeemPopup));
}

} // namespace UI::Popup
