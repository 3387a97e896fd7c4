#pragma once

#include "engine/scene/Component.h"
#include "network/Callbacks.h"
#include "proto/Messages.h"

#include <QDateTime>
#include <QStringList>

#include <gmpxx.h>

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
struct Scene;
}
namespace Config {
struct GameConfigSettings;
}
namespace App {
class AudioManager;
class CountryDatabase;
} // namespace App
namespace UI {
class LocalizationManager;
class SubScreen;
} // namespace UI
namespace UI::Meta {
class IPlayerProfile;
class StadiumFacilityTypeDatabase;
class StadiumInfo;
enum class EnergyProduct;
enum class RankingUnit;
} // namespace UI::Meta

namespace Network {

class MyIAPManager;
class RewardsManager;
class ServerClient;

/// The cached records are shared: a local patch shows through, a refresh replaces the whole record.
using ProfilePtr = std::shared_ptr<Proto::Profile::GetMyProfileResponse>;
using TeamPtr = std::shared_ptr<const Proto::Team::GetTeamResponse>;
using MatchStatePtr = std::shared_ptr<const Proto::Match::SubscriptionMatchState>;
using FloorStatePtr = std::shared_ptr<const Proto::Match::SubscriptionFloorState>;

/// The next match day of a cup, or its last when all are over.
struct NextMatch {
    int seasonDay = 0;
    QDateTime exactTime;
    bool isFirst = false;
};

struct SpinHistory {
    QString spinOutcome;
    QDateTime dateTime;
};

/// The client's state and the screens' only way to the server. One lives from the first scene to the end.
///
/// Everything belongs to the main thread unless it says "any thread". An operation returns at once and only logs a
/// failure, unless it returns a task or says "blocks"; one that blocks throws RpcException. `before` runs at once;
/// every other callback runs in a later frame, maybe after its screen is gone: wrap it in `Engine::Bind(this, …)`.
/// Any callback may be empty.
class StateManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Engine::Event<> OnLoginSuccessful;
    static inline Engine::Event<> OnLoginFailed;
    static inline Engine::Event<> OnSettingsFetched;
    /// Loading has ended for a player who has not finished the tutorial; the entry scene stays.
    static inline Engine::Event<> TriggerFtue;
    static inline Engine::Event<std::shared_ptr<const UI::Meta::IPlayerProfile>> OnProfileLoaded;

    /// After every team refresh, also when the player has no team any more.
    static inline Engine::Event<> OnTeamUpdated;
    static inline Engine::Event<const std::vector<Proto::Team::GetTeamResponse>&> OnJoinableTeamsLoaded;
    /// Carries plain text for the player.
    static inline Engine::Event<const QString&> TeamJoinError;
    /// After joining or founding, once the new team is cached.
    static inline Engine::Event<> OnTeamJoined;
    /// Before the request to leave is sent.
    static inline Engine::Event<> OnTeamLeave;
    static inline Engine::Event<> OnTeamLeaveFailed;
    static inline Engine::Event<const Proto::Gift::ListGiftResponse&> OnGiftsLodaded;
    static inline Engine::Event<> OnNewGift;
    static inline Engine::Event<const std::vector<Proto::Chat::ChatMessage>&> OnChatMessagesLoaded;

    static inline Engine::Event<const Proto::Match::SpinResponse&> OnSpinResponseReceived;
    /// No spin reply is to be waited for any longer.
    static inline Engine::Event<> ReAllowSpin;
    /// A spin was refused for lack of energy.
    static inline Engine::Event<> OnEnergyPopup;
    /// A match state has arrived while "MatchSubScreen" is shown.
    static inline Engine::Event<> OnMatchLoaded;
    /// The floor is null when the match has none with the viewed id. `delayed`: a stream reply caused the render.
    static inline Engine::Event<MatchStatePtr, FloorStatePtr, bool /*delayed*/> OnFloorLoaded;
    static inline Engine::Event<const std::vector<Proto::Match::MatchMessage>&, Proto::Match::MatchType>
        OnMatchesLoaded;
    /// After the league table has been rendered.
    static inline Engine::Event<> OnTeamScreenLoaded;

    /// How many after-match rewards are still to pass without a popup.
    static inline quint8 bypassRewardCheck = 0;

    explicit StateManager(QObject* parent = nullptr);
    ~StateManager() override;

    /// Throws before the entry scene has made it.
    static StateManager& Instance();
    /// The earliest date-time, which stands for "never" and "unknown".
    static QDateTime EarliestTime();

