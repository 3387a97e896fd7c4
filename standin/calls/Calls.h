/*
 * Declares the calls as free functions that take the World and a request message and return the
 * reply message. A refusal travels as an exception, so the return types carry no status; a call
 * with nothing to report returns Empty. Between the calls stand a few helpers that use plain
 * values or world objects, such as CupGroupId and MyFloorSide. The declarations are grouped by the
 * source file that defines them.
 */
#pragma once

#include "standin/Refusal.h"
#include "standin/world/World.h"

/// What each of the game's calls does to the world and answers, named as in the service. A call that is refused
/// throws a `Refusal` before it has changed anything.
namespace Standin::Calls {

using Proto::Empty;

// AccountCalls.cpp
/// Leaves the token to the caller, who also checks it.
Proto::Auth::SignInResponse GuestLogin(World&, const Proto::Auth::GuestLoginRequest&);
// Refuses an empty token with InvalidArgument. The token is not kept.
Empty RegisterPushNotifications(World&, const Proto::Auth::RegisterPushNotificationsRequest&);
// Returns a copy of the world's rules, so a later change to them does not reach a reply already
// made.
Proto::Settings::GameSettings GetSettings(World&, const Empty&);
// May be repeated: it marks the tutorial as finished and raises the level to 3 if it is lower.
Empty FinishFtue(World&, const Empty&);
// Also the reply of UpdateProfile and ClaimLiveBonus and part of the debug replies, so a field
// added to it shows up in all of these.
Proto::Profile::GetMyProfileResponse GetMyProfile(World&, const Empty&);
// Gives the public half of a profile. Energy, gems, gloves, experience and task progress are not
// filled in.
Proto::Profile::GetOtherProfileResponse GetOtherProfile(World&, const Proto::Profile::GetOtherProfileRequest&);
// Refuses an empty name or one of more than 12 characters with InvalidArgument, and a name that
// another player has with AlreadyExists.
Empty ChangeUsername(World&, const Proto::Profile::ChangeUsernameRequest&);
// Replaces name, country, language and jersey number together. A field left empty overwrites the
// stored value, so the caller must send all four even to change one. Country and language are
// taken unchecked.
Proto::Profile::GetMyProfileResponse UpdateProfile(World&, const Proto::Profile::UpdateProfileRequest&);
// Answers for the player's own id only and refuses any other with PermissionDenied.
Proto::Profile::GetProfileDebugResponse GetProfileDebug(World&, const Proto::Profile::GetProfileDebugRequest&);
// Bound to the player's own id like GetProfileDebug. Refuses negative energy but accepts more than
// the cap.
Proto::Profile::GetProfileDebugResponse SetEnergy(World&, const Proto::Profile::SetEnergyRequest&);
Empty ResetMyProfile(World&, const Empty&);

// RewardCalls.cpp
Proto::Reward::ListRewardResponse ListReward(World&, const Empty&);
Empty ClaimReward(World&, const Proto::Reward::ClaimRewardRequest&);
Empty GetRewardForSocialVisit(World&, const Proto::Reward::GetRewardForSocialVisit&);
Proto::Gift::ListGiftResponse ListGift(World&, const Empty&);
Empty ChooseReceiver(World&, const Proto::Gift::ChooseReceiverRequest&);
Proto::Gift::ClaimGiftResponse ClaimFloorGift(World&, const Proto::Gift::ClaimFloorGiftRequest&);
Proto::Reward::GameReward AddReferral(World&, const Proto::Profile::AddReferralRequest&);
Empty ClaimReferral(World&, const Proto::Profile::ClaimReferralRequest&);
Proto::Profile::ListReferralUsersResponse GetReferrals(World&, const Proto::Profile::GetReferralsRequest&);

// ShopCalls.cpp
Proto::Shop::TransactionResponse PurchaseIap(World&, const Proto::Shop::PurchaseIapRequest&);
Empty PurchaseEnergy(World&, const Proto::Shop::PurchaseEnergyRequest&);
Proto::Shop::StarterOfferResponse GetStarterOffer(World&, const Empty&);
Proto::Shop::TimeLimitedOffersResponse GetTimeLimitedOffers(World&, const Empty&);
/// The ad service's word that a video was watched.
void RewardAd(World&, const std::string& userId, const std::string& placement, const std::string& rewardId);

// TeamCalls.cpp
Proto::Team::GetTeamResponse GetTeam(World&, const Proto::Team::GetTeamRequest&);
Proto::Team::SearchTeamResponse SearchTeam(World&, const Proto::Team::SearchTeamRequest&);
Proto::Team::ListTransferTeamResponse ListTransferTeam(World&, const Empty&);
Proto::Team::GetTeamResponse CreateTeam(World&, const Proto::Team::CreateTeamRequest&);
Empty JoinTeam(World&, const Proto::Team::JoinTeamRequest&);
Empty LeaveMyTeam(World&, const Empty&);
Empty KickPlayer(World&, const Proto::Team::KickPlayerRequest&);
Empty SetCaptain(World&, const Proto::Team::SetCaptainRequest&);
Proto::Team::GetTeamResponse ChangeMinLevelForTeam(World&, const Proto::Team::ChangeMinLevelForTeamRequest&);
/// Takes the whole picture as one chunk.
Proto::Team::UploadStatus ChangeTeamLogo(World&, const Proto::Team::FileChunk&);
Empty BuyTeamCoins(World&, const Proto::Team::BuyTeamCoinsRequest&);
Empty LevelUpFacility(World&, const Proto::Team::LevelUpFacilityRequest&);
Empty SpeedupFacility(World&, const Proto::Team::SpeedupFacilityRequest&);
Proto::Chat::ListMessagesResponse ListMessages(World&, const Proto::Chat::ListMessagesRequest&);

// MatchCalls.cpp
Proto::Match::ListFutureMatchResponse ListFutureMatch(World&, const Empty&);
// Covers league matches only; cup ties are read through the group calls below.
Proto::Match::ListMatchByDayResponse ListMatchByDay(World&, const Proto::Match::ListMatchByDayRequest&);
// The player's team need not take part in the match. The list of best players stays empty until
// the match has finished.
Proto::Match::SubscriptionMatchState GetSubscriptionMatchState(World&, const Proto::Match::GetMatchStateRequest&);
// Works once for each match and only while it is live. The reply is the profile after the credit.
Proto::Profile::GetMyProfileResponse ClaimLiveBonus(World&, const Proto::Match::ClaimLiveBonusRequest&);
// Sets the emoji of the player's seat on one floor; other floors keep theirs. A paid emoji needs
// the season pass, and the floor must pass MyFloorSide.
Empty ChangeEmoji(World&, const Proto::Match::ChangeEmojiRequest&);
// Adds the match to the world and returns its state at once, so the caller learns the id from the
// reply.
Proto::Match::SubscriptionMatchState CreatePvPMatch(World&, const Empty&);
Empty ResetDebugMatches(World&, const Empty&);
// This and the next two calls accept exactly the id that CupGroupId gives for their cup and answer
// NotFound to any other.
Proto::WorldCup::GetWorldCupGroupResponse GetWorldCupGroup(World&, const Proto::WorldCup::GetWorldCupGroupRequest&);
Proto::LeagueCup::GetLeagueCupGroupResponse GetLeagueCupGroup(World&,
                                                              const Proto::LeagueCup::GetLeagueCupGroupRequest&);
Proto::SuperCup::GetSuperCupGroupResponse GetSuperCupGroup(World&, const Proto::SuperCup::GetSuperCupGroupRequest&);
/// The id of a cup's only group, or nothing when the team is not in it.
std::string CupGroupId(const World&, const Team&, Proto::Match::MatchType cup);
/// The side on which the player may add to a floor, which must not have ended.
FloorSide& MyFloorSide(World&, const std::string& floorId);

// SpinCall.cpp
Proto::Match::SpinResponse Spin(World&, const Proto::Match::SpinRequest&);

// StandingCalls.cpp
using UserRanking = Proto::Leaderboard::ListLeaderboardUsersResponse;
using TeamRanking = Proto::Leaderboard::ListLeaderboardTeamsResponse;
Proto::League::GetLeagueGroupResponse GetLeagueGroup(World&, const Empty&);
Proto::League::GetPowerLeaderboardResponse GetPowerLeaderboard(World&, const Empty&);
Proto::League::GetScoreLeaderboardResponse GetScoreLeaderboard(World&, const Empty&);
Proto::League::GetMvpLeaderboardResponse GetMvpLeaderboard(World&, const Empty&);
// The three user rankings share one reply type, and the three team rankings another. A change to
// either message touches all three of its calls.
UserRanking GetTopUsersByLevel(World&, const Proto::Leaderboard::GetTopUsersByLevelRequest&);
UserRanking GetTopUsersByMedalPoints(World&, const Proto::Leaderboard::GetTopUsersByMedalPointsRequest&);
UserRanking GetTopUsersBySeasonPower(World&, const Proto::Leaderboard::GetTopUsersBySeasonPowerRequest&);
TeamRanking GetTopTeamsByLevel(World&, const Proto::Leaderboard::GetTopTeamsByLevelRequest&);
TeamRanking GetTopTeamsBySeasonPower(World&, const Proto::Leaderboard::GetTopTeamsBySeasonPowerRequest&);
TeamRanking GetTopTeamsByStadiumLevel(World&, const Proto::Leaderboard::GetTopTeamsByStadiumLevelRequest&);
std::string LeagueGroupId(int league);

} // namespace Standin::Calls
