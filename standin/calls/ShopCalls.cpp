/*
 * Pays out what the player buys or earns by watching adverts, with rewards looked up by id in the
 * shop rules. Store purchases are keyed by transaction id, so a repeated request is confirmed
 * again but delivered once. Delivery also notes starter and daily offers as bought on the account,
 * and the two offer calls read those notes to decide what is still on sale. Energy packs are paid
 * for in gems and take a path of their own.
 */
#include "standin/calls/Calls.h"

#include <algorithm>

namespace Standin::Calls {

namespace {

// Works for any list whose entries have an id; the first match wins. The pointer leads into the
// list itself, so it is valid only while the rules stay unchanged, and it is null when nothing
// matches.
template <typename Packs>
const typename Packs::value_type* FindPack(const Packs& packs, const std::string& id) {
    const auto pack = std::find_if(packs.begin(), packs.end(), [&](const auto& entry) { return entry.id() == id; });
    return pack == packs.end() ? nullptr : &*pack;
}

void Credit(World& world, const Proto::Settings::GenericPlayerReward& reward) {
    world.Credit(reward.energy(), reward.hardcurrency());
}

/// The store has taken the money by now, so a known product is always delivered.
void Deliver(World& world, const std::string& productId) {
    // The lists are tried in turn, so an id found in two of them is delivered from the earlier.
    // Whether an offer was bought before is not asked here: a new transaction for it pays again,
    // while the set keeps a single entry.
    const auto& shop = world.rules.shop();
    if (const auto* pack = FindPack(shop.paymentpacks(), productId)) {
        Credit(world, pack->reward());
    } else if (const auto* starter = FindPack(shop.starteroffers(), productId)) {
        Credit(world, starter->reward());
        world.account.boughtStarterOffers.insert(productId);
    } else if (const auto* daily = FindPack(shop.timelimitedoffers(), productId)) {
        Credit(world, daily->reward());
        world.account.boughtDailyOffers.insert(productId);
    } else {
        // The season pass is a single offer, not a list, and so comes last. The check precedes
        // both changes, which means an unknown product leaves the account as it was.
        Require(productId == shop.seasonpassoffer().id(), Code::NotFound, "There is no such product");
        world.account.ownsSeasonPass = true;
        world.GrantPassRewards();
    }
}

} // namespace

Proto::Shop::TransactionResponse PurchaseIap(World& world, const Proto::Shop::PurchaseIapRequest& request) {
    // A request without an Apple product is read as a Google one. If that is missing too, protobuf
    // supplies an empty default message and the check for the transaction id refuses it.
    const bool apple = request.has_appleproduct();
    const std::string& productId = apple ? request.appleproduct().productid() : request.googleproduct().productid();
    const std::string& transaction = apple ? request.appleproduct().transactionid() : request.googleproduct().token();
    // An empty id would make unrelated purchases look like one and the same transaction.
    Require(!transaction.empty(), Code::InvalidArgument, "The transaction id is missing");
    // A known transaction skips delivery but gets the same reply as the first time. The id is
    // stored after Deliver, so a purchase refused there is not remembered and can be sent again.
    if (!world.account.transactions.contains(transaction)) {
        Deliver(world, productId);
        world.account.transactions.insert(transaction);
    }

    // The profile is read after delivery, so it already contains what was bought.
    Proto::Shop::TransactionResponse reply;
    reply.set_transactionid(transaction);
    reply.set_provider(apple ? Proto::Shop::APPLE : Proto::Shop::GOOGLE);
    reply.set_productid(productId);
    reply.set_transactionstate(Proto::Shop::PURCHASED);
    *reply.mutable_profile() = GetMyProfile(world, {});
    return reply;
}

Empty PurchaseEnergy(World& world, const Proto::Shop::PurchaseEnergyRequest& request) {
    // The popup sends a product id that is in no list, so it is mapped to the pack it sells.
    const bool fromPopup = request.productid() == "Energy.Pack.NoEnergyPopUp";
    const auto* pack =
        FindPack(world.rules.shop().energypacks(), fromPopup ? "Energy_shop_pack1" : request.productid());
    if (!pack)
        throw Refusal(Code::NotFound, "There is no such energy pack");
    // Gems go first: if spending them throws, no energy is credited.
    world.SpendGems(pack->cost());
    world.Credit(pack->reward(), 0);
    return {};
}

Proto::Shop::StarterOfferResponse GetStarterOffer(World& world, const Empty&) {
    Proto::Shop::StarterOfferResponse reply;
    for (const auto& offer : world.rules.shop().starteroffers()) {
        // Keeps the first offer not yet bought, in the order of the rules. With the first of three
        // bought, the second is shown; with all bought, the reply has no offer.
        if (!reply.has_offer() && !world.account.boughtStarterOffers.contains(offer.id()))
            *reply.mutable_offer() = offer;
    }
    return reply;
}

Proto::Shop::TimeLimitedOffersResponse GetTimeLimitedOffers(World& world, const Empty&) {
    Proto::Shop::TimeLimitedOffersResponse reply;
    // Start and end are the same day, so the offers cover a single day of the season.
    reply.set_startseasonday(world.SeasonDay());
    reply.set_endseasonday(world.SeasonDay());
    for (const auto& offer : world.rules.shop().timelimitedoffers()) {
        *reply.add_offers() = offer;
        // The first list holds the day's offers whether bought or not, the second only those still
        // to be had.
        if (!world.account.boughtDailyOffers.contains(offer.id()))
            *reply.add_availableoffers() = offer;
    }
    return reply;
}

void RewardAd(World& world, const std::string& userId, const std::string& placement, const std::string& rewardId) {
    const auto* pack = FindPack(world.rules.shop().adpacks(), placement);
    if (userId != world.me.id || !pack)
        throw Refusal(Code::NotFound, "There is no such player or placement");
    // Other placements pay their pack on each call; only the match reward is tied to a reward id.
    if (placement != "Ad.Pack.MatchReward") {
        Credit(world, pack->reward());
        return;
    }
    // The popup that shows the doubled reward claims nothing, so the video settles both halves.
    const auto& reward = world.Claim(rewardId);
    // Claim settles the reward itself and this adds the same amount once more: 10 energy becomes
    // 20. The type is tested before the insertion, so other rewards leave no id in the set, and an
    // id already there is not doubled again.
    if (reward.type() == Proto::Reward::AFTER_MATCH && world.account.doubledRewardIds.insert(rewardId).second)
        world.Credit(reward.rewardedenergy(), reward.rewardedhardcurrency());
}

} // namespace Standin::Calls