    bool isDeveloperBuild = false;
    bool DevModeEnabled = false;
    /// False when the last sign-in carried a game-services id.
    bool isGuestLogin = true;
    QDateTime teamJoinTime;
    QString CurrentViewedMatch;
    QString CurrentViewedInning;
    /// Empty for the own profile.
    QString CurrentViewedPlayer;
    /// The last state received, which may be of a match viewed earlier; null at first.
    MatchStatePtr CurrentMatchState;
    std::unique_ptr<MyIAPManager> IAPManager;

    // Companions

    const Config::GameConfigSettings& GameConfigSettings() const;
    const App::CountryDatabase& CountryDatabase() const;
    const UI::Meta::StadiumFacilityTypeDatabase& StadiumFacilityDatabase() const;
    UI::Meta::StadiumInfo& GetStadiumInfo();
    App::AudioManager* GetAudioManager() const;
    UI::LocalizationManager* GetLocalizationManager() const;
    RewardsManager* GetRewardsManager() const;
    QString GetTerm(const QString& key) const;

    /// The server's detail in a failure's message, or `fallback` when there is none.
    static QString DetailFromRpcExMessage(const QString& message, const QString& fallback);
    /// The first child of that name, or null. Grandchildren are not searched.
    static QQuickItem* FindChildren(QQuickItem* parent, const QString& name);

    // Start-up and scene flow

    /// Runs `handler` once, when the player is signed in and the rules and the profile are cached: at once if so now.
    void OnGameReady(const QObject* owner, Action handler);
    bool IsUserSignedIn() const { return _isUserSignedIn; }
    /// The stored sign-in token, or empty. Never log it.
    static QString GetJwToken();
    /// The sub-screen shown last, or null when its scene is gone.
    UI::SubScreen* CurrentSubScreen() const;
    void SetCurrentSubScreen(UI::SubScreen* subScreen);
    void SetPlayerActivity();
    /// Marks activity. False when the last mark was so long ago that the client restarts instead.
    bool CheckAppActivity();
    /// Returns to the entry scene, unless the last restart was too recent.
    void RestartGame();
    /// Opens the streams anew and refreshes the shown screen.
    void UnpauseApp();

    // Cached records

    /// All defaults until the rules have arrived; from then on the same object to the end.
    const Proto::Settings::GameSettings& GetGameSettings() const;
    bool HasGameSettings() const { return _gameSettings != nullptr; }
    /// Never null: blocks when no profile is cached.
    ProfilePtr GetUserProfile();
    /// Null when no profile is cached.
    ProfilePtr CachedUserProfile() const { return _userProfile; }
    /// Calls back at once when the profile is cached.
    void GetUserProfileAsync(std::function<void(const ProfilePtr&)> onComplete);
    std::shared_ptr<const UI::Meta::IPlayerProfile> GetPlayerProfile();
    QString GetPlayerNickName();
    bool SignedInPlayerHasTeam();
    /// Null, and the two texts empty, while the player has no team.
    TeamPtr GetPlayerTeam() const { return _userTeam; }
    QString GetPlayerTeamName() const;
    QString GetPlayerTeamID() const;

    /// `onComplete` also runs after a failed refresh; a second failure in a row returns to the entry scene.
    void FetchUserAsync(Action onComplete = {});
    Engine::Task<> FetchUser();
    void UpdatePlayerTeamAsync(Action onComplete = {});

    /// Patches of the cached profile, which the next refresh overwrites. Energy and experience take a difference.
    void ModifyLocalEnergy(int energyDiff);
    void ModifyLocalXp(const mpz_class& xpDiff);
    void ModifyLocalLevel(int level);
    void ModifyLocalGloves(int gloves);
    void ModifyLocalGems(int gems);

    // The viewed match

    void MatchSelected(const QString& matchId);
    void InningSelected(const QString& inningId);
    void PlayerSelected(const QString& playerId);
    /// Asks for the viewed match's state, which arrives as OnMatchLoaded or OnFloorLoaded.
    void RenderMatch();
    void RenderInning(bool delayed);
    /// Never null: blocks when the viewed match's state has not arrived.
    MatchStatePtr GetCurrentSubscriptionMatchState();
    /// The viewed floor of that state, or null.
    FloorStatePtr GetCurrentSubscriptionFloorState();
    /// A player may play only matches that began after joining the team.
    bool CurrentMatchIsPlayable() const;
    bool CurrentMatchIsPlayable(const QDateTime& matchBegins) const;
    bool CheckLiveBonusAvailable();
    /// Whether the free live spin is on and the match has begun.
    bool SpinningIsFree() const;
    /// Leads to OnSpinResponseReceived or ReAllowSpin. Deducts the energy unless the free live spin covers it.
    void SendSpinRequest(int energy);
    void ChangeEmoji(const QString& emojiId, const QString& floorId, Action before, Action onError);

    // Team, chat and gifts

