/*
 * Connects each debug button, found by name inside the scroll view's content, to a call on the
 * state manager or the popup manager. Everything is bound once at creation. The team label is the
 * exception: it is refilled whenever this screen is shown.
 */
#include "ui/shell/devtools/DeveloperScreen.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "network/StateManager.h"
#include "ui/shell/popups/PopupManager.h"
#include "ui/shell/screens/Screen.h"

namespace UI {

using Network::StateManager;
using Popup::PopupManager;

void DeveloperScreen::Created() {
    // Must come first, as BindButton and the label lookup search inside it.
    _content = Find("Scroll View/Viewport/Content");
    BindButton("ResetGameButton", [] { StateManager::Instance().RestartGame(); });
    BindButton("ResetProfileButton", [] { StateManager::Instance().ResetProfile(); });
    BindButton("ResetDebugMatches", [] {
        StateManager::Instance().ResetDebugMatches();
        // The box appears only after the reset call has returned.
        PopupManager::Instance().CreateInfoBox("Debug matches reset");
    });
    BindButton("ShowPopupButton", [] { PopupManager::Instance().CreateInfoBox("Developer popup"); });
    BindButton("ShowPopupsButton", [] {
        for (const int number : {1, 2, 3})
            PopupManager::Instance().CreateInfoBox("Developer popup " + QString::number(number));
    });
    // Binds "Energy85", "Energy300", "Energy1000" and "Energy7500"; the number in the name is the
    // amount added. It is captured by value because the loop variable is gone by the time of a
    // click.
    for (const int energy : {85, 300, 1000, 7500})
        BindButton("Energy" + QString::number(energy), [energy] { OnEnergyClick(energy); });
    BindButton("SpinShow", [] { PopupManager::Instance().SpinHistoryPopup(); });
    BindButton("SpinClear", [] { StateManager::Instance().ClearSpinHistory(); });
    BindButton("DebugPool", [] { PopupManager::Instance().PoolDebugPopup(); });

    auto* teamName = Engine::Find<Engine::Label>(_content, "DebugTeamName");
    Screen::OnScreenShow.Subscribe(this, [teamName](Screen* shown) {
        // The event is shared by all screens, so others are filtered out by name.
        if (shown->Name() == u"DeveloperScreen")
            teamName->SetPlainText("You are in team: " + StateManager::Instance().GetPlayerTeamName());
    });
}

void DeveloperScreen::OnEnergyClick(int value) {
    StateManager::Instance().AddEnergy(value);
}

void DeveloperScreen::BindButton(const QString& name, std::function<void()> action) {
    // The name must match a button under _content, since the result is used directly.
    Engine::Find<Engine::Button>(_content, name)->OnClick.Subscribe(this, std::move(action));
}

} // namespace UI
