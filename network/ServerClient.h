/*
 * Hides the server link behind plain Qt and protobuf types, so that a caller builds no request for
 * a single-reply call and never names a stub method. Those calls hand back the reply, a task, or
 * nothing but a later callback. The stream calls work both ways: they take a reader for what
 * arrives and return a call object typed by what is written. GuestLogin supplies the token that
 * the calls after it carry.
 */
#pragma once

#include "engine/async/Task.h"
#include "network/Callbacks.h"
#include "network/link/DuplexCall.h"
#include "proto/Messages.h"

#include <QString>

#include <memory>
#include <vector>

namespace Config {
// Declared and not included, since this header only takes and keeps a reference to it. A source
// file that reads a setting has to include the definition itself.
struct GameConfigSettings;
}
namespace UI::Meta {
class IPlayerProfile;
}

namespace Network {

// Stays incomplete here, which is enough for the unique_ptr member below but not for deleting or
// calling through it.
class ServerLink;

/// The client's one connection to the game server, with a wrapper for each call. Only StateManager uses it.
///
/// A wrapper that returns the reply blocks and throws RpcException. One that returns a task fails through the task.
/// Both may be called on any thread and give up after ten seconds. A wrapper named "…Async" belongs to the main
/// thread and only logs a failure.
class ServerClient {
public:
    // The default lets `Task<>` stand for a call whose success carries no data. The alias lives in
    // class scope, so a definition outside the class spells its return type `Engine::Task`.
    template <typename Result = void>
    using Task = Engine::Task<Result>;

    /// Tries to Connect once.
    ServerClient(bool isDebugBuild, const Config::GameConfigSettings& settings);
    // Has to be defined in a source file that includes ServerLink.h: deleting the link needs the
    // complete type, which users of this header do not have.
    ~ServerClient();

    /// Finds the server's address and opens the channel, unless that is done. Blocks; false without an address.
    bool Connect();
    bool HasChannel() const;
    /// Ends every call in flight and refuses further ones.
    void Close();

    /// Keeps the returned token for all later calls.
    QString GuestLogin(const QString& oldToken, Proto::Auth::GameType gameType, const QString& socialId);
    void SetAuthToken(const QString& token);
    void ClearAuthToken();
    // The token here is the device's push registration, not the sign-in token of SetAuthToken.
    Task<> RegisterPushNotifications(const QString& token);
    Proto::Settings::GameSettings FetchSettings();

    // Streams
    std::shared_ptr<DuplexCall<Proto::Chat::MessageRequest>>
    CreateChatSubscription(StreamReader<Proto::Chat::ListMessagesResponse> reader);
    // Spins are written to the returned call and their replies reach `reader`. The call's type
    // names only the request, so the reader's type is what fixes the reply.
    std::shared_ptr<DuplexCall<Proto::Match::SpinRequest>>
    CreateSpinSubscription(StreamReader<Proto::Match::SpinResponse> reader);
    // Uses the same request and state messages as GetSubscriptionMatchState, which fetches a
    // single state without a stream.
    std::shared_ptr<DuplexCall<Proto::Match::GetMatchStateRequest>>
    CreateUnitedMatchSubscription(StreamReader<Proto::Match::SubscriptionMatchState> reader);
    /// Writes each chunk once the one before it has gone out.
    Task<Proto::Team::UploadStatus> UploadTeamLogo(std::vector<Proto::Team::FileChunk> chunks);

    // Profile
    Task<Proto::Profile::GetMyProfileResponse> GetMyProfile();
    Proto::Profile::GetMyProfileResponse GetMyProfileBlocking();
    // Reads the profile during the call and keeps no reference to it, so the object may go once
    // the task is returned. The reply is a whole profile record, as from GetMyProfile.
    Task<Proto::Profile::GetMyProfileResponse> UpdatePlayerProfile(const UI::Meta::IPlayerProfile& profile);
    Proto::Profile::GetOtherProfileResponse GetOtherPlayersProfile(const QString& userId);
    Task<> SetPlayerNickName(const QString& nickName);
    Task<> FinishFtue();

    // Teams, chat and gifts
    Task<Proto::Team::ListTransferTeamResponse> FetchTransferTeams();
    Task<Proto::Team::SearchTeamResponse> SearchTeams(const QString& query);
    Task<Proto::Team::GetTeamResponse> GetTeam(const QString& id);
    // Asks the same server method as GetTeam, for code that cannot await a task.
    Proto::Team::GetTeamResponse GetTeamBlocking(const QString& id);
    Task<> JoinTeam(const QString& teamId);
    Task<Proto::Team::GetTeamResponse> CreateTeam(const QString& name, const QString& description,
                                                  const QString& region);
    Task<> LeaveMyTeam();
    Task<> KickPlayer(const QString& userId);
    Task<> PromoteCaptain(const QString& userId);
    Task<> ChangeTeamMinLevel(int minLevel);
    // `onComplete` has no parameter for an error. A caller that must react to a failure needs a
    // wrapper that returns a task.
    void ListMessagesAsync(Completion<Proto::Chat::ListMessagesResponse> onComplete);
    Task<Proto::Gift::ListGiftResponse> ListGifts();
    Task<> SendGift(const QString& giftId, const QString& receiverId);
    Task<Proto::Gift::ClaimGiftResponse> ClaimFloorGift(const QString& giftId, const QString& floorId);

