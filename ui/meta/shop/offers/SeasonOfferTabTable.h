#pragma once

#include "engine/scene/Component.h"

namespace UI::Meta {

class ProductButton;

/// The card of one daily offer. It stands on a button, so that a tap anywhere on the card buys.
class SeasonOfferTabTable : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    int energy = 0;
    int gems = 0;
    /// The multiple on the value sticker.
    int value = 0;
    QString price;
    QQmlComponent* offerIconPrefab = nullptr;
    ProductButton* button = nullptr;

    void Render();

private:
    void Created() override;
    void OnCardClicked();
};

} // namespace UI::Meta
