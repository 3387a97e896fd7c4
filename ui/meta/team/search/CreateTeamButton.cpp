/*
 * Subscribes the click and writes the price once, on the first frame, from the game settings.
 */
#include "ui/meta/team/search/CreateTeamButton.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "network/StateManager.h"
#include "ui/localization/format/SpritesInText.h"
#include "ui/localization/format/TextFormat.h"
#include "ui/shell/popups/PopupManager.h"

namespace UI::Meta {

void CreateTeamButton::FirstFrame() {
    Find<Engine::Button>()->OnClick.Subscribe(this, [] { Popup::PopupManager::Instance().CreateTeamPopup(); });
    // The settings have to be there by now, as the price is not read again later. A cost of 50
    // reads "50" with the gem behind it.
    const int price = Network::StateManager::Instance().GetGameSettings().team().newteamcost();
    Find<Engine::Label>("LabelSubtitle")->SetText(Format("{0}{1}", price, SpritesInText::Get(TxtSprite::Gem)));
}

} // namespace UI::Meta
