/*
 * Offers a player an energy pack and, unless it is owned, the season pass. The StateManager's
 * energy event opens the popup, which chooses the pack and fills both offers anew each time.
 * Buying energy also switches automatic play on, and two callbacks given to the StateManager later
 * carry it on or end it. The popup is shown and hidden through its canvas group, so its
 * subscriptions outlast a closing.
 */
#include "ui/meta/shop/lowenergy/LowEnergyPopup.h"

#include "engine/Text.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/widgets/Picture.h"
#include "network/StateManager.h"
#include "ui/localization/LocalizedText.h"
#include "ui/match/spin/BetControls.h"
#include "ui/meta/seasonpass/HeaderRemote.h"
#include "ui/meta/shop/EnergyButton.h"
#include "ui/meta/shop/ShopController.h"
#include "ui/meta/shop/ShopLabels.h"
#include "ui/meta/shop/StorePrices.h"
#include "ui/shell/navigation/ScreenSwitcher.h"

namespace UI::Meta {

namespace {

using Network::StateManager;

constexpr double kHeightWithPassOffer = 1800;
constexpr double kHeightWithoutPassOffer = 1400;

const Proto::Settings::Shop& ShopSettings() {
    return StateManager::Instance().GetGameSettings().shop();
}

} // namespace

std::optional<int> LowEnergyPopup::GetBestEnergyPack() {
    const auto& packs = ShopSettings().energypacks();
    // Only the packs that the shop shows have a product id and a picture.
    const int count = std::min(packs.size(), ShopController::ENERGY_PURCHASE_PACK_COUNT);
    if (count == 0)
        return std::nullopt;

    const int gems = StateManager::Instance().GetUserProfile()->hardcurrency();
    int best = 0;
    // Climbs while the next pack is affordable and stops at the first that is not, so the order of
    // the packs matters. With costs 10, 20, 40 and 25 gems it ends at index 1. Index 0 is returned
    // even when the player cannot afford it.
    while (best + 1 < count && gems >= packs[best + 1].cost())
        ++best;
    return best;
}

void LowEnergyPopup::Show() {
    RenderEnergyPack();
    RenderSeasonPassOffer();
    Find<Engine::CanvasGroup>()->Show();
    // Runs after the popup is shown and covers the active localized texts of the whole scene, not
    // just the popup's own.
    for (LocalizedText* text : Engine::FindAllOfType<LocalizedText>()) {
        if (text->IsActiveAndEnabled())
            text->Render();
    }
}

void LowEnergyPopup::Close() {
    Find<Engine::CanvasGroup>()->Hide();
}

void LowEnergyPopup::Purchase() {
    using Match::BetControls;
    auto* bets = Engine::FindOfType<BetControls>();
    // The spin that is asked for at once is refused again, as the energy has yet to arrive.
    const auto spinOn = [bets] {
        if (bets->IsAutoAttackOn())
            BetControls::OnAttack.Raise();
    };
    // The first callback asks whether automatic play is still on when it runs, as the player may
    // have switched it off in the meantime; the second ends it.
    StateManager::Instance().LowEnergyPopupPurchase(Engine::Bind(bets, spinOn),
                                                    Engine::Bind(bets, [bets] { bets->AutoAttackOff(); }));
    BetControls::AutoAttackChange.Raise(true, true);
    Close();
}

void LowEnergyPopup::Created() {
    _popupBody = Find("popupbody");
    _seasonPassOfferTab = Engine::Find(_popupBody, "SeasonPassOffer");

    StateManager::OnEnergyPopup.Subscribe(this, &LowEnergyPopup::Show);
    // The back key works beneath the popup, and a refill must not set off spins on a floor that the player has left.
    SubScreen::OnSubScreenShow.Subscribe(this, [this](SubScreen* subScreen) {
        // This one sub-screen may appear without closing the popup.
        if (subScreen->Name() != "InningSubScreen")
            Close();
    });
    // The season pass's buy button is handled here just like the two close buttons: it only closes
    // the popup.
    for (Engine::Button* button :
         {_closeButton, _closeButton2, Engine::Find<Engine::Button>(_seasonPassOfferTab, "BuyButton")})
        button->OnClick.Subscribe(this, &LowEnergyPopup::Close);
    _purchaseButton->OnClick.Subscribe(this, &LowEnergyPopup::Purchase);
}

void LowEnergyPopup::FirstFrame() {
    // Without ad packs the header keeps the text it has in the scene; otherwise the first pack's
    // energy is shown.
    if (const auto& adPacks = ShopSettings().adpacks(); !adPacks.empty())
        LabelAt(_popupBody, "Tab10/Header")->SetText(QString::number(adPacks[0].reward().energy()));
    // The popup starts out hidden, whatever state the scene gives its canvas group.
    Close();
}

void LowEnergyPopup::RenderEnergyPack() {
    auto* tab = Engine::Find<EnergyButton>(_popupBody, "Tab85");
    const std::optional<int> index = GetBestEnergyPack();
    // Hidden when the settings hold no packs, and shown again by a later opening that finds one.
    Engine::SetActive(tab->Item(), index.has_value());
    if (!index)
        return;

    const auto& pack = ShopSettings().energypacks(*index);
    // The tab stands for whichever pack was chosen, whatever its name says, so index, offer and
    // picture have to change together.
    tab->SetProductIndex(*index);
    tab->Offer(pack.reward(), pack.cost());
    // The shop holds the packs' pictures, and its screen may not be made yet so soon after the scene's start.
    Engine::FindOfType<ScreenSwitcher>()->shopScreen->Get();
    // The index fits the array, because GetBestEnergyPack never looks past the shop's pack count.
    tab->Find<Engine::Picture>("Picture")->SetSource(Engine::FindOfType<ShopController>()->sprEnergy.at(*index));
}

void LowEnergyPopup::RenderSeasonPassOffer() {
    const bool owned = HeaderRemote::SeasonPassPurchased;
    // The body is 400 units shorter once the pass is owned, which takes up the room of the hidden
    // offer.
    _popupBody->setHeight(owned ? kHeightWithoutPassOffer : kHeightWithPassOffer);
    Engine::SetActive(_seasonPassOfferTab, !owned);

    const Platform::StoreService* collection = StorePrices::Collection();
    // Only a missing collection is logged. In that case, and when the store lacks the product, the
    // button keeps its former text.
    if (!collection)
        Engine::Log::Error("Price render failed in low energy popup!");
    else if (const auto price = StorePrices::Find(collection, Engine::ToQt(ShopSettings().seasonpassoffer().id())))
        LabelAt(_seasonPassOfferTab, "BuyButton")->SetText(*price);
}

} // namespace UI::Meta
