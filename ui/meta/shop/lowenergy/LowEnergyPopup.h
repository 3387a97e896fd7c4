#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"

#include <optional>

namespace UI::Meta {

/// The offers for a player whose spin was refused for lack of energy. It stays in the scene, shown and hidden by the
/// `CanvasGroup` on its object.
class LowEnergyPopup : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* closeButton MEMBER _closeButton)
    Q_PROPERTY(Engine::Button* closeButton2 MEMBER _closeButton2)
    Q_PROPERTY(Engine::Button* purchaseButton MEMBER _purchaseButton)

public:
    /// The position of the dearest pack that the player's gems reach, else of the first; none without packs.
    static std::optional<int> GetBestEnergyPack();

    void Show();
    void Close();
    /// Buys the popup's own refill and spins on automatically, unless the purchase fails.
    void Purchase();

private:
    void Created() override;
    void FirstFrame() override;

    void RenderEnergyPack();
    void RenderSeasonPassOffer();

    Engine::Button* _closeButton = nullptr;
    Engine::Button* _closeButton2 = nullptr;
    Engine::Button* _purchaseButton = nullptr;
    QQuickItem* _popupBody = nullptr;
    QQuickItem* _seasonPassOfferTab = nullptr;
};

} // namespace UI::Meta