    // Matches and competitions
    Task<Proto::Match::ListFutureMatchResponse> FetchMatches();
    // `day` counts within the season and is no calendar date.
    Task<Proto::Match::ListMatchByDayResponse> FetchDayMatches(int day);
    void FetchDayMatchesAsync(int day, Completion<Proto::Match::ListMatchByDayResponse> onComplete);
    Task<Proto::Match::ListMatchFloorsResponse> ListFloors(const QString& matchId);
    Proto::Match::SubscriptionMatchState GetSubscriptionMatchState(const QString& matchId);
    Task<Proto::Match::SubscriptionMatchState> CreatePvPMatch();
    Task<> SendEmoji(const QString& emojiId, const QString& floorId);
    Task<Proto::WorldCup::GetWorldCupGroupResponse> ListWorldCupMatches(const QString& id);
    Task<Proto::LeagueCup::GetLeagueCupGroupResponse> ListLeagueCupMatches(const QString& id);
    Task<Proto::SuperCup::GetSuperCupGroupResponse> ListSuperCupMatches(const QString& id);
    // The three blocking forms send the same requests as the task forms above and differ only in
    // how the reply is delivered.
    Proto::WorldCup::GetWorldCupGroupResponse ListWorldCupMatchesBlocking(const QString& id);
    Proto::LeagueCup::GetLeagueCupGroupResponse ListLeagueCupMatchesBlocking(const QString& id);
    Proto::SuperCup::GetSuperCupGroupResponse ListSuperCupMatchesBlocking(const QString& id);
    void ListLeagueAsync(Completion<Proto::League::GetLeagueGroupResponse> onComplete);
    void GetMvpLeaderboardAsync(Completion<Proto::League::GetMvpLeaderboardResponse> onComplete);
    void GetScoreLeaderboardAsync(Completion<Proto::League::GetScoreLeaderboardResponse> onComplete);
    void GetPowerLeaderboardAsync(Completion<Proto::League::GetPowerLeaderboardResponse> onComplete);

    // Rankings
    using TeamRanking = Proto::Leaderboard::ListLeaderboardTeamsResponse;
    using UserRanking = Proto::Leaderboard::ListLeaderboardUsersResponse;
    TeamRanking ListLeaderboardTeamByLevel(const QString& teamId, const QString& region, int limit);
    TeamRanking ListLeaderboardTeamByPoints(const QString& teamId, const QString& region, int limit);
    TeamRanking ListLeaderboardTeamByStadiumLevel(const QString& teamId, const QString& region, int limit);
    TeamRanking ListLeaderboardTeamBySeasonPower(const QString& teamId, const QString& region, int limit);
    // For users `region` travels in the request's country field, whereas the team rankings have a
    // region field.
    UserRanking ListLeaderboardUserByLevel(const QString& userId, const QString& region, int limit);
    UserRanking ListLeaderboardUserByMedal(const QString& userId, const QString& region, int limit);
    UserRanking ListLeaderboardUserBySeasonPower(const QString& userId, const QString& region, int limit);

    // Economy
    Task<> PurchaseEnergyPackFromPopup();
    Task<> PurchaseEnergyPackFromStore(const QString& productId);
    // On Android `transactionId` is sent as the purchase token and `receipt` is not read.
    // Otherwise `receipt` must be a JSON object, or the returned task fails without a request
    // being sent.
    Task<Proto::Shop::TransactionResponse> IAPPurchaseConfirm(const QString& productId, const QString& transactionId,
                                                              const QString& receipt, bool isAndroid);
    Task<Proto::Shop::StarterOfferResponse> GetCurrentStarterBundle();
    Task<Proto::Shop::TimeLimitedOffersResponse> GetTimeLimitedOffers();
    Task<Proto::Reward::ListRewardResponse> ListReward();
    Task<> ClaimReward(const QString& id);
    Task<Proto::Profile::GetMyProfileResponse> ClaimLiveBonus(const QString& matchId);
    Task<> GetRewardForSocialVisit(Proto::Reward::SocialVisitType type);
    // The amount is in the currency that is spent, not in team coins.
    Task<> BuyTeamCoins(int hardCurrencyAmount);
    Task<> LevelUpFacility(Proto::Settings::StadiumFacilityId id);
    Task<> SpeedUpFacility(Proto::Settings::StadiumFacilityId id);
    Task<Proto::Reward::GameReward> AddReferral(const QString& userId);
    Task<> ClaimReferral(const QString& userId);
    Task<Proto::Profile::ListReferralUsersResponse> ListReferrals(const QString& referralCode);

    // Developer tools
    void ResetMyProfile();
    Proto::Profile::GetProfileDebugResponse ProfilePoolDebug(const QString& userId);
    Proto::Profile::GetProfileDebugResponse DebugEnergy(int energy, const QString& userId);
    void ResetDebugMatches();

private:
    /// Empty when it cannot be had.
    static QString FetchProdUrl(const QString& addressFileUrl);

    bool _isDebugBuild;
    // Only a reference, so the settings object has to outlive this client.
    const Config::GameConfigSettings& _settings;
    // The single-reply wrappers dereference it without a null test, so it must be set before the
    // first of them runs and stay set as long as one may be called.
    std::unique_ptr<ServerLink> _link;
    QString _dui;
};

} // namespace Network
