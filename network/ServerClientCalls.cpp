/*
 * Implements the single-reply calls. A wrapper fills a request message where the call needs one,
 * picks the server method by a pointer to a stub member, and passes both to the shared link. Start
 * returns a task at once, Block waits for the reply, and the wrappers named Async hand a started
 * task to FrameTaskRunner together with a completion and an error logger. Replies pass through
 * without being cached or inspected, and the store receipt is the only argument that is validated.
 * Range checks and refreshes after a change are therefore up to the caller.
 */
#include "network/ServerClient.h"

#include "config/Product.h"
#include "network/FrameTaskRunner.h"
#include "network/link/ServerLink.h"
#include "ui/meta/profile/IPlayerProfile.h"

#include <QJsonDocument>

namespace Network {
namespace {

using Engine::ToStd;

// Wrappers call this before they start the request, so the line proves an attempt and not a
// success. The label "GetTeam" gives "Server GetTeam". A label can differ from the wrapper's name:
// FetchSettings logs "GetSettings".
void LogCall(const char* label) {
    Engine::Log::Info("Server {0}", label);
}

// The id does not reveal the message type, so a caller must name it, as in
// `AboutUser<KickPlayerRequest>(id)`. It fits any message with a userid field; one without that
// field does not compile.
template <typename Request>
Request AboutUser(const QString& userId) {
    Request request;
    request.set_userid(ToStd(userId));
    return request;
}

// The counterpart for messages with a teamid field. RankTeams also starts from it and adds its own
// fields to the result.
template <typename Request>
Request AboutTeam(const QString& teamId) {
    Request request;
    request.set_teamid(ToStd(teamId));
    return request;
}

// Serves messages that identify a match by a matchid field, whether the call lists floors, reads a
// state or claims a bonus.
template <typename Request>
Request AboutMatch(const QString& matchId) {
    Request request;
    request.set_matchid(ToStd(matchId));
    return request;
}

// The cups have separate builders because each message names its id field differently, so one
// template like those above could not fill them all. The task form and the blocking form share a
// builder and thus cannot drift apart in what they ask.
Proto::WorldCup::GetWorldCupGroupRequest WorldCupGroup(const QString& id) {
    Proto::WorldCup::GetWorldCupGroupRequest request;
    request.set_worldcupgroupid(ToStd(id));
    return request;
}

Proto::LeagueCup::GetLeagueCupGroupRequest LeagueCupGroup(const QString& id) {
    Proto::LeagueCup::GetLeagueCupGroupRequest request;
    request.set_leaguecupgroupid(ToStd(id));
    return request;
}

Proto::SuperCup::GetSuperCupGroupRequest SuperCupGroup(const QString& id) {
    Proto::SuperCup::GetSuperCupGroupRequest request;
    request.set_supercupgroupid(ToStd(id));
    return request;
}

// Shared by both ways to buy energy, which differ only in the product id they put in.
Proto::Shop::PurchaseEnergyRequest EnergyPack(const QString& productId) {
    Proto::Shop::PurchaseEnergyRequest request;
    request.set_productid(ToStd(productId));
    return request;
}

// Request and Reply are both deduced from the stub method, so a new team ranking needs only
// another method pointer. Its request must have teamid, region and limit fields.
template <typename Request, typename Reply>
Reply RankTeams(ServerLink& link, ServerLink::Unary<Request, Reply> method, const QString& teamId,
                const QString& region, int limit) {
    auto request = AboutTeam<Request>(teamId);
    request.set_region(ToStd(region));
    // Passed on as given: a zero or negative limit is not caught here.
    request.set_limit(limit);
    // Waits for the reply, and an exception from the link passes straight through to whoever asked
    // for the ranking.
    return link.Block(method, request);
}

// Kept apart from RankTeams because the field names differ: the id goes to userid and the region
// to country.
template <typename Request, typename Reply>
Reply RankUsers(ServerLink& link, ServerLink::Unary<Request, Reply> method, const QString& userId,
                const QString& region, int limit) {
    auto request = AboutUser<Request>(userId);
    request.set_country(ToStd(region));
    request.set_limit(limit);
    return link.Block(method, request);
}

} // namespace

// The return types in this file say `Engine::Task` because the class's own alias is not yet in
// scope before `ServerClient::`. Inside a body plain `Task` works.
Engine::Task<> ServerClient::RegisterPushNotifications(const QString& token) {
    LogCall("RegisterPushNotifications");
    Proto::Auth::RegisterPushNotificationsRequest request;
    request.set_pushnotificationregtoken(ToStd(token));
    // The request is a local that ends with this function while the call may still be running.
    // Start therefore has to be finished with it, or hold its own copy, by the time it returns.
    return _link->Start(&Stub::PrepareAsyncRegisterPushNotifications, request);
}

Proto::Settings::GameSettings ServerClient::FetchSettings() {
    LogCall("GetSettings");
    // The form without a request argument is for server methods that need no data from the caller.
    return _link->Block(&Stub::PrepareAsyncGetSettings);
}

Engine::Task<Proto::Profile::GetMyProfileResponse> ServerClient::GetMyProfile() {
    LogCall("GetMyProfile");
    return _link->Start(&Stub::PrepareAsyncGetMyProfile);
}

Proto::Profile::GetMyProfileResponse ServerClient::GetMyProfileBlocking() {
    LogCall("Blocking GetMyProfile");
    // The same server method as the task form above; the label alone tells the two apart in the
    // log.
    return _link->Block(&Stub::PrepareAsyncGetMyProfile);
}

Engine::Task<Proto::Profile::GetMyProfileResponse>
ServerClient::UpdatePlayerProfile(const UI::Meta::IPlayerProfile& profile) {
    // All four fields are sent on each call, even if the player changed just one, so the profile
    // passed in has to be filled completely. The values are copied here, before the task is
    // returned.
    Proto::Profile::UpdateProfileRequest request;
    request.set_language(ToStd(profile.Language()));
    request.set_country(ToStd(profile.Country()));
    request.set_username(ToStd(profile.Username()));
    request.set_kitnumber(profile.JerseyNumber());
    return _link->Start(&Stub::PrepareAsyncUpdateProfile, request);
}

Proto::Profile::GetOtherProfileResponse ServerClient::GetOtherPlayersProfile(const QString& userId) {
    LogCall("GetOtherProfile");
    // Waits on the calling thread, and there is no task form of this call, so a caller that must
    // not stall has to run it on another thread.
    return _link->Block(&Stub::PrepareAsyncGetOtherProfile, AboutUser<Proto::Profile::GetOtherProfileRequest>(userId));
}

Engine::Task<> ServerClient::SetPlayerNickName(const QString& nickName) {
    LogCall("ChangeUsername");
    Proto::Profile::ChangeUsernameRequest request;
    // Sends the name alone, unlike UpdatePlayerProfile, which sends it with language, country and
    // kit number.
    request.set_username(ToStd(nickName));
    return _link->Start(&Stub::PrepareAsyncChangeUsername, request);
}

Engine::Task<> ServerClient::FinishFtue() {
    LogCall("FinishFtue");
    return _link->Start(&Stub::PrepareAsyncFinishFtue);
}

Engine::Task<Proto::Team::ListTransferTeamResponse> ServerClient::FetchTransferTeams() {
    LogCall("ListTransferTeam");
    return _link->Start(&Stub::PrepareAsyncListTransferTeam);
}

Engine::Task<Proto::Team::SearchTeamResponse> ServerClient::SearchTeams(const QString& query) {
    LogCall("SearchTeam");
    Proto::Team::SearchTeamRequest request;
    // The search text travels in the name field, unchanged. An empty query is not diverted here;
    // it goes to the server as an empty name.
    request.set_name(ToStd(query));
    return _link->Start(&Stub::PrepareAsyncSearchTeam, request);
}

Engine::Task<Proto::Team::GetTeamResponse> ServerClient::GetTeam(const QString& id) {
    LogCall("GetTeam");
    return _link->Start(&Stub::PrepareAsyncGetTeam, AboutTeam<Proto::Team::GetTeamRequest>(id));
}

Proto::Team::GetTeamResponse ServerClient::GetTeamBlocking(const QString& id) {
    LogCall("GetTeam Blocking");
    return _link->Block(&Stub::PrepareAsyncGetTeam, AboutTeam<Proto::Team::GetTeamRequest>(id));
}

Engine::Task<> ServerClient::JoinTeam(const QString& teamId) {
    LogCall("JoinTeam");
    // The task carries no team on success, unlike CreateTeam. A caller that wants the joined
    // team's record has to fetch it separately.
    return _link->Start(&Stub::PrepareAsyncJoinTeam, AboutTeam<Proto::Team::JoinTeamRequest>(teamId));
}

Engine::Task<Proto::Team::GetTeamResponse> ServerClient::CreateTeam(const QString& name, const QString& description,
                                                                    const QString& region) {
    LogCall("CreateTeam");
    Proto::Team::CreateTeamRequest request;
    request.set_name(ToStd(name));
    request.set_description(ToStd(description));
    request.set_region(ToStd(region));
    // The reply has the same type as GetTeam's, so a caller can treat the founded team like a
    // fetched one.
    return _link->Start(&Stub::PrepareAsyncCreateTeam, request);
}

Engine::Task<> ServerClient::LeaveMyTeam() {
    LogCall("LeaveMyTeam");
    // Names no team and no player in the request, so there is nothing a caller could pass wrongly.
    return _link->Start(&Stub::PrepareAsyncLeaveMyTeam);
}

Engine::Task<> ServerClient::KickPlayer(const QString& userId) {
    LogCall("KickPlayer");
    // Only the player is named; the team is not part of what this wrapper sends.
    return _link->Start(&Stub::PrepareAsyncKickPlayer, AboutUser<Proto::Team::KickPlayerRequest>(userId));
}

Engine::Task<> ServerClient::PromoteCaptain(const QString& userId) {
    return _link->Start(&Stub::PrepareAsyncSetCaptain, AboutUser<Proto::Team::SetCaptainRequest>(userId));
}

Engine::Task<> ServerClient::ChangeTeamMinLevel(int minLevel) {
    Proto::Team::ChangeMinLevelForTeamRequest request;
    request.set_level(minLevel);
    // StartAs names the task's result type outright, where the other wrappers leave it to Start.
    // With `void` the task matches this function's return type and gives the caller no reply to
    // read.
    return _link->StartAs<void>(&Stub::PrepareAsyncChangeMinLevelForTeam, request);
}

void ServerClient::ListMessagesAsync(Completion<Proto::Chat::ListMessagesResponse> onComplete) {
    LogCall("ListMessages");
    // The completion is a by-value parameter and is moved on, since this function has no further
    // use for it. The error logger is given the wrapper's name, so a failure in the log can be
    // traced to this call.
    FrameTaskRunner::RunTask(_link->Start(&Stub::PrepareAsyncListMessages), {}, std::move(onComplete),
                             FrameTaskRunner::LogError("ListMessagesAsync"));
}

Engine::Task<Proto::Gift::ListGiftResponse> ServerClient::ListGifts() {
    LogCall("ListGift");
    return _link->Start(&Stub::PrepareAsyncListGift);
}

Engine::Task<> ServerClient::SendGift(const QString& giftId, const QString& receiverId) {
    // The server method behind sending a gift is called ChooseReceiver, and that is the name to
    // look for in the log.
    LogCall("ChooseReceiver");
    Proto::Gift::ChooseReceiverRequest request;
    request.set_giftid(ToStd(giftId));
    request.set_receiverid(ToStd(receiverId));
    return _link->Start(&Stub::PrepareAsyncChooseReceiver, request);
}

Engine::Task<Proto::Gift::ClaimGiftResponse> ServerClient::ClaimFloorGift(const QString& giftId,
                                                                          const QString& floorId) {
    LogCall("ClaimFloorGift");
    Proto::Gift::ClaimFloorGiftRequest request;
    request.set_giftid(ToStd(giftId));
    // The gift id alone does not make up the request: the floor on which it is claimed goes with
    // it.
    request.set_floorid(ToStd(floorId));
    return _link->Start(&Stub::PrepareAsyncClaimFloorGift, request);
}

Engine::Task<Proto::Match::ListFutureMatchResponse> ServerClient::FetchMatches() {
    LogCall("ListFutureMatch");
    return _link->Start(&Stub::PrepareAsyncListFutureMatch);
}

Engine::Task<Proto::Match::ListMatchByDayResponse> ServerClient::FetchDayMatches(int day) {
    LogCall("ListMatchByDay");
    Proto::Match::ListMatchByDayRequest request;
    // The day is not translated: day 0 goes out as 0 and day 5 as 5.
    request.set_seasonday(day);
    return _link->Start(&Stub::PrepareAsyncListMatchByDay, request);
}

void ServerClient::FetchDayMatchesAsync(int day, Completion<Proto::Match::ListMatchByDayResponse> onComplete) {
    // Built on the task form, which already logs the call; a LogCall here would log each fetch
    // twice.
    FrameTaskRunner::RunTask(FetchDayMatches(day), {}, std::move(onComplete),
                             FrameTaskRunner::LogError("FetchDayMatchesAsync"));
}

Engine::Task<Proto::Match::ListMatchFloorsResponse> ServerClient::ListFloors(const QString& matchId) {
    LogCall("ListMatchFloors");
    return _link->Start(&Stub::PrepareAsyncListMatchFloors, AboutMatch<Proto::Match::ListMatchFloorsRequest>(matchId));
}

Proto::Match::SubscriptionMatchState ServerClient::GetSubscriptionMatchState(const QString& matchId) {
    LogCall("GetSubscriptionMatchState");
    // Gives one state at the time of the call. Later changes are not reported through it; the
    // match stream delivers the same message type continuously.
    return _link->Block(&Stub::PrepareAsyncGetSubscriptionMatchState,
                        AboutMatch<Proto::Match::GetMatchStateRequest>(matchId));
}

Engine::Task<Proto::Match::SubscriptionMatchState> ServerClient::CreatePvPMatch() {
    LogCall("CreatePvPMatch");
    // The new match comes back as a full state, in the type that GetSubscriptionMatchState
    // returns, so its id need not be known beforehand.
    return _link->Start(&Stub::PrepareAsyncCreatePvPMatch);
}

Engine::Task<> ServerClient::SendEmoji(const QString& emojiId, const QString& floorId) {
    Proto::Match::ChangeEmojiRequest request;
    request.set_emojiid(ToStd(emojiId));
    request.set_floorid(ToStd(floorId));
    // Writes no log line of its own before the request starts.
    return _link->Start(&Stub::PrepareAsyncChangeEmoji, request);
}

Engine::Task<Proto::WorldCup::GetWorldCupGroupResponse> ServerClient::ListWorldCupMatches(const QString& id) {
    LogCall("ListWorldCupMatches");
    return _link->Start(&Stub::PrepareAsyncGetWorldCupGroup, WorldCupGroup(id));
}

Proto::WorldCup::GetWorldCupGroupResponse ServerClient::ListWorldCupMatchesBlocking(const QString& id) {
    // The same label as the task form, so the log does not show which of the two ran. This holds
    // for the other two cups as well.
    LogCall("ListWorldCupMatches");
    return _link->Block(&Stub::PrepareAsyncGetWorldCupGroup, WorldCupGroup(id));
}

Engine::Task<Proto::LeagueCup::GetLeagueCupGroupResponse> ServerClient::ListLeagueCupMatches(const QString& id) {
    LogCall("ListLeagueCupMatches");
    return _link->Start(&Stub::PrepareAsyncGetLeagueCupGroup, LeagueCupGroup(id));
}

Proto::LeagueCup::GetLeagueCupGroupResponse ServerClient::ListLeagueCupMatchesBlocking(const QString& id) {
    LogCall("ListLeagueCupMatches");
    return _link->Block(&Stub::PrepareAsyncGetLeagueCupGroup, LeagueCupGroup(id));
}

Engine::Task<Proto::SuperCup::GetSuperCupGroupResponse> ServerClient::ListSuperCupMatches(const QString& id) {
    LogCall("ListSuperCupMatches");
    return _link->Start(&Stub::PrepareAsyncGetSuperCupGroup, SuperCupGroup(id));
}

Proto::SuperCup::GetSuperCupGroupResponse ServerClient::ListSuperCupMatchesBlocking(const QString& id) {
    LogCall("ListSuperCupMatches");
    return _link->Block(&Stub::PrepareAsyncGetSuperCupGroup, SuperCupGroup(id));
}

void ServerClient::ListLeagueAsync(Completion<Proto::League::GetLeagueGroupResponse> onComplete) {
    LogCall("GetLeagueGroup");
    // Takes no group id from the caller, unlike the cup calls above.
    FrameTaskRunner::RunTask(_link->Start(&Stub::PrepareAsyncGetLeagueGroup), {}, std::move(onComplete),
                             FrameTaskRunner::LogError("ListLeagueAsync"));
}

void ServerClient::GetMvpLeaderboardAsync(Completion<Proto::League::GetMvpLeaderboardResponse> onComplete) {
    LogCall("GetMvpLeaderboard");
    FrameTaskRunner::RunTask(_link->Start(&Stub::PrepareAsyncGetMvpLeaderboard), {}, std::move(onComplete),
                             FrameTaskRunner::LogError("GetMvpLeaderboardAsync"));
}

void ServerClient::GetScoreLeaderboardAsync(Completion<Proto::League::GetScoreLeaderboardResponse> onComplete) {
    LogCall("GetScoreLeaderboard");
    FrameTaskRunner::RunTask(_link->Start(&Stub::PrepareAsyncGetScoreLeaderboard), {}, std::move(onComplete),
                             FrameTaskRunner::LogError("GetScoreLeaderboardAsync"));
}

void ServerClient::GetPowerLeaderboardAsync(Completion<Proto::League::GetPowerLeaderboardResponse> onComplete) {
    LogCall("GetPowerLeaderboard");
    FrameTaskRunner::RunTask(_link->Start(&Stub::PrepareAsyncGetPowerLeaderboard), {}, std::move(onComplete),
                             FrameTaskRunner::LogError("GetPowerLeaderboardAsync"));
}

// The nested alias needs its class name here for the same reason as the task types: the return
// type is read before the class scope opens.
ServerClient::TeamRanking ServerClient::ListLeaderboardTeamByLevel(const QString& teamId, const QString& region,
                                                                   int limit) {
    // Only the method pointer decides the ranking. Swapping it for another team ranking's pointer
    // would still compile if the message types agree, so check it when copying one of these
    // wrappers.
    return RankTeams(*_link, &Stub::PrepareAsyncGetTopTeamsByLevel, teamId, region, limit);
}

ServerClient::TeamRanking ServerClient::ListLeaderboardTeamByPoints(const QString& teamId, const QString& region,
                                                                    int limit) {
    return RankTeams(*_link, &Stub::PrepareAsyncGetTopTeamsByPoints, teamId, region, limit);
}

ServerClient::TeamRanking ServerClient::ListLeaderboardTeamByStadiumLevel(const QString& teamId, const QString& region,
                                                                          int limit) {
    return RankTeams(*_link, &Stub::PrepareAsyncGetTopTeamsByStadiumLevel, teamId, region, limit);
}

ServerClient::TeamRanking ServerClient::ListLeaderboardTeamBySeasonPower(const QString& teamId, const QString& region,
                                                                         int limit) {
    return RankTeams(*_link, &Stub::PrepareAsyncGetTopTeamsBySeasonPower, teamId, region, limit);
}

ServerClient::UserRanking ServerClient::ListLeaderboardUserByLevel(const QString& userId, const QString& region,
                                                                   int limit) {
    return RankUsers(*_link, &Stub::PrepareAsyncGetTopUsersByLevel, userId, region, limit);
}

ServerClient::UserRanking ServerClient::ListLeaderboardUserByMedal(const QString& userId, const QString& region,
                                                                   int limit) {
    // The server calls this ranking "MedalPoints", while the wrapper says "Medal".
    return RankUsers(*_link, &Stub::PrepareAsyncGetTopUsersByMedalPoints, userId, region, limit);
}

ServerClient::UserRanking ServerClient::ListLeaderboardUserBySeasonPower(const QString& userId, const QString& region,
                                                                         int limit) {
    return RankUsers(*_link, &Stub::PrepareAsyncGetTopUsersBySeasonPower, userId, region, limit);
}

Engine::Task<> ServerClient::PurchaseEnergyPackFromPopup() {
    LogCall("PurchaseEnergy");
    // The fixed product id marks a purchase made from the popup. The server has to know this exact
    // text, so it cannot be changed on the client alone.
    return _link->Start(&Stub::PrepareAsyncPurchaseEnergy, EnergyPack("Energy.Pack.NoEnergyPopUp"));
}

Engine::Task<> ServerClient::PurchaseEnergyPackFromStore(const QString& productId) {
    // Logs the product id instead of a fixed label, which distinguishes store purchases from the
    // popup's in the log.
    Engine::Log::Info("Purchasing energy pack: {0}", productId);
    return _link->Start(&Stub::PrepareAsyncPurchaseEnergy, EnergyPack(productId));
}

Engine::Task<Proto::Shop::TransactionResponse> ServerClient::IAPPurchaseConfirm(const QString& productId,
                                                                                const QString& transactionId,
                                                                                const QString& receipt,
                                                                                bool isAndroid) {
    // These lines record the product, platform and package. The receipt and the transaction id are
    // left out of the log, and additions should keep to that.
    Engine::Log::Info("==IAPPurchaseConfirm==");
    Engine::Log::Info("productId: {0}", productId);
    Engine::Log::Info("isAndroid: {0}", isAndroid ? "True" : "False");
    Engine::Log::Info("Package name: {0}", Config::Product::PackageId());

    Proto::Shop::PurchaseIapRequest request;
    // Set for every purchase, whatever the product id, before the platform decides which store's
    // part is filled.
    request.set_producttype(Proto::Shop::CONSUMABLE);
    if (isAndroid) {
        // `mutable_googleproduct` creates the nested message inside the request and returns a
        // pointer to it. The request owns it, so the reference must not outlive the request.
        Proto::Shop::GoogleProduct& product = *request.mutable_googleproduct();
        product.set_packagename(ToStd(Config::Product::PackageId()));
        product.set_productid(ToStd(productId));
        // On this platform the caller's transaction id serves as the purchase token, and the
        // receipt argument is ignored.
        product.set_token(ToStd(transactionId));
    } else {
        // The receipt is a JSON wrapper around the text the server wants. For {"Payload":"abc"}
        // the request carries "abc" as its receipt data.
        const QJsonDocument parsed = QJsonDocument::fromJson(receipt.toUtf8());
        // Text that does not parse gives a null document, which is no object either, so both it
        // and an array such as [] end here. The error comes back as a failed task and not as a
        // throw, so the caller handles it in the same place as a failed call.
        if (!parsed.isObject())
            return Task<Proto::Shop::TransactionResponse>::FromError(
                std::make_exception_ptr(std::invalid_argument("The store receipt is no JSON object")));
        Proto::Shop::AppleProduct& product = *request.mutable_appleproduct();
        product.set_productid(ToStd(productId));
        // A Payload that is absent or not a string reads as empty text, and the request is still
        // sent.
        product.set_receiptdata(ToStd(parsed[u"Payload"].toString()));
        product.set_transactionid(ToStd(transactionId));
    }
    return _link->Start(&Stub::PrepareAsyncPurchaseIap, request);
}

Engine::Task<Proto::Shop::StarterOfferResponse> ServerClient::GetCurrentStarterBundle() {
    LogCall("GetCurrentStarterBundle");
    return _link->Start(&Stub::PrepareAsyncGetStarterOffer);
}

Engine::Task<Proto::Shop::TimeLimitedOffersResponse> ServerClient::GetTimeLimitedOffers() {
    LogCall("GetTimeLimitedOffers");
    return _link->Start(&Stub::PrepareAsyncGetTimeLimitedOffers);
}

Engine::Task<Proto::Reward::ListRewardResponse> ServerClient::ListReward() {
    LogCall("ListReward");
    return _link->Start(&Stub::PrepareAsyncListReward);
}

Engine::Task<> ServerClient::ClaimReward(const QString& id) {
    LogCall("ClaimReward");
    Proto::Reward::ClaimRewardRequest request;
    // This is the reward's own id, as opposed to the gift and floor ids of ClaimFloorGift.
    request.set_rewardid(ToStd(id));
    return _link->Start(&Stub::PrepareAsyncClaimReward, request);
}

Engine::Task<Proto::Profile::GetMyProfileResponse> ServerClient::ClaimLiveBonus(const QString& matchId) {
    LogCall("ClaimLiveBonus");
    // The reply is a whole profile and not just the bonus, so a caller can replace its cached
    // record without a second fetch.
    return _link->Start(&Stub::PrepareAsyncClaimLiveBonus, AboutMatch<Proto::Match::ClaimLiveBonusRequest>(matchId));
}

Engine::Task<> ServerClient::GetRewardForSocialVisit(Proto::Reward::SocialVisitType type) {
    LogCall("GetRewardForSocialVisit");
    // The message has the same name as this wrapper and no "Request" at its end. The namespace in
    // front makes it name the type and not the member function.
    Proto::Reward::GetRewardForSocialVisit request;
    request.set_type(type);
    return _link->Start(&Stub::PrepareAsyncGetRewardForSocialVisit, request);
}

Engine::Task<> ServerClient::BuyTeamCoins(int hardCurrencyAmount) {
    Proto::Team::BuyTeamCoinsRequest request;
    // Holds what the player pays. No conversion into team coins takes place here.
    request.set_hardcurrency(hardCurrencyAmount);
    return _link->Start(&Stub::PrepareAsyncBuyTeamCoins, request);
}

Engine::Task<> ServerClient::LevelUpFacility(Proto::Settings::StadiumFacilityId id) {
    Proto::Team::LevelUpFacilityRequest request;
    // Identifies the facility only; the request states neither a target level nor a price.
    request.set_id(id);
    return _link->Start(&Stub::PrepareAsyncLevelUpFacility, request);
}

Engine::Task<> ServerClient::SpeedUpFacility(Proto::Settings::StadiumFacilityId id) {
    Proto::Team::SpeedupFacilityRequest request;
    request.set_id(id);
    // The stub and the message write "Speedup" where the wrapper writes "SpeedUp", which matters
    // when searching for the call.
    return _link->Start(&Stub::PrepareAsyncSpeedupFacility, request);
}

Engine::Task<Proto::Reward::GameReward> ServerClient::AddReferral(const QString& userId) {
    Proto::Profile::AddReferralRequest request;
    // The id goes into a field called referral, so AboutUser cannot build this request although
    // the argument is a user id.
    request.set_referral(ToStd(userId));
    return _link->Start(&Stub::PrepareAsyncAddReferral, request);
}

Engine::Task<> ServerClient::ClaimReferral(const QString& userId) {
    // Here the message does have a userid field, so the common builder fits.
    return _link->Start(&Stub::PrepareAsyncClaimReferral, AboutUser<Proto::Profile::ClaimReferralRequest>(userId));
}

Engine::Task<Proto::Profile::ListReferralUsersResponse> ServerClient::ListReferrals(const QString& referralCode) {
    Proto::Profile::GetReferralsRequest request;
    request.set_referralcode(ToStd(referralCode));
    return _link->Start(&Stub::PrepareAsyncGetReferrals, request);
}

void ServerClient::ResetMyProfile() {
    LogCall("ResetMyProfile");
    // Waits for the server first. If this throws, the line below is skipped, so "Player profile
    // reset" in the log means that the call succeeded.
    _link->Block(&Stub::PrepareAsyncResetMyProfile);
    Engine::Log::Info("Player profile reset");
}

Proto::Profile::GetProfileDebugResponse ServerClient::ProfilePoolDebug(const QString& userId) {
    LogCall("GetProfileDebug");
    return _link->Block(&Stub::PrepareAsyncGetProfileDebug, AboutUser<Proto::Profile::GetProfileDebugRequest>(userId));
}

// Answers with the same debug record as ProfilePoolDebug, so both results can be shown by the same
// code.
Proto::Profile::GetProfileDebugResponse ServerClient::DebugEnergy(int energy, const QString& userId) {
    LogCall("SetEnergy");
    Proto::Profile::SetEnergyRequest request;
    request.set_energy(energy);
    request.set_userid(ToStd(userId));
    return _link->Block(&Stub::PrepareAsyncSetEnergy, request);
}

void ServerClient::ResetDebugMatches() {
    LogCall("ResetDebugMatches");
    // Any reply is dropped; the caller learns of success only by the function returning without an
    // exception.
    _link->Block(&Stub::PrepareAsyncResetDebugMatches);
}

} // namespace Network
