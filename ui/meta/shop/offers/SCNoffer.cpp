/*
 * Sends the player to a community page, asks the server for the reward after a short wait, then
 * plays the energy effect and removes the card. Render ties both buttons to the offer's type; a
 * visit runs through Visit and ClaimReward to Close, while the X button goes straight to Close.
 * Closed offers live in one stored string, which Close writes and WasClosed reads.
 */
#include "ui/meta/shop/offers/SCNoffer.h"

#include "config/Deployment.h"
#include "config/GameConfigSettings.h"
#include "engine/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Picture.h"
#include "network/StateManager.h"
#include "platform/device/BrowserService.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/localization/LocalizedText.h"
#include "ui/meta/shop/effects/ShopEffect.h"

namespace UI::Meta {

namespace {

using Network::StateManager;
using Proto::Reward::DISCORD;
using Proto::Reward::FACEBOOK;

constexpr double kSecondsUntilReward = 2;

QString StoredName(SCNoffer::SocialVisitType type) {
    return Engine::ToQt(Proto::Reward::SocialVisitType_Name(type));
}

} // namespace

// With nothing stored, both offers are open. With DISCORD's name stored, DISCORD counts as closed
// and FACEBOOK as open; with "all", both are closed.
bool SCNoffer::WasClosed(SocialVisitType type) {
    const QString onlyTheOther = StoredName(type == DISCORD ? FACEBOOK : DISCORD);
    return Platform::Prefs().HasKey(prefsClaimed) && Platform::Prefs().GetString(prefsClaimed) != onlyTheOther;
}

void SCNoffer::Created() {
    for (ShopEffect* effect : Engine::FindAllOfType<ShopEffect>()) {
        if (effect->EffectType() == ShopEffectType::Energy) {
            Find<ShopEffect>()->CopyParticleImageFrom(*effect);
            return;
        }
    }
    Engine::Log::Error("Didn't find any matching object to copy particle images!");
}

void SCNoffer::Render(SocialVisitType type) {
    auto* subTitle = Find<LocalizedText>("SubTitle");
    if (type == DISCORD) {
        subTitle->SetKey("game.shop.social.discord");
        Find<Engine::Picture>("SClogo")->SetSource(_sprDiscord);
    }
    subTitle->Render();
    Find<Engine::Button>("Button")->OnClick.Subscribe(this, [this, type] { Visit(type); });
    Find<Engine::Button>("X")->OnClick.Subscribe(this, [this, type] { Close(type); });
}

void SCNoffer::Close(SocialVisitType type) {
    // Two visits can be answered in one frame; closing twice would take the other offer too.
    if (Engine::IsBeingDestroyed(Item()))
        return;

    Platform::KeyValueStore& prefs = Platform::Prefs();
    const QString closed = prefs.GetString(prefsClaimed);
    // The first closing stores that type's name and the second, of the other type, turns it into
    // "all". Any other stored value is left alone.
    if (!prefs.HasKey(prefsClaimed))
        prefs.SetString(prefsClaimed, StoredName(type));
    else if (closed == StoredName(DISCORD) || closed == StoredName(FACEBOOK))
        prefs.SetString(prefsClaimed, "all");
    Engine::Destroy(Item());
}

void SCNoffer::Visit(SocialVisitType type) {
    Platform::Browser().Open(type == DISCORD ? Config::Deployment::CommunityChatInvite()
                                             : StateManager::Instance().GameConfigSettings().CommunityGroupLink);
    After(kSecondsUntilReward, [this, type] { ClaimReward(type); });
}

void SCNoffer::ClaimReward(SocialVisitType type) {
    const auto celebrate = Engine::Bind(this, [this, type] {
        Find<ShopEffect>()->AnimateShopEnergy();
        Close(type);
    });
    // This callback captures only the bound celebration, not the card, so the profile is fetched
    // without relying on the card.
    const auto onRewarded = [celebrate] {
        StateManager::Instance().FetchUserAsync();
        celebrate();
    };
    // A failure is only logged: the card stays and nothing is stored, so the button can be pressed
    // again.
    StateManager::Instance().GetRewardForSocialVisit(type, onRewarded, [](const std::exception_ptr& failure) {
        Engine::Log::Error("{0}", Engine::Log::Describe(failure));
    });
}

} // namespace UI::Meta