    /// An empty query lists the transfer teams. Both raise OnJoinableTeamsLoaded.
    void SearchTeam(const QString& query);
    void FetchTransferTeams();
    /// Leads to OnTeamJoined or TeamJoinError.
    void JoinTeam(const QString& teamId, Action before = {});
    void CreateTeam(const QString& title, const QString& description, const QString& region, Action onException);
    /// Loads the game scene anew on success.
    void LeaveMyTeam();
    void KickPlayerFromTeam(const QString& userId, Action before = {}, Action onError = {});
    void SetCaptain(const QString& newCaptainId, Action onComplete = {});
    Engine::Task<> ChangeTeamMinLevel(int level);
    void DonateTeamCoins(int hardCurrencyAmount, Action before = {});
    void GetTeamDetailsAsync(const QString& teamId, Completion<Proto::Team::GetTeamResponse> onComplete);
    /// Blocks.
    Proto::Team::GetTeamResponse GetTeamDetailsBlocking(const QString& teamId);
    QStringList GetRegions() const;
    void RenderOwnTeam();
    /// Fails when the server does not accept the picture.
    Engine::Task<Proto::Team::UploadStatus> UploadTeamLogo(QByteArray logoBuffer);
    void SendChatMessage(const QString& message);
    /// The last page of chat messages that came since the scene was loaded, for a chat made after it; none before.
    const std::vector<Proto::Chat::ChatMessage>* ChatMessagesOfThisScene() const;

    void ListGiftsAsync(Completion<Proto::Gift::ListGiftResponse> onComplete);
    /// Raises OnGiftsLodaded.
    void RenderGifts();
    /// Raises OnNewGift when the newest gift has not been seen.
    void CheckGifts();
    void SendGiftAsync(const QString& giftId, const QString& playerId, Action before = {});
    /// Claims on the viewed floor.
    Engine::Task<> ClaimGift(QString giftId);
    /// `onClaimed` runs once the server has granted the gift.
    void ClaimGiftAsync(const QString& giftId, Action before = {}, Action onClaimed = {});

    // Match lists, competitions and rankings

    /// These five raise OnMatchesLoaded. League day 0 is the current day of the season.
    void RenderMatches();
    void RenderLeagueMatches(int day);
    void RenderWorldCupMatches(int day);
    void RenderLeagueCupMatches(int day);
    void RenderSuperCupMatches(bool onlyMine);
    void RenderLeagueTable();

    /// Any thread; blocks, unless `withoutRequest` is set and that group was fetched last. No id: the own team's group.
    std::shared_ptr<const Proto::WorldCup::GetWorldCupGroupResponse>
    GetWorldCupMatches(bool withoutRequest, const std::optional<QString>& id = {});
    std::shared_ptr<const Proto::LeagueCup::GetLeagueCupGroupResponse>
    GetLeagueCupMatches(bool withoutRequest, const std::optional<QString>& id = {});
    std::shared_ptr<const Proto::SuperCup::GetSuperCupGroupResponse>
    GetSuperCupMatches(bool withoutRequest, const std::optional<QString>& id = {});
    /// Any thread; may block. Stages without a match yet are passed over; a cup without any match throws.
    NextMatch GetNextWCMatch();
    NextMatch GetNextLCMatch();
    NextMatch GetNextSCMatch();
    static NextMatch GetNextMatch(const std::vector<Proto::Match::MatchMessage>& matchDays);

    /// Any thread; blocks. Throws std::invalid_argument for a unit that has no such ranking.
    Proto::Leaderboard::ListLeaderboardTeamsResponse ListTopTeams(const QString& region, UI::Meta::RankingUnit unit,
                                                                  int limit);
    Proto::Leaderboard::ListLeaderboardUsersResponse ListTopPlayers(const QString& region, UI::Meta::RankingUnit unit,
                                                                    int limit);
    void GetPowerLeaders(Completion<Proto::League::GetPowerLeaderboardResponse> onComplete);
    void GetScoreLeaders(Completion<Proto::League::GetScoreLeaderboardResponse> onComplete);
    void GetMvpLeaders(Completion<Proto::League::GetMvpLeaderboardResponse> onComplete);
    Engine::Task<Proto::Match::SubscriptionMatchState> CreatePvPMatch();
    /// Await it in a routine. Never fails: gives EarliestTime instead.
    Engine::Task<QDateTime> GetSeasonEnd();

    // Economy

