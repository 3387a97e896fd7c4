/*
 * Keeps the shop's tabs and cards filled, and follows a purchase from the button to its effect.
 * Packs are drawn from the settings, once ahead of time and again when the shop screen shows,
 * while the starter bundle comes in a reply from the server. A store purchase first notes the
 * player's resources; for gem packs and starter bundles, the midpoint event of the effect then
 * adds the goods locally if the profile still matches that note. Energy packs go through a popup
 * and the StateManager instead of the store.
 */
#include "ui/meta/shop/ShopController.h"

#include "engine/Text.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/RasterItem.h"
#include "network/MyIAPManager.h"
#include "network/Saturate.h"
#include "network/StateManager.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/telemetry/AttributionService.h"
#include "proto/EnumNames.h"
#include "ui/localization/Terms.h"
#include "ui/meta/seasonpass/HeaderRemote.h"
#include "ui/meta/shop/EnergyButton.h"
#include "ui/meta/shop/ProductButton.h"
#include "ui/meta/shop/ShopLabels.h"
#include "ui/meta/shop/StorePrices.h"
#include "ui/meta/shop/effects/ShopEffect.h"
#include "ui/meta/shop/offers/SCNoffer.h"
#include "ui/meta/shop/offers/SeasonOfferTab.h"
#include "ui/shell/analytics/AnalyticsUtil.h"
#include "ui/shell/navigation/ScreenSwitcher.h"
#include "ui/shell/popups/PopupManager.h"

#include <span>

