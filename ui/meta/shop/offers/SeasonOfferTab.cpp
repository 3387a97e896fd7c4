/*
 * Asks the server for the time-limited offers, sorts the season bundles among them onto fixed
 * cards, and counts down to the end of the season day that the reply names. Render starts the
 * request and ShowOffers handles the answer, filling cards before it decides which of them to
 * show. A completed season purchase marks its offer as sold for this object's lifetime, renders
 * again, and leaves a profile refresh due until no purchase is pending.
 */
#include "ui/meta/shop/offers/SeasonOfferTab.h"

#include "engine/Text.h"
#include "engine/time/WallClock.h"
#include "network/MyIAPManager.h"
#include "network/StateManager.h"
#include "proto/MessageEquality.h"
#include "ui/localization/format/Times.h"
#include "ui/meta/shop/ProductButton.h"
#include "ui/meta/shop/ShopController.h"
#include "ui/meta/shop/ShopLabels.h"
#include "ui/meta/shop/StorePrices.h"
#include "ui/meta/shop/effects/ShopEffect.h"
#include "ui/meta/shop/offers/SeasonOfferTabTable.h"

namespace UI::Meta {

using Network::MyIAPManager;
using Network::StateManager;

void SeasonOfferTab::Render(QQuickItem* tab) {
    // The tab is held by a QPointer, which turns null if the item is destroyed before the answer
    // comes.
    StateManager::Instance().GetTimeLimitedOffers(
        Engine::Bind(this, [this, tab = QPointer(tab)](const Reply& reply) { ShowOffers(reply, tab); }));
}

void SeasonOfferTab::Created() {
    // The order matters: a card's position in this list is the slot that FillCard works out.
    for (const char* name : {"TabL", "TabM", "TabR", "TabBottom"})
        offerTables.append(Find<SeasonOfferTabTable>(name));
    MyIAPManager::OnPurchaseComplete.Subscribe(
        this, [this](const QString& id, const QString&, const QString&) { MyIAPManager_OnPurchaseComplete(id); });
    MyIAPManager::OnPendingPurchaseStatusChange.Subscribe(this, &SeasonOfferTab::RefreshProfileIfDue);
}

void SeasonOfferTab::ShowOffers(const Reply& reply, QQuickItem* tab) {
    QSet<SeasonOfferTabTable*> filled;
    for (const Offer& offer : reply.offers()) {
        const QString id = Engine::ToQt(offer.id());
        const int key = ProductButton::KeyOf(id).value_or(ProductButton::NoProduct);
        if (!id.contains(ProductButton::SeasonBundleProductPrefix) || key < ProductButton::SeasonOffersStartIndex)
            continue;
        const bool listed = std::any_of(reply.availableoffers().begin(), reply.availableoffers().end(),
                                        [&offer](const Offer& other) { return Proto::Equals(offer, other); });
        // A sold or unlisted offer still fills its card, only without its price button.
        filled.insert(FillCard(offer, key, listed && id != forceSessionPurchasedOffer));
    }

    if (tab)
        Engine::SetActive(tab, !filled.isEmpty());
    // Without offers the cards and a running count-down stay as they were; only a given tab is
    // hidden.
    if (filled.isEmpty())
        return;
    for (SeasonOfferTabTable* card : offerTables)
        Engine::SetActive(card->Item(), filled.contains(card));
    StartCountdown(reply.endseasonday());
}

SeasonOfferTabTable* SeasonOfferTab::FillCard(const Offer& offer, int productKey, bool available) {
    // ShowOffers lets no key below the start index through, so the slot is never negative. If the
    // bundle count were 4, a key 5 above the start would land in slot 1. Offers that share a slot
    // overwrite each other, the last one winning.
    const int slot = (productKey - ProductButton::SeasonOffersStartIndex) % ProductButton::SeasonBundleProductCount;
    SeasonOfferTabTable* card = offerTables.at(slot);
    card->button->product = productKey;
    Engine::SetActive(card->button->Item(), available);
    // A list too short for the slot yields null here, whereas the card lookup above needs a valid
    // slot.
    card->offerIconPrefab = IconsFor(offer).value(slot);
    card->price = ShopController::TryGetPrize(StorePrices::Collection(), Engine::ToQt(offer.id()));
    card->value = offer.value();
    card->energy = offer.reward().energy();
    card->gems = offer.reward().hardcurrency();
    card->Render();
    return card;
}

const QList<QQmlComponent*>& SeasonOfferTab::IconsFor(const Offer& offer) const {
    switch (EffectTypeFor(offer.reward().energy(), offer.reward().hardcurrency())) {
    case ShopEffectType::Energy:
        return OfferContentsEnergy;
    case ShopEffectType::Gem:
        return OfferContentsGems;
    default:
        return OfferContentsCombined;
    }
}

void SeasonOfferTab::StartCountdown(int endSeasonDay) {
    // The last day counts in full: on day 8 with the end on day 10 this gives 3, so the limit is
    // the UTC midnight that closes day 10.
    const qint64 daysLeft = qint64{endSeasonDay} - StateManager::Instance().GetUserProfile()->currentseasonday() + 1;
    timeLimit = Engine::WallClock::Now().toUTC().date().addDays(daysLeft).startOfDay(Qt::UTC);
    RestartRoutine(_countdown, CountDown());
}

Engine::Routine SeasonOfferTab::CountDown() {
    Engine::Label* timer = LabelAt(Item(), "Time");
    for (;;) {
        timer->SetText(Times::HoursMinutesSeconds(Engine::WallClock::Now().secsTo(timeLimit)));
        co_await Engine::Seconds(1);
    }
}

void SeasonOfferTab::MyIAPManager_OnPurchaseComplete(const QString& id) {
    if (!id.contains(ProductButton::SeasonBundleProductPrefix))
        return;
    // This has to be set before rendering, because ShowOffers compares each offer's id with it.
    forceSessionPurchasedOffer = id;
    Render(nullptr);
    _profileRefreshDue = true;
    RefreshProfileIfDue();
}

// A profile asked for before the server has answered the purchase could arrive after that answer, without the goods.
void SeasonOfferTab::RefreshProfileIfDue() {
    // The flag is cleared only once nothing is pending; until then it waits for the next status
    // change.
    if (!MyIAPManager::PendingPurchase() && std::exchange(_profileRefreshDue, false))
        StateManager::Instance().FetchUserAsync();
}

} // namespace UI::Meta
