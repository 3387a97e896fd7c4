/*
 * Rebuilds the inbox from scratch whenever a gift list arrives: the old children are destroyed,
 * the gifts are sorted by expiry, and one row is made for each. The same pass stores the id of the
 * list's last gift and raises the event that hides the badge. The class also places the answer to
 * a claim, whose position a row asks for before it is destroyed.
 */
#include "ui/shell/gifts/GiftList.h"

#include "engine/Text.h"
#include "network/StateManager.h"
#include "network/StoredKeys.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/localization/format/Times.h"
#include "ui/shell/gifts/GiftTabScript.h"

namespace UI {
namespace {

constexpr std::array kRowColours{QColor(26, 26, 26), QColor(20, 32, 41)};

struct DatedGift {
    // Points into the response, so the vector must not outlive the list it was made from.
    const Proto::Gift::GiftMessage* gift;
    std::optional<QDateTime> expiry;
};

/// Gifts whose expiry cannot be read come last.
std::vector<DatedGift> ByExpiry(const Proto::Gift::ListGiftResponse& list) {
    std::vector<DatedGift> gifts;
    for (const auto& gift : list.gifts())
        gifts.push_back({&gift, Times::Parse(gift.expires())});
    std::ranges::stable_sort(gifts, [](const DatedGift& first, const DatedGift& second) {
        // A gift without a readable expiry is never less than another, so it sinks to the end.
        // Equal gifts keep the order of the response.
        return first.expiry && (!second.expiry || *first.expiry < *second.expiry);
    });
    return gifts;
}

} // namespace

void GiftList::Created() {
    Network::StateManager::OnGiftsLodaded.Subscribe(this, &GiftList::RenderGifts);
}

void GiftList::RenderGifts(const Proto::Gift::ListGiftResponse& list) {
    Engine::Log::Info("rendering gifts");
    Engine::DestroyChildren(Item());

    std::size_t place = 0;
    for (const auto& [gift, expiry] : ByExpiry(list)) {
        // The colours alternate: places 0, 1 and 2 take the first, the second and the first again.
        const QColor colour = kRowColours[place++ % kRowColours.size()];
        Engine::Instantiate<GiftTabScript>(_tabPrefab, Item(), {{"color", colour}})->Render(*gift, expiry);
    }

    if (!list.gifts().empty())
        Platform::Prefs().SetString(Network::StoredKeys::kLastGiftRendered,
                                    Engine::ToQt(list.gifts().rbegin()->giftid()));
    Engine::Log::Info("Marking gifts as read");
    OnNewGiftSaw.Raise();

    if (list.gifts().empty())
        Engine::Instantiate(_emptyPrefab, Item());
}

QPointF GiftList::AnswerPlace(const QQuickItem* button) const {
    return _answers ? button->mapToItem(_answers, button->boundingRect().center()) : QPointF();
}

void GiftList::ShowClaimed(QPointF place, const QString& reward) {
    if (!_claimedPrefab || !_answers)
        return;
    Engine::Instantiate(_claimedPrefab, _answers, {{"x", place.x()}, {"y", place.y()}, {"text", "+" + reward}});
}

} // namespace UI
