#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

#include <QDateTime>
#include <QQmlListProperty>

namespace UI::Meta {

class SeasonOfferTabTable;

/// The shop's daily offers: four cards and the count-down to their end.
class SeasonOfferTab : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The pictures of an offer by its goods, one template for each card.
    Q_PROPERTY(QQmlListProperty<QQmlComponent> offerContentsCombined READ CombinedList)
    Q_PROPERTY(QQmlListProperty<QQmlComponent> offerContentsEnergy READ EnergyList)
    Q_PROPERTY(QQmlListProperty<QQmlComponent> offerContentsGems READ GemsList)

public:
    /// Asks for the offers. `tab`, if given, is then shown or hidden by whether there are any.
    void Render(QQuickItem* tab);

private:
    using Offer = Proto::Settings::TimeLimitedOffer;
    using Reply = Proto::Shop::TimeLimitedOffersResponse;

    QQmlListProperty<QQmlComponent> CombinedList() { return {this, &OfferContentsCombined}; }
    QQmlListProperty<QQmlComponent> EnergyList() { return {this, &OfferContentsEnergy}; }
    QQmlListProperty<QQmlComponent> GemsList() { return {this, &OfferContentsGems}; }

    void Created() override;

    void ShowOffers(const Reply& reply, QQuickItem* tab);
    SeasonOfferTabTable* FillCard(const Offer& offer, int productKey, bool available);
    const QList<QQmlComponent*>& IconsFor(const Offer& offer) const;
    void StartCountdown(int endSeasonDay);
    Engine::Routine CountDown();

    void MyIAPManager_OnPurchaseComplete(const QString& id);
    void RefreshProfileIfDue();

    QList<QQmlComponent*> OfferContentsCombined;
    QList<QQmlComponent*> OfferContentsEnergy;
    QList<QQmlComponent*> OfferContentsGems;
    QList<SeasonOfferTabTable*> offerTables;
    QDateTime timeLimit;
    /// The offer bought last, which stays sold whatever the server reports.
    QString forceSessionPurchasedOffer;
    bool _profileRefreshDue = false;
    Engine::RoutineHandle _countdown;
};

} // namespace UI::Meta
