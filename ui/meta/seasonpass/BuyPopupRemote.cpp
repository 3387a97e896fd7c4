/*
 * Presents the season pass offer and fills in its season and price each time it is activated.
 * Closing only deactivates the item, so the same one serves the next visit and its subscriptions
 * are made once.
 */
#include "ui/meta/seasonpass/BuyPopupRemote.h"

#include "engine/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "network/StateManager.h"
#include "ui/localization/Terms.h"
#include "ui/meta/shop/StorePrices.h"
#include "ui/shell/popups/PopupManager.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI::Meta {
namespace {

constexpr double kCloseAfterBuySeconds = 1;

} // namespace

void BuyPopupRemote::Created() {
    Find<Engine::Button>("Close")->OnClick.Subscribe(this, &BuyPopupRemote::Close);
    // Starts no purchase: it closes the offer one second after the tap, whatever has become of the
    // purchase by then.
    Find<Engine::Button>("Buy")->OnClick.Subscribe(this, [this] { After(kCloseAfterBuySeconds, [this] { Close(); }); });

    // The back key leaves the page under the offer, which must not wait there for the next visit.
    SubScreen::OnSubScreenShow.Subscribe(this, [this](SubScreen* shown) {
        if (shown != Engine::FindInParents<SubScreen>(Item()))
            Engine::SetActive(Item(), false);
    });
}

void BuyPopupRemote::Enabled() {
    Engine::Log::Info("Rendering season pass buy popup!");
    auto& state = Network::StateManager::Instance();
    Find<Engine::Label>("Season")->SetText(
        Format("{0} {1}", Term("game.seasonPassScreen.popup.season"), state.GetUserProfile()->currentseason()));
    // A developer build keeps the initial product id and the text already on the button.
    if (state.isDeveloperBuild)
        return;

    _productId = Engine::ToQt(state.GetGameSettings().shop().seasonpassoffer().id());
    // Without a known price the button keeps its text. The price is escaped because the label
    // reads markup.
    if (const auto price = StorePrices::Find(StorePrices::Collection(), _productId))
        Find<Engine::Label>("Buy/Text")->SetText(Engine::RichText::Escaped(*price));
}

void BuyPopupRemote::Close() {
    Popup::PopupManager::Instance().CloseAllPopups();
    Engine::SetActive(Item(), false);
}

} // namespace UI::Meta
