#pragma once

#include "engine/scene/Component.h"

#include <QMap>

#include <optional>

namespace UI::Meta {

/// Stands on the button, with a `CanvasGroup`, that buys one of the store's products. Dimmed and inert while any
/// purchase is pending.
class ProductButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int product MEMBER product)

public:
    /// A gem pack's key is its position; an offer adds its position to the start index of its kind.
    enum Key { NoProduct = -1, StarterBundlesStartIndex = 100, SeasonPassIndex = 250, SeasonOffersStartIndex = 500 };
    Q_ENUM(Key)

    static constexpr int SeasonBundleProductCount = 4;
    static constexpr QLatin1String StarterBundleProductPrefix{"bundle_starter_"};
    static constexpr QLatin1String SeasonBundleProductPrefix{"bundle_daily"};

    /// The store's product ids by key, which `Network::MyIAPManager` fills.
    static inline QMap<int, QString> Products;
    static inline Engine::Event<QString /*productId*/> OnProductButtonClicked;

    /// The first key of a product, or none if it was never registered.
    static std::optional<int> KeyOf(const QString& productId);

    /// A key of `Products`.
    int product = NoProduct;

private:
    void Created() override;
    void OnClick();
    void ShowPending(bool pending);
};

} // namespace UI::Meta
