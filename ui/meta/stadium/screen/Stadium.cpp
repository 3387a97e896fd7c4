#include "ui/meta/stadium/screen/Stadium.h"

#include "engine/async/Waits.h"
#include "network/StateManager.h"
#include "ui/meta/stadium/screen/StadiumCapacity.h"
#include "ui/meta/stadium/screen/StadiumFacility.h"
#include "ui/meta/stadium/screen/StadiumStat.h"
#include "ui/shell/screens/Screen.h"

namespace UI::Meta {

using Network::StateManager;

void Stadium::Created() {
    Screen::OnScreenShow.Subscribe(this, &Stadium::Screen_OnScreenShow);
    StateManager::OnTeamUpdated.Subscribe(this, &Stadium::OnTeamUpdated);
    // No screen is shown yet: the team screen's show makes the cards.
    DestroyFacilities();
}

void Stadium::Screen_OnScreenShow(Screen* shown) {
    _onTeamScreen = shown->Name() == u"TeamScreen";
    if (_onTeamScreen)
        RestartRoutine(_building, RenderCardByCard());
    else
        DestroyFacilities();
}

/// Making all cards in the frame of the screen switch would make it stutter. While another page of the team screen
/// shows, even the summary waits until the frame that draws the switch has ended: that frame has enough to make and
/// paint of its own.
Engine::Routine Stadium::RenderCardByCard() {
    if (!Engine::IsShown(Item())) {
        co_await Engine::EndOfFrame();
        co_await Engine::NextFrame();
    }
    RenderSummary();
    for (const auto id : FACILILTIES_BY_ID_SORT_PATTERN) {
        RenderFacility(id);
        co_await Engine::NextFrame();
    }
}

void Stadium::OnTeamUpdated() {
    if (_onTeamScreen)
        Render();
}

void Stadium::Render() {
    if (!StateManager::Instance().GetPlayerTeam())
        return DestroyFacilities();

    RenderSummary();
    for (const auto id : FACILILTIES_BY_ID_SORT_PATTERN)
        RenderFacility(id);
}

void Stadium::RenderSummary() {
    const StadiumInfo& stadium = StateManager::Instance().GetStadiumInfo();
    Engine::Find<Engine::Label>(_summary, "Name")->SetPlainText(stadium.Name());
    Engine::Find<Engine::Label>(_summary, "Level/Value")->SetText(QString::number(stadium.Level()));
    Engine::Find<StadiumCapacity>(_summary, "Capacity")->Render(stadium);
    for (StadiumStat* stat : Engine::FindAllInChildren<StadiumStat>(_summary))
        stat->Render();
}

void Stadium::RenderFacility(Proto::Settings::StadiumFacilityId id) {
    const StadiumFacilityInfo& info = StateManager::Instance().GetStadiumInfo().GetFacilityInfo(id);
    if (!info.Data() || !info.CanBeShown())
        return;

    // A card that fails must hold up neither the other cards nor the other listeners of the refresh.
    Engine::Guard([&] {
        StadiumFacility*& card = _facilities[id];
        if (!card) {
            card = Engine::Instantiate<StadiumFacility>(_cardTemplate, _stadiumFacilitiesContent);
            card->Init(info);
        }
        card->Render();
    });
}

void Stadium::DestroyFacilities() {
    _building.Stop();
    _facilities.clear();
    Engine::DestroyChildren(_stadiumFacilitiesContent);
}

} // namespace UI::Meta
