#include "ui/match/emoji/EmojiOfferButton.h"

#include "engine/widgets/Button.h"
#include "ui/match/hub/TopButtonsSeasonPassTicket.h"

namespace UI::Match {

void EmojiOfferButton::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, [] {
        TopButtonsSeasonPassTicket::OnSeasonPassScreenShow.Raise(
            Engine::Find<SubScreen>(Engine::FindByName("SeasonPassSubScreen")));
    });
}

} // namespace UI::Match
