/*
 * Keeps the signed-in player's profile and team in memory and refreshes them from the server.
 * UpdatePlayerProfile numbers its fetches so that a late reply cannot replace a newer profile, and
 * UpdatePlayerTeam takes the team id from the profile stored by then. SetUserProfile and
 * SetUserTeam store the results and also publish the ids and the team through _internals, where
 * the ranking and cup getters read them. Two endless routines repeat the refresh and poll for
 * rewards. A first failed fetch starts a short cooldown; a further failure before a success drops
 * the profile and loads the entry scene.
 */
#include "app/audio/AudioManager.h"
#include "config/GameConfig.h"
#include "engine/time/GameClock.h"
#include "network/RewardsManager.h"
#include "network/RpcException.h"
#include "network/Saturate.h"
#include "network/state/StateInternals.h"
#include "platform/telemetry/CrashReporter.h"
#include "proto/EnumNames.h"
#include "proto/MessageJson.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/format/Numbers.h"
#include "ui/meta/profile/PlayerProfileExtensions.h"
#include "ui/meta/stadium/StadiumInfo.h"
#include "ui/shell/loading/SceneLoader.h"
#include "ui/shell/popups/PopupManager.h"

namespace Network {
namespace {

namespace Log = Engine::Log;
using Engine::ToQt;
using Proto::Profile::GetMyProfileResponse;
using Proto::Team::GetTeamResponse;

constexpr double kRecoveryCooldownSeconds = 2.5;
constexpr double kProfileCheckSeconds = 60;
constexpr double kRewardsCheckSeconds = 15;
// Pause of RewardsCheck while the profile or team is still missing, shorter than the normal
// interval so that the first check follows soon after both are there.
constexpr double kCacheCheckSeconds = 1;

} // namespace

// Stands in for a time that is unknown or unreadable. It sorts before real match times, so such a
// match counts as over.
QDateTime StateManager::EarliestTime() {
    return QDate(1, 1, 1).startOfDay(Qt::UTC);
}

const Config::GameConfigSettings& StateManager::GameConfigSettings() const {
    return Config::GameConfig::Current();
}

const App::CountryDatabase& StateManager::CountryDatabase() const {
    return _internals->countryDatabase;
}

const UI::Meta::StadiumFacilityTypeDatabase& StateManager::StadiumFacilityDatabase() const {
    return *_internals->stadiumFacilityDatabase;
}

UI::Meta::StadiumInfo& StateManager::GetStadiumInfo() {
    return *_internals->stadiumInfo;
}

App::AudioManager* StateManager::GetAudioManager() const {
    return Find<App::AudioManager>();
}

UI::LocalizationManager* StateManager::GetLocalizationManager() const {
    return Find<UI::LocalizationManager>();
}

RewardsManager* StateManager::GetRewardsManager() const {
    return Find<RewardsManager>();
}

QString StateManager::GetTerm(const QString& key) const {
    return GetLocalizationManager()->GetTerm(key);
}

// An empty detail counts as none, so the caller gets the fallback and has a text to show.
QString StateManager::DetailFromRpcExMessage(const QString& message, const QString& fallback) {
    const QString detail = RpcException::DetailIn(message);
    return detail.isEmpty() ? fallback : detail;
}

// Returns the first match by objectName, or null when there is none; further children of the same
// name are ignored.
QQuickItem* StateManager::FindChildren(QQuickItem* parent, const QString& name) {
    const QList<QQuickItem*> children = Engine::NamedChildren(parent);
    const auto child = std::ranges::find(children, name, &QQuickItem::objectName);
    return child == children.end() ? nullptr : *child;
}

// Before the settings are there, callers get protobuf's shared default instance, so the reference
// is valid but its fields hold their defaults.
const Proto::Settings::GameSettings& StateManager::GetGameSettings() const {
    return _gameSettings ? *_gameSettings : Proto::Settings::GameSettings::default_instance();
}

// Blocks on a server call when no profile is stored, which is also the case after
// RecoverFromFailedRefresh has dropped it. GetPlayerProfile, GetPlayerNickName and
// SignedInPlayerHasTeam go through here and can block likewise.
ProfilePtr StateManager::GetUserProfile() {
    if (!_userProfile) {
        Log::Warning("This should be very rare call.");
        ForceUpdatePlayerProfileBlocking();
    }
    return _userProfile;
}

// With a profile at hand, onComplete runs before this method returns. Otherwise it runs after a
// fetch, and not at all if that fetch leaves no profile, as during the cooldown or after a
// failure.
void StateManager::GetUserProfileAsync(std::function<void(const ProfilePtr&)> onComplete) {
    const Action deliver = [this, onComplete = std::move(onComplete)] {
        if (const ProfilePtr profile = _userProfile; profile && onComplete)
            onComplete(profile);
    };
    _userProfile ? deliver() : FetchUserAsync(deliver);
}

UI::Meta::PlayerProfilePtr StateManager::GetPlayerProfile() {
    return UI::Meta::PlayerProfileExtensions::AsPlayerProfile(GetUserProfile());
}

QString StateManager::GetPlayerNickName() {
    return ToQt(GetUserProfile()->username());
}

bool StateManager::SignedInPlayerHasTeam() {
    return !GetUserProfile()->currentteamid().empty();
}

// Reads the stored team, whereas SignedInPlayerHasTeam reads the profile. The two can disagree
// until UpdatePlayerTeam has caught up with a changed team id.
QString StateManager::GetPlayerTeamName() const {
    return _userTeam ? ToQt(_userTeam->name()) : QString();
}

QString StateManager::GetPlayerTeamID() const {
    return _userTeam ? ToQt(_userTeam->teamid()) : QString();
}

// Null clears the profile and the published ids together; ListTopTeams and ListTopPlayers then ask
// the server for the ids. The ids are read from the member because the parameter has been moved
// from.
void StateManager::SetUserProfile(ProfilePtr profile) {
    _userProfile = std::move(profile);
    std::optional<PlayerIds> ids;
    if (_userProfile)
        ids = PlayerIds{ToQt(_userProfile->userid()), ToQt(_userProfile->currentteamid())};
    _internals->playerIds.Set(std::move(ids));
}

// With fetch 4 under way, newestProfileFetch becomes 5: reply 4 is dropped because 4 < 5, while
// the next fetch gets number 5 and is accepted.
void StateManager::SetUserProfileFromReply(ProfilePtr profile) {
    // A fetch asked before this reply came may still answer with the profile as it was: its reply is dropped.
    _internals->newestProfileFetch = _internals->profileFetches + 1;
    SetUserProfile(std::move(profile));
}

// Null means that the player has no team. The copy in _internals serves the blocking cup getters,
// which do not touch _userTeam.
void StateManager::SetUserTeam(TeamPtr team) {
    _userTeam = std::move(team);
    _internals->team.Set(_userTeam);
    GetStadiumInfo().ClearCache();
}

// Changes the cached profile without telling the server, so the next stored profile replaces the
// result. The sum is taken in 64 bits: 2147483647 + 1 reaches Saturate as 2147483648 instead of
// overflowing an int.
void StateManager::ModifyLocalEnergy(int energyDiff) {
    if (_userProfile)
        _userProfile->set_energy(Saturate(qint64{_userProfile->energy()} + energyDiff));
}

// Experience is kept as decimal text and added with GMP, so it may outgrow 64 bits: "999" plus 1
// is stored as "1000". Text that cannot be parsed counts as 0.
void StateManager::ModifyLocalXp(const mpz_class& xpDiff) {
    if (!_userProfile)
        return;
    const mpz_class sum = UI::Numbers::ParseBig(_userProfile->currentexp()).value_or(0) + xpDiff;
    _userProfile->set_currentexp(sum.get_str());
}

// Takes the new value itself, not a difference as ModifyLocalEnergy does. The setters for gloves
// and gems work the same way.
void StateManager::ModifyLocalLevel(int level) {
    if (_userProfile)
        _userProfile->set_level(level);
}

void StateManager::ModifyLocalGloves(int gloves) {
    if (_userProfile)
        _userProfile->set_gloves(gloves);
}

void StateManager::ModifyLocalGems(int gems) {
    if (_userProfile)
        _userProfile->set_hardcurrency(gems);
}

Engine::Task<> StateManager::FetchUser() {
    return UpdatePlayerProfile(nullptr);
}

// UpdatePlayerProfile also ends normally when the fetch was skipped, failed or overtaken, so
// onComplete must not take a fresh profile for granted.
void StateManager::FetchUserAsync(Action onComplete) {
    FrameTaskRunner::RunTask(FetchUser(), {}, std::move(onComplete), FrameTaskRunner::LogError("FetchUserAsync"));
}

void StateManager::UpdatePlayerProfileAsync(ProfilePtr profile, Action onComplete) {
    FrameTaskRunner::RunTask(UpdatePlayerProfile(std::move(profile)), {}, std::move(onComplete),
                             FrameTaskRunner::LogError("UpdatePlayerProfileAsync"));
}

// Stores the given profile, or fetches one when it is null. A given profile passes by the cooldown
// and the fetch numbers, and like a fetched one it ends recovery mode.
Engine::Task<> StateManager::UpdatePlayerProfile(ProfilePtr profile) {
    const bool given = profile != nullptr;
    if (!given) {
        if (IsCoolingDown())
            co_return;
        // The number is taken before the request goes out, so numbers follow the order of asking.
        // If fetch 8 answers before fetch 7, newestProfileFetch is 8 and reply 7 is dropped.
        const quint64 fetch = ++_internals->profileFetches;
        Log::Info("Profile fetch {0}", fetch);
        const Engine::Task<GetMyProfileResponse> fetching = _client->GetMyProfile();
        try {
            GetMyProfileResponse reply = co_await fetching;
            profile = std::make_shared<GetMyProfileResponse>(std::move(reply));
        } catch (const std::exception& failure) {
            // A fetch that a newer profile has overtaken fails no refresh.
            if (fetch >= _internals->newestProfileFetch)
                RecoverFromFailedRefresh(failure);
            co_return;
        }
        // Replies can come back in another order than their requests went out.
        if (fetch < _internals->newestProfileFetch) {
            Log::Info("Profile fetch {0} is older than fetch {1}: its reply is dropped", fetch,
                      _internals->newestProfileFetch);
            co_return;
        }
        _internals->newestProfileFetch = fetch;
        Platform::Crashes().SetCustomKey("userId", ToQt(profile->userid()));
    }
    Log::Info("{0}", Proto::ToJson(*profile));
    // A given profile has no fetch number, so it must outrank the fetches still under way; a
    // fetched one has recorded its own number above.
    if (given)
        SetUserProfileFromReply(std::move(profile));
    else
        SetUserProfile(std::move(profile));
    // After this, the next failure starts with a cooldown again instead of leading straight to the
    // entry scene.
    _internals->recoveryModeALARM = false;
}

// Turns false when the time is up although recovery mode stays on. After a failure at second 100,
// fetches are skipped until 102.5; the next one goes out and decides between recovery and the
// entry scene.
bool StateManager::IsCoolingDown() const {
    return _internals->recoveryModeALARM && Engine::GameClock::Time() < _internals->serverProfileFetchCooldown;
}

// The first failure keeps the old profile and starts the cooldown. The second one gives up, even
// within the cooldown if its fetch was already under way when the first failed.
void StateManager::RecoverFromFailedRefresh(const std::exception& failure) {
    if (_internals->recoveryModeALARM) {
        SetUserProfile(nullptr);
        Log::Error("Verify user failed: {0}", failure.what());
        return UI::SceneLoader::Instance().LoadEntryScene();
    }
    Log::Error("This should be very rare - verify user failed: Starting recovery mode! Exception: {0}", failure.what());
    _internals->recoveryModeALARM = true;
    _internals->serverProfileFetchCooldown = Engine::GameClock::Time() + kRecoveryCooldownSeconds;
}

// Ignores the cooldown and leaves recovery mode as it is. If the call throws, the stored profile
// and newestProfileFetch stay unchanged.
void StateManager::ForceUpdatePlayerProfileBlocking() {
    const quint64 fetch = ++_internals->profileFetches;
    SetUserProfile(std::make_shared<GetMyProfileResponse>(_client->GetMyProfileBlocking()));
    _internals->newestProfileFetch = fetch;
}

void StateManager::UpdatePlayerTeamAsync(Action onComplete) {
    FrameTaskRunner::RunTask(UpdatePlayerTeam(), {}, std::move(onComplete),
                             FrameTaskRunner::LogError("UpdatePlayerTeamAsync"));
}

// Without a profile there is no team id to ask for, so this call fetches the profile and leaves
// the team to a later call. If the team request throws, the old team stays and OnTeamUpdated is
// not raised.
Engine::Task<> StateManager::UpdatePlayerTeam() {
    if (!_userProfile) {
        const Engine::Task<> refresh = FetchUser();
        co_await refresh;
        co_return;
    }
    TeamPtr team;
    // The id is copied because the profile may be replaced during the wait, and the reply is
    // checked against the id it was asked for. An empty id leaves the team null, which clears the
    // stored one.
    if (const std::string teamId = _userProfile->currentteamid(); !teamId.empty()) {
        const Engine::Task<GetTeamResponse> fetching = _client->GetTeam(ToQt(teamId));
        GetTeamResponse reply = co_await fetching;
        // The player has left that team while the call was under way.
        if (_userProfile && _userProfile->currentteamid() != teamId)
            co_return;
        team = std::make_shared<const GetTeamResponse>(std::move(reply));
    }
    SetUserTeam(std::move(team));
    OnTeamUpdated.Raise();
}

// Unlike UpdatePlayerTeam, it does not raise OnTeamUpdated, and it leaves the stored team alone
// when the profile names none.
void StateManager::UpdatePlayerTeamBlocking() {
    if (_userProfile && !_userProfile->currentteamid().empty())
        SetUserTeam(
            std::make_shared<const GetTeamResponse>(_client->GetTeamBlocking(ToQt(_userProfile->currentteamid()))));
}

// Waits before the first refresh. The team update does not wait for the profile fetch started just
// before it, so a new team id may take effect one round later.
Engine::Routine StateManager::ProfileCheck() {
    while (true) {
        co_await Engine::Seconds(kProfileCheckSeconds);
        FetchUserAsync();
        UpdatePlayerTeamAsync();
    }
}

Engine::Routine StateManager::RewardsCheck() {
    const auto display = [this](const Proto::Reward::ListRewardResponse& reply) {
        for (const Proto::Reward::GameReward& reward : reply.rewards())
            Log::Info("{0}\t{1}", Proto::NameInCode(reward.type()), reward.rewardid());
        GetRewardsManager()->DisplayRewards(reply.rewards());
    };
    while (true) {
        if (!_userTeam || !_userProfile) {
            co_await Engine::Seconds(kCacheCheckSeconds);
            continue;
        }
        const auto* popups = Engine::TryFindOfType<UI::Popup::PopupManager>();
        // With a popup open, or no PopupManager in the scene, this round asks for nothing and the
        // next try comes after the usual wait.
        if (popups && !popups->HasOpenPopups()) {
            Log::Info("=====CHECKING REWARDS=====");
            FrameTaskRunner::RunTask(_client->ListReward(), {}, display, FrameTaskRunner::LogError("RewardsCheck"));
        }
        co_await Engine::Seconds(kRewardsCheckSeconds);
    }
}

} // namespace Network
