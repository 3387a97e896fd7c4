/*
 * Fills one inbox row and turns a tap on its button into a claim. Render has to run before the
 * tap, since it stores the id and type that the claim uses. The claim hands two callbacks to the
 * state manager: one announces the claim and destroys the row, the other belongs to the list and
 * shows the reward.
 */
#include "ui/shell/gifts/GiftTabScript.h"

#include "engine/Text.h"
#include "engine/time/WallClock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "network/StateManager.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/SpritesInText.h"
#include "ui/localization/format/Times.h"
#include "ui/localization/format/Util.h"
#include "ui/meta/profile/PlayerProfileButton.h"
#include "ui/meta/profile/PlayerProfileExtensions.h"
#include "ui/shell/gifts/GiftList.h"
#include "ui/shell/widgets/MenuSound.h"

namespace UI {
namespace {

constexpr double kSoonSeconds = 86'400;

QString SpriteOf(Proto::Gift::GiftType type) {
    switch (type) {
    case Proto::Gift::ENERGY:
    case Proto::Gift::BOOST_ENERGY:
        return SpritesInText::Get(TxtSprite::Energy);
    case Proto::Gift::POWER:
    case Proto::Gift::BOOST_POWER:
        return SpritesInText::Get(TxtSprite::Power);
    case Proto::Gift::EXP:
    case Proto::Gift::BOOST_EXP:
        return QStringLiteral(R"(<sprite="XPcone1-med" name="XPcone1-med">)");
    // Other types have no sprite, so their label is the shortened number alone.
    default:
        return {};
    }
}

} // namespace

void GiftTabScript::Created() {
    Find<Engine::Button>("Button")->OnClick.Subscribe(this, &GiftTabScript::Claim_OnClick);
}

void GiftTabScript::Render(const Proto::Gift::GiftMessage& gift, const std::optional<QDateTime>& expiry) {
    _giftId = Engine::ToQt(gift.giftid());
    _giftType = gift.type();
    Find<Engine::Label>("Button/Text")->SetText(Util::ShortenBigNumber(gift.value()) + SpriteOf(_giftType));
    RenderGiver(gift);
    RenderExpiry(expiry);
}

void GiftTabScript::RenderGiver(const Proto::Gift::GiftMessage& gift) {
    Meta::PlayerProfileExtensions::SafeRender(Find<Meta::PlayerProfileButton>("Name"), Engine::ToQt(gift.giverid()));
    auto* name = Find<Engine::Label>("Name/Text");
    // Only a gift with neither a giver's name nor an id counts as special; one that has either
    // takes the ordinary path.
    const bool specialGiftSP = gift.giverusername().empty() && gift.giverid().empty();
    if (!specialGiftSP)
        return name->SetPlainText(Engine::ToQt(gift.giverusername()) + ',');

    // Nothing here sets the ordinary picture or the subtitle back. That suits GiftList, which
    // makes a new row for each gift.
    Find<Engine::Picture>("GiftImage")->SetSource(_specialIcon);
    name->SetText(Term("game.homeScreen.giftsSubScreen.seasonPassGift"));
    Engine::SetActive(Find("subtitle"), false);
}

void GiftTabScript::RenderExpiry(const std::optional<QDateTime>& expiry) {
    // The comparison is strict: 23 hours left shows the notification, exactly 24 hours does not.
    // Without an expiry it stays off.
    const bool experiesSoon =
        expiry && TimeSpan::Between(Engine::WallClock::Now(), *expiry).totalSeconds < kSoonSeconds;
    Engine::SetActive(Find("Notification"), experiesSoon);
    Engine::SetActive(Find("TimeIcon"), expiry.has_value());
    Find<Engine::Label>("Time")->SetText(
        expiry ? Term("game.homeScreen.giftsSubScreen.giftTab.experies") + Times::ShortDate(*expiry) : QString());
}

void GiftTabScript::Claim_OnClick() {
    PlayMenuSound();
    if (_disabled)
        return;
    // The row goes as the claim leaves; what it gave shows only once the server has granted it.
    Network::Action granted;
    // For a row outside a GiftList, the action stays empty and the claim is sent all the same.
    if (auto* list = Engine::FindInParents<GiftList>(Item())) {
        // Place and reward are read now, because the button and the label go with the row. For the
        // same reason the action captures the list and not the row.
        granted = Engine::Bind(
            list, [list, place = list->AnswerPlace(Find("Button")),
                   reward = Find<Engine::Label>("Button/Text")->Text()] { list->ShowClaimed(place, reward); });
    }
    Network::StateManager::Instance().ClaimGiftAsync(
        _giftId,
        [this] {
            // Raised before the row is destroyed, while its members can still be read.
            onGiftClaimed.Raise(_giftType);
            Engine::Destroy(Item());
        },
        std::move(granted));
}

} // namespace UI
