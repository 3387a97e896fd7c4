#pragma once

#include "engine/scene/Component.h"
#include "ui/meta/shop/EnergyProduct.h"
#include "ui/shell/util/ResourceManager.h"

#include <QPointer>
#include <QUrl>

#include <array>
#include <optional>

namespace Platform {
class StoreService;
}

namespace UI {
class Screen;
}

namespace UI::Meta {

class ProductButton;
class SCNoffer;
class SeasonOfferTab;
class ShopEffect;

/// Fills the shop screen, and carries out the purchases of every energy and product button in the game.
class ShopController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The social offer card.
    Q_PROPERTY(QQmlComponent* scnTabPrefab MEMBER SCNtabPrefab)

public:
    static constexpr int ENERGY_PURCHASE_PACK_COUNT = 5;
    static constexpr int GEM_PURCHASE_PACK_COUNT = 5;

    /// The social offers are made once in a run, however often the game scene is loaded.
    static inline bool firstTimeRender = true;

    /// The store's price of a product, or the word "Buy" when it is not known.
    static QString TryGetPrize(const Platform::StoreService* collection, const QString& id);
    /// Throws `std::out_of_range` for a type that has no offer.
    static bool ProfileHasSocialClaimed(Proto::Reward::SocialVisitType type);

    QQmlComponent* SCNtabPrefab = nullptr;
    /// The pictures of the packs, by position.
    std::array<QUrl, ENERGY_PURCHASE_PACK_COUNT> sprEnergy;
    std::array<QUrl, GEM_PURCHASE_PACK_COUNT> sprGems;

private:
    void Created() override;
    void FirstFrame() override;

    QQuickItem* EnergyTab(int index) const;
    QQuickItem* GemsTab(int index) const;

    void renderRoutine(Screen* screen);
    /// With `forceLocalUpdate` the starter bundle follows this device's purchases, which the server may not know yet.
    void renderPacks(bool forceLocalUpdate);
    /// Fills the packs and paints the shop while it is hidden, so that its first showing draws no more than what has
    /// changed since.
    void PrepareAhead();
    /// With `reportMissing`, each tab that the settings leave without a pack is logged.
    void RenderEnergyTabs(bool reportMissing);
    void RenderGemTabs(bool reportMissing);
    void OnStarterBundleReceived(const Proto::Shop::StarterOfferResponse& reply, bool forceLocalUpdate);
    std::optional<Proto::Settings::StarterOffer> BundleAfterLastBought() const;
    void RenderStarterBundle(const Proto::Settings::StarterOffer& bundle, int productKey);
    /// Makes the card of each social visit whose offer stands, and takes away one made ahead whose offer has gone
    /// since.
    void RenderSocialOffers();

    void PurchaseEnergy(EnergyProduct product, const QUrl& picture, int value, int price);
    void Purchase(const QString& product);
    void MyIAPManager_OnPurchaseComplete(const QString& id);
    void RecordStarterBundle(const QString& id);
    void CelebrateDailyOffer(const QString& id);

    /// These two show the goods halfway through their effect, unless the server's profile has brought them already.
    void ModifyLocalForStarterPack();
    void ModifyLocalForGemPack();
    bool IsProfileAsBeforePurchase() const;
    /// Takes back what the shop has shown of a purchase that the server has not credited.
    void ForgetUnconfirmed(const QString& id);

    QString PrefsStarterBundle;
    QQuickItem* _content = nullptr;
    ProductButton* _starterBundleButton = nullptr;
    SeasonOfferTab* _seasonOfferTab = nullptr;
    ShopEffect* _shopEffect = nullptr;
    /// The discord card, then the facebook card, once made.
    std::array<QPointer<SCNoffer>, 2> _socialCards;

    std::optional<Proto::Settings::StarterOffer> _lastStarterBundle;
    bool _starterBundlesSoldOut = false;
    /// A starter bundle has been paid for and its effect has not reached its middle yet.
    bool _starterBundleDue = false;
    /// The gem pack whose effect has not reached its middle yet.
    QString _lastGemsPack;
    ResourceManager _resourceManager;
};

} // namespace UI::Meta