    /// Both tell the player of a failure.
    void PurchaseEnergyPack(UI::Meta::EnergyProduct product, Action before = {});
    /// `onRefilled` runs when the refreshed profile holds the energy.
    void LowEnergyPopupPurchase(Action onRefilled = {}, Action onError = {});
    void GetTimeLimitedOffers(Completion<Proto::Shop::TimeLimitedOffersResponse> onComplete);
    void GetCurrentStarterBundle(Completion<Proto::Shop::StarterOfferResponse> onComplete);
    /// Leaves a failure wholly to `onError`.
    void GetRewardForSocialVisit(Proto::Reward::SocialVisitType type, Action onComplete, ErrorHandler onError);
    /// Completes after the profile refresh that follows the claim.
    Engine::Task<> ClaimReward(QString id);
    void ClaimRewardAsync(const QString& id, Action before = {}, Action onError = {});
    void ClaimLiveBonusAsync();
    void LevelUpFacility(Proto::Settings::StadiumFacilityId id);
    void SpeedUpFacility(Proto::Settings::StadiumFacilityId id);
    Engine::Task<Proto::Reward::GameReward> AddReferral(const QString& userId);
    Engine::Task<> ClaimReferral(const QString& userId);
    Engine::Task<Proto::Profile::ListReferralUsersResponse> ListReferrals(const QString& referralCode);
    void RegisterPushNotifications(const QString& token);
    void ConfirmIAPPurchase(const QString& productId, const QString& receipt, const QString& transactionId);

    // Profile and tutorial

    /// False when the profile is another player's or incomplete. A successful save raises OnProfileLoaded;
    /// `onError` hears of one that the server refuses.
    bool SavePlayerProfile(const UI::Meta::IPlayerProfile& profile, Action onError = {});
    void SavePlayerLanguage(const QString& language);
    void SetPlayerNickname(const QString& newNick);
    /// Raises OnProfileLoaded for CurrentViewedPlayer; blocks for another player.
    void RenderPlayerProfile();
    bool PlayerWasPreRegistered() const;
    void FakeFtueProfile(int energy, int experience, int gloves, int nextLevelExp, int lastLevelExp);
    /// Loads the registration scene without waiting for the server.
    void FinishFtue();

    // Developer tools; the first four block

    /// Returns the client to its first start. Only logs a failure.
    void ResetProfile();
    Proto::Profile::GetProfileDebugResponse DebugProfilePool();
    void AddEnergy(int value);
    void ResetDebugMatches();
    /// The spin history keeps every spin reply of the process until it is cleared.
    void DebugSaveSpin(const QString& spinOutcome);
    const std::vector<SpinHistory>& GetSpinHistory() const { return _spinHistory; }
    void ClearSpinHistory() { _spinHistory.clear(); }

protected:
    void Created() override;

private:
    /// The machinery that only the files in state/ see.
    struct Internals;

    void StartAnalytics();
    void StartLocalization();
    void GameServicesSignIn();
    void SignIn(const QString& oldToken, const std::optional<QString>& socialId);
    Engine::Routine InitiateLoading();
    Engine::Routine WaitForSignIn();
    Engine::Routine ProcessUser();
    bool FetchSettings();
    void RestartLoading(const std::exception& failure);
    void PrepareAdService();
    void AdoptProfileLanguage();

    void OnSceneLoaded(const Engine::Scene& scene);
    bool OnGameSceneLoaded();
    void OnSubScreenShow(UI::SubScreen* subScreen);
    Engine::Routine CheckTimeSync();

    void CreateStreams();
    void InitStreams();
    void CleanStreams();
    void OnMatchStateReceived(const Proto::Match::SubscriptionMatchState& state);
    void RequestViewedMatch(const char* caller);
    void FetchChatMessages();
    void DeliverChatMessages(const Proto::Chat::ListMessagesResponse& reply);

    void SetUserProfile(ProfilePtr profile);
    /// Sets a profile that came with another reply than a fetch's.
    void SetUserProfileFromReply(ProfilePtr profile);
    void SetUserTeam(TeamPtr team);
    Engine::Task<> UpdatePlayerProfile(ProfilePtr profile);
    void UpdatePlayerProfileAsync(ProfilePtr profile, Action onComplete);
    bool IsCoolingDown() const;
    void RecoverFromFailedRefresh(const std::exception& failure);
    void ForceUpdatePlayerProfileBlocking();
    Engine::Task<> UpdatePlayerTeam();
    void UpdatePlayerTeamBlocking();
    Engine::Routine ProfileCheck();
    Engine::Routine RewardsCheck();

    void AnnounceTeamJoined();
    bool SavePlayerProfileInternal(const UI::Meta::IPlayerProfile& profile, bool validateProfileCompleteness,
                                   Action onError);

    static inline StateManager* s_instance = nullptr;

    std::unique_ptr<ServerClient> _client;
    std::unique_ptr<Internals> _internals;
    std::shared_ptr<const Proto::Settings::GameSettings> _gameSettings;
    ProfilePtr _userProfile;
    TeamPtr _userTeam;
    std::vector<SpinHistory> _spinHistory;
    bool _isUserSignedIn = false;
};

} // namespace Network
