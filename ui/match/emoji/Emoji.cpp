/*
 * Turns a click into a change of emoji on the viewed floor through the state manager, whose two
 * callbacks toggle the picker or show the season pass offer.
 */
#include "ui/match/emoji/Emoji.h"

#include "engine/Text.h"
#include "engine/widgets/Button.h"
#include "network/StateManager.h"
#include "ui/match/emoji/EmojiPicker.h"

namespace UI::Match {

void Emoji::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, &Emoji::OnPointerClick);
}

void Emoji::OnPointerClick() {
    auto& sm = Network::StateManager::Instance();
    auto* picker = Engine::FindOfType<EmojiPicker>();
    const auto floor = sm.GetCurrentSubscriptionFloorState();
    // Without a floor there is no id to send, so the click just toggles the picker.
    if (!floor)
        return picker->ToggleState();

    const QString floorId = Engine::ToQt(floor->floorid());
    Engine::Log::Info("Emoji clicked: {0} on floor {1}", Id, floorId);
    sm.ChangeEmoji(
        Id, floorId, [picker] { picker->ToggleState(); },
        Engine::Bind(picker, [picker] { picker->ShowSeasonPassOffer(); }));
}

} // namespace UI::Match
