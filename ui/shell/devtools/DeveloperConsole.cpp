/*
 * Compares the typed text with a list of commands and runs the one that matches. The commands
 * reset or restart the game, show or remove the debug overlay, switch developer mode, or start a
 * debug match. That last one finishes later, in a callback that selects the match and its floor
 * before asking for the floor page.
 */
#include "ui/shell/devtools/DeveloperConsole.h"

#include "config/Deployment.h"
#include "engine/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "network/FrameTaskRunner.h"
#include "network/StateManager.h"
#include "network/StoredKeys.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/shell/loading/SceneLoader.h"
#include "ui/shell/popups/PopupManager.h"

namespace UI {

using Network::FrameTaskRunner;
using Network::StateManager;

void DeveloperConsole::Created() {
    Find<Engine::Button>("Button")->OnClick.Subscribe(this, &DeveloperConsole::ExecuteCommand);
}

void DeveloperConsole::ExecuteCommand() {
    // The comparison is exact, so different case or an extra space ends in the "Unidentified
    // command" line.
    const QString command = Find<Engine::InputField>("Input")->Text();
    if (command == u"reset_profile") {
        StateManager::Instance().ResetProfile();
        SceneLoader::Instance().LoadEntryScene();
    } else if (command == u"debug") {
        CreateOverlay();
    } else if (command == u"dev_mode_enabled true") {
        SetDevMode(true);
        CreateOverlay();
    } else if (command == u"dev_mode_enabled false") {
        SetDevMode(false);
        // The pointer is static, so this reaches an overlay that an earlier console created.
        Engine::Destroy(dbInstance);
    } else if (command == u"restart") {
        StateManager::Instance().RestartGame();
    } else if (command == Config::Deployment::DebugMatchWord()) {
        StartDebugMatch();
    } else {
        Engine::Log::Info("Unidentified command: {0}", command);
    }
}

void DeveloperConsole::CreateOverlay() {
    dbInstance = Engine::Instantiate(_overlayTemplate, Engine::Scenes::ActiveRoot());
}

void DeveloperConsole::SetDevMode(bool enabled) {
    // Set in memory for the running game and in the preferences as 1 or 0; both must change
    // together to agree.
    StateManager::Instance().DevModeEnabled = enabled;
    Platform::Prefs().SetInt(Network::StoredKeys::kDevModeEnabled, enabled ? 1 : 0);
}

void DeveloperConsole::StartDebugMatch() {
    const auto logError = FrameTaskRunner::LogError("CreatePvPMatch");
    const auto enter = [logError](const Proto::Match::SubscriptionMatchState& match) {
        auto* floorPage = Engine::GetComponent<SubScreen>(Engine::FindByName("InningSubScreen"));
        // Checked before anything is selected, so a match without floors, or a missing page,
        // leaves the current selection as it was.
        if (!floorPage || match.floors().empty())
            return logError(std::make_exception_ptr(std::runtime_error("There is no floor to show.")));
        // Match and floor are selected before the event, so its listeners find both in place when
        // they open the page.
        StateManager::Instance().MatchSelected(Engine::ToQt(match.matchid()));
        StateManager::Instance().InningSelected(Engine::ToQt(match.floors(0).floorid()));
        OnPvPMatchFound.Raise(floorPage);
        Popup::PopupManager::Instance().CloseAllPopups();
        Engine::Destroy(dbInstance);
    };
    // The same logError serves a failed request and the missing-floor case, so both are reported
    // as "CreatePvPMatch".
    FrameTaskRunner::RunTask(StateManager::Instance().CreatePvPMatch(), {}, Engine::Bind(this, enter), logError);
}

} // namespace UI