namespace UI::Meta {

namespace {

namespace Log = Engine::Log;
using Network::MyIAPManager;
using Network::StateManager;
using Proto::Settings::StarterOffer;

/// The endings of the tabs' names.
constexpr std::array sprEnergyPrefixes{"85", "300", "1000", "1700", "3500"};
// Position ties an ending to a pack: GemsTab(2) looks for "GemsTab/Tab240", which shows
// paymentpacks()[2]. The ending only finds the tab; the amount on its label comes from the
// settings.
constexpr std::array sprGemsPrefixes{"50", "110", "240", "640", "1300"};

// Absent shop settings read as an empty protobuf default here, so has_shop() must be asked where
// the difference matters.
const Proto::Settings::Shop& ShopSettings() {
    return StateManager::Instance().GetGameSettings().shop();
}

// Gives the end of `packs` when no id matches, so the caller has to compare with that same list's
// end. The match is exact, including case.
template <class Packs>
auto FindPack(const Packs& packs, const QString& id) {
    return std::find_if(packs.begin(), packs.end(), [&id](const auto& pack) { return Engine::ToQt(pack.id()) == id; });
}

QUrl PictureOf(QQuickItem* tab) {
    return Engine::Find<Engine::Picture>(tab, "Picture")->Source();
}

/// `number` counts from 1; one that is out of range gives the first picture.
QUrl PictureNumber(std::span<const QUrl> pictures, int number) {
    // With five pictures, 5 gives pictures[4], while 0 and 6 both give pictures[0]. The list must
    // not be empty, as front() has no defined result then.
    return number >= 1 && number <= std::ssize(pictures) ? pictures[number - 1] : pictures.front();
}

void AddLocalGems(int gems) {
    StateManager& state = StateManager::Instance();
    // The sum is formed in 64 bits, because a balance near 2147483647 plus a pack would overflow
    // an int before Saturate could act on it. What is passed on is the new total, not the gain.
    state.ModifyLocalGems(Network::Saturate(qint64{state.GetUserProfile()->hardcurrency()} + gems));
}

} // namespace

QString ShopController::TryGetPrize(const Platform::StoreService* collection, const QString& id) {
    return StorePrices::Find(collection, id).value_or(Term("game.seasonPassScreen.ticket.buy"));
}

bool ShopController::ProfileHasSocialClaimed(Proto::Reward::SocialVisitType type) {
    // Checked first, because the lookup below would report a type without an offer as merely
    // unclaimed.
    if (type != Proto::Reward::DISCORD && type != Proto::Reward::FACEBOOK)
        throw std::out_of_range("Unknown SocialVisitType: " + Proto::NameInCode(type));
    const Network::ProfilePtr profile = StateManager::Instance().GetUserProfile();
    // Claims are keyed by the enum value's protobuf name. A missing entry and an entry holding
    // false both count as unclaimed.
    const auto claim = profile->socialvisitreward().find(Proto::Reward::SocialVisitType_Name(type));
    return claim != profile->socialvisitreward().end() && claim->second;
}

void ShopController::Created() {
    _shopEffect = Engine::FindOfType<ShopEffect>();
    // Starter bundles bought on this device are recorded under this key, which the settings
    // choose. RecordStarterBundle writes it and BundleAfterLastBought reads it.
    PrefsStarterBundle = Engine::ToQt(ShopSettings().starterbundleprefskey());

    ProductButton::OnProductButtonClicked.Subscribe(this, &ShopController::Purchase);
    EnergyButton::OnEnergyProductButtonClicked.Subscribe(this, &ShopController::PurchaseEnergy);
    MyIAPManager::OnPurchaseComplete.Subscribe(
        this, [this](const QString& id, const QString&, const QString&) { MyIAPManager_OnPurchaseComplete(id); });
    ScreenSwitcher::OnScreenShow.Subscribe(this, &ShopController::renderRoutine);
    ShopEffect::OnMidStarterPackAnim.Subscribe(this, &ShopController::ModifyLocalForStarterPack);
    ShopEffect::OnMidGemPackAnim.Subscribe(this, &ShopController::ModifyLocalForGemPack);
    MyIAPManager::OnPurchaseUnconfirmed.Subscribe(this, &ShopController::ForgetUnconfirmed);

    // Has to be found before the tabs, since EnergyTab and GemsTab search beneath it.
    _content = Find("Scroll View/Viewport/Content");
    _starterBundleButton = Engine::Find<ProductButton>(_content, "StarterBundleOffer");
    _seasonOfferTab = Engine::Find<SeasonOfferTab>(_content, "SeasonOfferTab");
    // The pictures are taken from the scene's own tabs, so that the starter bundle card and the
    // low energy popup can show a pack's picture by its position.
    for (int index = 0; index < ENERGY_PURCHASE_PACK_COUNT; ++index)
        sprEnergy[index] = PictureOf(EnergyTab(index));
    for (int index = 0; index < GEM_PURCHASE_PACK_COUNT; ++index)
        sprGems[index] = PictureOf(GemsTab(index));
}

void ShopController::FirstFrame() {
    PrepareAhead();
}

void ShopController::PrepareAhead() {
    // Only what the settings and the cached profile decide: the offers are asked of the server, the social cards
    // checked again and missing packs reported when the shop shows.
    StateManager& state = StateManager::Instance();
    // Absent settings are no error yet, unlike in renderPacks; the tabs simply stay as they are.
    if (!state.GetGameSettings().has_shop())
        return;
    RenderEnergyTabs(false);
    RenderGemTabs(false);
    // The flag is left standing, so the first showing checks the cards again and can remove one
    // whose offer was claimed in between. Without a profile the cards have to wait, because
    // ProfileHasSocialClaimed reads it.
    if (firstTimeRender && state.GetUserProfile())
        RenderSocialOffers();
    Engine::RasterItem::PaintAhead(Item());
}

QQuickItem* ShopController::EnergyTab(int index) const {
    return Engine::Find(_content, QStringLiteral("EnergyTab/Tab") + sprEnergyPrefixes.at(index));
}

QQuickItem* ShopController::GemsTab(int index) const {
    return Engine::Find(_content, QStringLiteral("GemsTab/Tab") + sprGemsPrefixes.at(index));
}

void ShopController::renderRoutine(Screen* screen) {
    if (Engine::FindOfType<ScreenSwitcher>()->shopScreen->Holds(screen))
        renderPacks(false);
}

void ShopController::renderPacks(bool forceLocalUpdate) {
    StateManager& state = StateManager::Instance();
    // The popup is optional but the exception is not: it keeps the rendering below from running on
    // empty settings.
    if (!state.GetGameSettings().has_shop()) {
        if (auto* popups = Engine::TryFindOfType<Popup::PopupManager>())
            popups->CreateErrorPopup("Shop settings fatal error!");
        throw std::runtime_error("SHOP: FATAL settings.shop are null!");
    }

    RenderEnergyTabs(true);
    RenderGemTabs(true);
    // The reply may come after this method has returned, so the handler carries `forceLocalUpdate`
    // along by value.
    state.GetCurrentStarterBundle(
        Engine::Bind(this, [this, forceLocalUpdate](const Proto::Shop::StarterOfferResponse& reply) {
            OnStarterBundleReceived(reply, forceLocalUpdate);
        }));
    _seasonOfferTab->Render(_seasonOfferTab->Item());
    if (firstTimeRender)
        RenderSocialOffers();
    firstTimeRender = false;
}

void ShopController::RenderEnergyTabs(bool reportMissing) {
    const auto& packs = ShopSettings().energypacks();
    for (int index = 0; index < ENERGY_PURCHASE_PACK_COUNT; ++index) {
        // With three packs, tabs 4 and 5 are logged when `reportMissing` is set and silently
        // passed over otherwise. A pack that costs 0 leaves its tab untouched and is not reported
        // in either case.
        if (index >= packs.size() && reportMissing)
            Log::Warning("No data for shop energy tab NO.{0}", index + 1);
        else if (index < packs.size() && packs[index].cost() != 0)
            Engine::Find<EnergyButton>(EnergyTab(index))->Offer(packs[index].reward(), packs[index].cost());
    }
}

void ShopController::RenderGemTabs(bool reportMissing) {
    const auto& packs = ShopSettings().paymentpacks();
    for (int index = 0; index < GEM_PURCHASE_PACK_COUNT; ++index) {
        if (index >= packs.size()) {
            if (reportMissing)
                Log::Warning("No data for shop gems tab NO.{0}", index + 1);
            continue;
        }
        QQuickItem* tab = GemsTab(index);
        LabelAt(tab, "Header")->SetText(GemsText(packs[index].reward().hardcurrency()));
        // Written again at each rendering, since the store may not have been initialised when the
        // tabs were prepared ahead. Until it is, the button shows the word for buying in place of
        // a price.
        LabelAt(tab, "Button")->SetText(TryGetPrize(StorePrices::Collection(), Engine::ToQt(packs[index].id())));
    }
}

void ShopController::OnStarterBundleReceived(const Proto::Shop::StarterOfferResponse& reply, bool forceLocalUpdate) {
    // Holds the server's answer, which is not necessarily the bundle on the card: after a purchase
    // the card follows the device's own record instead.
    _lastStarterBundle = reply.has_offer() ? std::optional(reply.offer()) : std::nullopt;
    const std::optional<StarterOffer> bundle = forceLocalUpdate ? BundleAfterLastBought() : _lastStarterBundle;
    // A bundle whose id has no product key is treated like no bundle at all, as the button could
    // not sell it.
    const std::optional<int> key = bundle ? ProductButton::KeyOf(Engine::ToQt(bundle->id())) : std::nullopt;
    if (key) {
        Log::Warning("SHOP: Rendering pack: {0}", bundle->id());
        RenderStarterBundle(*bundle, *key);
    } else {
        Log::Warning("SHOP: All starter bundles are already bought!");
        // Nothing sets this back, so the card stays hidden for as long as this controller lives.
        _starterBundlesSoldOut = true;
    }
    Engine::SetActive(_starterBundleButton->Item(), !_starterBundlesSoldOut);
}

std::optional<StarterOffer> ShopController::BundleAfterLastBought() const {
    const auto& offers = ShopSettings().starteroffers();
    // The record lists ids in the order of purchase, so its last field is the newest. With offers
    // a, b, c and the record "a,b", section() gives "b" and c is returned; with "a,b,c" nothing is
    // left to offer.
    const auto bought = FindPack(offers, Platform::Prefs().GetString(PrefsStarterBundle).section(',', -1));
    // The unknown id is tested first, because stepping past end() is undefined.
    if (bought == offers.end() || std::next(bought) == offers.end())
        return std::nullopt;
    return *std::next(bought);
}

void ShopController::RenderStarterBundle(const StarterOffer& bundle, int productKey) {
    QQuickItem* card = _starterBundleButton->Item();
    // Reading an unset message is allowed in protobuf and gives its defaults, and PictureNumber
    // copes with a number that is out of range.
    const auto& visuals = bundle.starterbundlevisuals();
    const QString multiple = bundle.has_starterbundlevisuals() ? QString::number(visuals.value()) : QString();

    LabelAt(card, "EnergyValue")->SetText(EnergyText(bundle.reward().energy()));
    LabelAt(card, "GemsValue")->SetText(GemsText(bundle.reward().hardcurrency()));
    LabelAt(card, "Button")->SetText(TryGetPrize(StorePrices::Collection(), Engine::ToQt(bundle.id())));
    Engine::Find<Engine::Picture>(card, "EnergyImage")->SetSource(PictureNumber(sprEnergy, visuals.energyimage()));
    Engine::Find<Engine::Picture>(card, "GemsImage")->SetSource(PictureNumber(sprGems, visuals.gemsimage()));
    LabelAt(card, "15Valuetag")->SetText(multiple + "X\n" + Term("misc.value"));
    // Changed together with the labels, so that a click buys the bundle that the card shows.
    _starterBundleButton->product = productKey;
}

void ShopController::RenderSocialOffers() {
    // Each standing card is moved to the front in turn, so when both stand the facebook card ends
    // up before the discord card.
    for (const auto type : {Proto::Reward::DISCORD, Proto::Reward::FACEBOOK}) {
        QPointer<SCNoffer>& card = _socialCards[type == Proto::Reward::DISCORD ? 0 : 1];
        if (SCNoffer::WasClosed(type) || ProfileHasSocialClaimed(type)) {
            // Only a card made by an earlier pass, such as PrepareAhead, can be here. It is hidden
            // as well as destroyed, so its disappearance does not hang on when the destruction
            // takes place.
            if (card) {
                Engine::SetActive(card->Item(), false);
                Engine::Destroy(card->Item());
            }
            continue;
        }
        // A card that already exists is kept, so a second pass makes no duplicate.
        if (!card) {
            card = Engine::Instantiate<SCNoffer>(SCNtabPrefab, _content);
            card->Render(type);
        }
        // The last one stands first.
        Engine::SetSiblingIndex(card->Item(), 0);
    }
}

void ShopController::PurchaseEnergy(EnergyProduct product, const QUrl& picture, int value, int price) {
    // Handed to PurchaseEnergyPack as its callback, so opening the popup alone sets off neither
    // the effect nor the analytics events. Both lambdas copy the product, because they run after
    // this method's arguments have gone.
    const auto celebrate = [this, product] {
        _shopEffect->AnimateShopEnergy();
        AnalyticsUtil::analyticsEvent("energy_pack_purchase", "energy_pack", NameOf(product));
        Platform::Attribution().SendStandardEvent(Platform::StandardEvent::CreditsSpent);
    };
    const auto buy = [product, celebrate] { StateManager::Instance().PurchaseEnergyPack(product, celebrate); };
    Engine::FindOfType<Popup::PopupManager>()->CreateEnergyRefillPopup(picture, value, price, Engine::Bind(this, buy));
}

void ShopController::Purchase(const QString& product) {
    StateManager& state = StateManager::Instance();
    Platform::StoreService* store = state.IAPManager->getController();
    // Without a store the purchase ends here, before the resources are noted or the pending flag
    // is set.
    if (!store) {
        Engine::FindOfType<Popup::PopupManager>()->CreateErrorPopup(Term("game.shop.storeUnavailable"));
        return;
    }

    // Before the flag is set, which a failure to fetch the profile would leave standing.
    _resourceManager.LastPlayerResources = ResourceManager::PlayerResources(*state.GetUserProfile());
    MyIAPManager::SetPendingPurchase(true);
    for (const Platform::StoreProduct& known : store->Products())
        Log::Info("{0}", known.id);
    Log::Info("SHOP: Purchasing {0}", product);
    // The store gets the id in lower case, whereas the completion code compares the id it receives
    // exactly with those in the settings.
    store->InitiatePurchase(product.toLower());
}

void ShopController::MyIAPManager_OnPurchaseComplete(const QString& id) {
    // The id alone tells the kind of product: the two bundle prefixes are tried first, then the
    // season pass's exact id, and whatever remains is taken for a gem pack. A new kind needs its
    // branch before the last one.
    if (id.contains(ProductButton::StarterBundleProductPrefix)) {
        // The order matters. renderPacks(true) works out the next bundle from the record just
        // written, and the flag must stand before the effect reaches its middle.
        RecordStarterBundle(id);
        _starterBundleDue = true;
        renderPacks(true);
        _shopEffect->AnimateShopStarterBundle();
    } else if (id.contains(ProductButton::SeasonBundleProductPrefix)) {
        CelebrateDailyOffer(id);
    } else if (id == Engine::ToQt(ShopSettings().seasonpassoffer().id())) {
        // The flag is static, so the low energy popup sees the purchase even when no header exists
        // to be rendered.
        HeaderRemote::SeasonPassPurchased = true;
        if (auto* header = Engine::TryFindOfType<HeaderRemote>())
            header->Render();
    } else {
        // Set before the effect starts, because the midpoint handler finds the pack by this id.
        _lastGemsPack = id;
        _shopEffect->AnimateShopGem();
    }
}

void ShopController::RecordStarterBundle(const QString& id) {
    Platform::KeyValueStore& prefs = Platform::Prefs();
    // The first id is stored alone and later ones follow a comma: "a", then "a,b". The newest must
    // stay last for BundleAfterLastBought.
    prefs.SetString(PrefsStarterBundle,
                    prefs.HasKey(PrefsStarterBundle) ? prefs.GetString(PrefsStarterBundle) + ',' + id : id);
}

void ShopController::CelebrateDailyOffer(const QString& id) {
    // An id that is not among these offers gets no effect. A reward of energy without gems sets
    // off the energy burst alone.
    const auto& offers = ShopSettings().timelimitedoffers();
    if (const auto offer = FindPack(offers, id); offer != offers.end())
        _shopEffect->AnimateDailyOffer(EffectTypeFor(offer->reward().energy(), offer->reward().hardcurrency()));
}

void ShopController::ModifyLocalForStarterPack() {
    // The exchange comes first, so the flag is used up whatever the other checks say and one
    // purchase adds its goods once at most.
    if (!std::exchange(_starterBundleDue, false) || !_lastStarterBundle || !IsProfileAsBeforePurchase())
        return;
    AddLocalGems(_lastStarterBundle->reward().hardcurrency());
    StateManager::Instance().ModifyLocalEnergy(_lastStarterBundle->reward().energy());
}

void ShopController::ModifyLocalForGemPack() {
    // A video's gems set off the same effect, and must not find this pack again.
    const QString id = std::exchange(_lastGemsPack, {});
    const auto& packs = ShopSettings().paymentpacks();
    const auto pack = FindPack(packs, id);
    if (!id.isEmpty() && pack != packs.end() && IsProfileAsBeforePurchase())
        AddLocalGems(pack->reward().hardcurrency());
}

void ShopController::ForgetUnconfirmed(const QString& id) {
    const auto& gemPacks = ShopSettings().paymentpacks();
    const bool isStarterBundle = id.contains(ProductButton::StarterBundleProductPrefix);
    // Clearing the id, or the flag below, keeps a midpoint still to come from adding goods. For a
    // midpoint already past, the profile is fetched again.
    if (id == _lastGemsPack)
        _lastGemsPack.clear();
    if (isStarterBundle)
        _starterBundleDue = false;
    // Their goods may have been shown already.
    if (isStarterBundle || FindPack(gemPacks, id) != gemPacks.end())
        StateManager::Instance().FetchUserAsync();
}

bool ShopController::IsProfileAsBeforePurchase() const {
    // Compares with the note that Purchase took. Once the server's profile has changed the
    // resources, the midpoint handlers add nothing, which keeps the goods from being counted
    // twice.
    return !_resourceManager.ResourcesWereModified(*StateManager::Instance().GetUserProfile());
}

} // namespace UI::Meta
