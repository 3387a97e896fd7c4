/*
 * Collects for the player what is waiting, given or earned by inviting others: each call takes the
 * shared World and a request, and returns a reply message. Conditions go through Require, which
 * ends the call when one is false, so the code after it may rely on them. Gifts pass through two
 * steps here: a receiver is chosen from the candidates that a spin left on the account, and a
 * received gift is turned into power, experience or energy. Referrals likewise have two ends, one
 * for the player who enters a code and one for the player who owns it.
 */
#include "standin/calls/Calls.h"

#include <algorithm>

namespace Standin::Calls {

namespace {

// Listing and claiming both ask this, so a player shown as claimable can be claimed. The level is
// read at the time of the call: with a minimum of 5, a player at level 5 counts and one at 4 does
// not yet.
bool CanClaim(const World& world, const Referral& referral) {
    return !referral.claimed && referral.player->level >= world.rules.referrals().referrerrewards().minlevelforreward();
}

/// The inbox names the floor last viewed, which may be none or have ended: then the next open one takes the power.
FloorSide& SideForPower(World& world, const std::string& floorId) {
    // Only a Refusal leads to the second lookup; other exceptions pass through to the caller.
    try {
        return MyFloorSide(world, floorId);
    } catch (const Refusal&) {
        return MyFloorSide(world, world.MyMatch().OpenFloor()->id);
    }
}

} // namespace

// Copies the rewards and leaves them pending, so listing twice gives the same answer until one is
// claimed.
Proto::Reward::ListRewardResponse ListReward(World& world, const Empty&) {
    Proto::Reward::ListRewardResponse reply;
    reply.mutable_rewards()->Add(world.account.pendingRewards.begin(), world.account.pendingRewards.end());
    return reply;
}

Empty ClaimReward(World& world, const Proto::Reward::ClaimRewardRequest& request) {
    world.Claim(request.rewardid());
    return {};
}

Empty GetRewardForSocialVisit(World& world, const Proto::Reward::GetRewardForSocialVisit& request) {
    Require(request.type() == Proto::Reward::DISCORD || request.type() == Proto::Reward::FACEBOOK,
            Code::InvalidArgument, "There is no such page");
    // The insertion is test and record in one: `second` is true only if the name was not in the
    // set yet, so a repeated visit changes nothing and is refused below. Each page has its own
    // name and so pays once.
    const bool firstVisit = world.account.socialVisits.insert(SocialVisitType_Name(request.type())).second;
    Require(firstVisit, Code::AlreadyExists, "This visit has been rewarded already");
    const auto& reward = world.rules.shop().socialvisitoffer().reward();
    world.Credit(reward.energy(), reward.hardcurrency());
    return {};
}

// Expired gifts are removed from the account itself, not just left out of the reply. One that
// expires exactly now is removed too.
Proto::Gift::ListGiftResponse ListGift(World& world, const Empty&) {
    Proto::Gift::ListGiftResponse reply;
    // Times in this form sort as their texts do.
    std::erase_if(world.account.gifts, [now = TimeText(world.now)](const auto& gift) { return gift.expires() <= now; });
    reply.mutable_gifts()->Add(world.account.gifts.begin(), world.account.gifts.end());
    return reply;
}

// Both ids must belong to the same candidate, since each candidate of an offer carries a gift id
// of its own.
Empty ChooseReceiver(World& world, const Proto::Gift::ChooseReceiverRequest& request) {
    const auto chosen = [&](const Proto::Match::GiftedPlayer& candidate) {
        return candidate.giftid() == request.giftid() && candidate.userid() == request.receiverid();
    };
    Require(std::ranges::any_of(world.account.giftCandidates, chosen), Code::NotFound, "There is no such gift to give");
    // Drops the candidates not chosen as well, so one offer gives one gift: the same request sent
    // again finds nothing.
    world.account.giftCandidates.clear();
    world.CountTowardsTasks("send_gift");
    return {};
}

Proto::Gift::ClaimGiftResponse ClaimFloorGift(World& world, const Proto::Gift::ClaimFloorGiftRequest& request) {
    auto& gifts = world.account.gifts;
    // The iterator is used again by the erase at the end, so nothing in between may add or remove
    // gifts.
    const auto gift = std::ranges::find(gifts, request.giftid(), &Proto::Gift::GiftMessage::giftid);
    Require(gift != gifts.end(), Code::NotFound, "There is no such gift");

    Proto::Gift::ClaimGiftResponse reply;
    // Boosted and plain kinds share a branch because the value is applied as it stands, with no
    // doubling here.
    if (gift->type() == Proto::Gift::POWER || gift->type() == Proto::Gift::BOOST_POWER) {
        SideForPower(world, request.floorid()).Seat(world.me).power += gift->value();
    } else if (gift->type() == Proto::Gift::EXP || gift->type() == Proto::Gift::BOOST_EXP) {
        for (const auto& reward : world.GainExperience(gift->value()))
            *reply.mutable_rewards()->add_rewards() = reward;
    } else {
        // Types not named above are paid as energy.
        world.Credit(gift->value(), 0);
    }
    // Erased last: if no floor accepts the power, the exception leaves the gift on the account for
    // another try.
    gifts.erase(gift);
    return reply;
}

Proto::Reward::GameReward AddReferral(World& world, const Proto::Profile::AddReferralRequest& request) {
    Require(world.account.referredBy.empty(), Code::AlreadyExists, "You have entered a code already");
    const auto referrer = std::ranges::find(world.players, request.referral(), &Player::referralCode);
    Require(referrer != world.players.end(), Code::NotFound, "There is no such code");
    // Compares addresses, not ids, as `me` is itself one of the entries in `players`. It must
    // follow the check for the end, because it dereferences the iterator.
    Require(&*referrer != &world.me, Code::InvalidArgument, "That is your own code");
    world.account.referredBy = referrer->id;
    // Paid at once, since the client fetches the profile before the popup is closed.
    const std::string id =
        world.Grant(Proto::Reward::REFERRAL, 0, world.rules.referrals().hardcurrencyforreferral()).rewardid();
    return world.Claim(id);
}

Empty ClaimReferral(World& world, const Proto::Profile::ClaimReferralRequest& request) {
    auto& referrals = world.account.referrals;
    // A referral holds a pointer to its player, so the search compares addresses with the player
    // found by id.
    const auto referral = std::ranges::find(referrals, &world.PlayerById(request.userid()), &Referral::player);
    // The end check must stand first, as CanClaim reads the referral. A player never referred, one
    // below the level and one already claimed all get the same answer.
    Require(referral != referrals.end() && CanClaim(world, *referral), Code::FailedPrecondition,
            "There is nothing to claim for this player");
    referral->claimed = true;
    world.Credit(0, world.rules.referrals().referrerrewards().hardcurrencyforreferring());
    return {};
}

Proto::Profile::ListReferralUsersResponse GetReferrals(World& world,
                                                       const Proto::Profile::GetReferralsRequest& request) {
    Require(request.referralcode() == world.me.referralCode, Code::PermissionDenied, "That is not your code");
    Proto::Profile::ListReferralUsersResponse reply;
    for (const Referral& referral : world.account.referrals) {
        // Both lists have the same kind of row. Players who are already claimed or still below the
        // level go to the plain one.
        auto& row = CanClaim(world, referral) ? *reply.add_rewardusers() : *reply.add_users();
        row.set_userid(referral.player->id);
        row.set_username(referral.player->name);
        row.set_country(referral.player->country);
        row.set_level(referral.player->level);
    }
    return reply;
}

} // namespace Standin::Calls
