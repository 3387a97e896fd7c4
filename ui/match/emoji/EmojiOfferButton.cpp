/*
 * A click opens the season pass sub-screen, preceded by the purchase popup when the pass has not
 * been bought.
 */
#include "ui/match/emoji/EmojiOfferButton.h"

#include "engine/widgets/Button.h"
#include "ui/match/hub/TopButtonsSeasonPassTicket.h"
#include "ui/meta/seasonpass/HeaderRemote.h"

namespace UI::Match {

void EmojiOfferButton::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, [] {
        // ShowPurchasePopup may be unset, hence the test before the call; the sub-screen is
        // requested either way.
        if (!Meta::HeaderRemote::SeasonPassPurchased && Meta::HeaderRemote::ShowPurchasePopup)
            Meta::HeaderRemote::ShowPurchasePopup();
        TopButtonsSeasonPassTicket::OnSeasonPassScreenShow.Raise(
            Engine::Find<SubScreen>(Engine::FindByName("SeasonPassSubScreen")));
    });
}

} // namespace UI::Match
