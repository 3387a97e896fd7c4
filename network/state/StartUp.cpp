/*
 * Builds the client's services when the StateManager is created, signs the player in and runs the
 * loading behind the entry scene. Sign-in and loading run side by side and meet in
 * _isUserSignedIn, which SignIn sets and WaitForSignIn polls. Loading then fetches the settings,
 * the profile and the team, while the game scene is prepared in the background and held back until
 * they are there. A failure on the way ends in RestartLoading, which loads the entry scene again
 * and leaves a flag that makes the next attempt wait first.
 */
#include "config/GameConfig.h"
#include "config/Product.h"
#include "engine/Runtime.h"
#include "engine/time/Random.h"
#include "engine/widgets/Label.h"
#include "network/MainThreadQueue.h"
#include "network/MyIAPManager.h"
#include "network/Persistent.h"
#include "network/PushNotifications.h"
#include "network/StoredKeys.h"
#include "network/state/StateInternals.h"
#include "platform/account/GameServicesAccount.h"
#include "platform/ads/RewardedVideoService.h"
#include "platform/device/Cultures.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/telemetry/AnalyticsService.h"
#include "platform/telemetry/AttributionService.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/format/SpritesInText.h"
#include "ui/localization/format/Times.h"
#include "ui/match/spin/BetControls.h"
#include "ui/meta/stadium/StadiumFacilityTypeDatabase.h"
#include "ui/meta/stadium/StadiumInfo.h"
#include "ui/shell/analytics/AnalyticsUtil.h"
#include "ui/shell/loading/ProgressBar.h"
#include "ui/shell/loading/SceneLoader.h"
#include "ui/shell/screens/SubScreen.h"
#include "ui/shell/widgets/SoundsToggle.h"

namespace Network {
namespace {

namespace Log = Engine::Log;
using Platform::Prefs;

constexpr double kRetrySeconds = 3;
constexpr double kForcedSignInSeconds = 1.5;
// Compared with ">", so attempts 0 to 3 each wait kRetrySeconds, about 12 seconds in all, before
// WaitForSignIn signs in as a guest itself.
constexpr int kMaxSignInWaits = 3;
constexpr int kReadyProgress = 95;
constexpr int kFullProgress = 100;

void ShowProgress(int percent) {
    if (auto* bar = Engine::TryFindOfType<UI::ProgressBar>())
        bar->SetProgress(percent);
}

/// Only the entry scene's loading screen has these labels: a loading that outlives it, when a key or a failure has
/// changed the scene meanwhile, has nowhere to say anything.
void ShowOnLoadingScreen(const QString& label, const QString& text) {
    if (auto* shown = Engine::TryFind<Engine::Label>(Engine::FindByName("LoadingScreen"), label))
        shown->SetText(text);
}

void ShowNoConnection() {
    ShowOnLoadingScreen("Notice", UI::Term("misc.loading.noConnection"));
}

} // namespace

// The StateManager is still being constructed at this point: its members declared after _internals
// don't exist yet, so StadiumInfo's constructor can't rely on them.
StateManager::Internals::Internals(StateManager& sm)
    : stadiumFacilityDatabase(std::make_unique<UI::Meta::StadiumFacilityTypeDatabase>()),
      stadiumInfo(std::make_unique<UI::Meta::StadiumInfo>(sm)) {}

// Defined here, where StadiumFacilityTypeDatabase and StadiumInfo are complete types, as
// unique_ptr needs in order to delete them.
StateManager::Internals::~Internals() = default;

StateManager::StateManager(QObject* parent) : Component(parent), _internals(std::make_unique<Internals>(*this)) {}

StateManager::~StateManager() {
    // They hold pointers into the members.
    StopAllRoutines();
    // A duplicate that Created turned away is destroyed too, and must not clear the pointer to the
    // real instance.
    if (s_instance == this)
        s_instance = nullptr;
}

// Throws before Created has run and again after the destructor, so code that may run at those
// times has to expect the exception.
StateManager& StateManager::Instance() {
    if (!s_instance)
        throw Engine::MissingObject("There is no StateManager.");
    return *s_instance;
}

void StateManager::Created() {
    // A duplicate stops here with no client, no streams and no subscriptions.
    if (!BecomeTheOne(s_instance, this))
        return;
    bypassRewardCheck = 0;
    isDeveloperBuild = Config::Product::IsDeveloperBuild();
    DevModeEnabled = Prefs().GetInt(StoredKeys::kDevModeEnabled) != 0;
    Log::Info("Developer build is {0}", isDeveloperBuild ? "True" : "False");
    UI::SceneLoader::Instance().Setup(Config::GameConfig::Edition());

    _client = std::make_unique<ServerClient>(isDeveloperBuild, GameConfigSettings());
    CreateStreams();
    // Has to follow the creation of _client, because the sign-in ends in SignIn, which calls it.
    GameServicesSignIn();

    Engine::Scenes::OnSceneLoaded.Subscribe(this, &StateManager::OnSceneLoaded);
    UI::SubScreen::OnSubScreenShow.Subscribe(this, &StateManager::OnSubScreenShow);
    UI::Match::BetControls::OnShowGifts.Subscribe(this, &StateManager::RenderGifts);
    MyIAPManager::OnPurchaseComplete.Subscribe(this, &StateManager::ConfirmIAPPurchase);
    Engine::Runtime::OnShutdown.Subscribe(this, [this] {
        // The streams are cleaned up while the client is still open.
        CleanStreams();
        _client->Close();
    });

    StartAnalytics();
    IAPManager = std::make_unique<MyIAPManager>(GameConfigSettings());
    StartLocalization();
    UI::SpritesInText::Init(GameConfigSettings());
    // A missing or unreadable time counts as the earliest one.
    teamJoinTime = UI::Times::Parse(Prefs().GetString(StoredKeys::kJoinTeamTime)).value_or(EarliestTime());
}

void StateManager::StartAnalytics() {
    UI::AnalyticsUtil::SetReady(false);
    // Queued as a job for the main thread instead of running in the callback that reports the
    // status. If the dependencies are not available, analytics stays marked as not ready and the
    // push notifications are not initialized here.
    const Action onReady = Engine::Bind(this, [this] {
        Log::Info("The analytics service is ready");
        UI::AnalyticsUtil::SetReady(true);
        Find<PushNotifications>()->Initialize();
    });
    Platform::Analytics().CheckDependencies([onReady](Platform::DependencyStatus status) {
        if (status == Platform::DependencyStatus::Available)
            MainThreadQueue::AddJob(onReady);
        else
            Log::Error("Could not resolve the analytics service's dependencies: {0}", Platform::NameOf(status));
    });
}

void StateManager::StartLocalization() {
    const QString stored = Prefs().GetString(StoredKeys::kLanguage);
    GetLocalizationManager()->GetAllLanguagePacks(GameConfigSettings());
    // This choice is provisional: once the profile has been loaded, AdoptProfileLanguage lets the
    // profile's language win.
    GetLocalizationManager()->SetLanguage(stored.isEmpty() ? Platform::Cultures::SystemLanguageName() : stored);
}

void StateManager::GameServicesSignIn() {
    Log::Info("Starting the game-services sign-in");
    // Both outcomes lead to SignIn. Failing here merely means that no social id is passed on,
    // which makes it a guest login.
    Platform::GameServices().Authenticate(Engine::Bind(this, [this](Platform::SignInStatus status, const QString& id) {
        if (status == Platform::SignInStatus::Success) {
            Log::Info("Signed in to the game services as {0}", id);
            SignIn(GetJwToken(), id);
        } else {
            Log::Error("Fallback to guest login, due to error: {0}", Platform::NameOf(status));
            SignIn(GetJwToken(), std::nullopt);
        }
    }));
}

void StateManager::SignIn(const QString& oldToken, const std::optional<QString>& socialId) {
    try {
        const QString token =
            _client->GuestLogin(oldToken, GameConfigSettings().protoGameType, socialId.value_or(QString()));
        // Reached when GuestLogin hasn't thrown, so a failed attempt leaves the stored token
        // alone. The token is stored before the flag is set, since the loading goes on once it
        // sees the flag and PrepareAdService reads the token back from the store.
        Platform::Credentials().Write(StoredKeys::kAuthToken, token);
        _isUserSignedIn = true;
        _internals->signInAttempts = 0;
        isGuestLogin = !socialId;
        OnLoginSuccessful.Raise();
        Platform::Attribution().SendStandardEvent(Platform::StandardEvent::Login);
    } catch (const std::exception& failure) {
        Log::Info("Sign-in failed: {0}", failure.what());
        OnLoginFailed.Raise();
    }
}

// Moves a token that still lies in the preferences over to the credential store, then returns it.
// If both hold one, the credential store's wins and the other is deleted. Once the key is gone
// from the preferences, later calls return after the first read.
QString StateManager::GetJwToken() {
    QString token = Platform::Credentials().Read(StoredKeys::kAuthToken);
    if (!Prefs().HasKey(StoredKeys::kAuthToken))
        return token;
    if (token.isEmpty()) {
        token = Prefs().GetString(StoredKeys::kAuthToken);
        // Written before the old entry is deleted, so that an interruption between the two doesn't
        // lose the token.
        Platform::Credentials().Write(StoredKeys::kAuthToken, token);
    }
    Prefs().DeleteKey(StoredKeys::kAuthToken);
    return token;
}

// Runs the handler at once if the player is signed in and both settings and profile are there.
// Otherwise it is kept until ProcessUser raises the event.
void StateManager::OnGameReady(const QObject* owner, Action handler) {
    if (_isUserSignedIn && _gameSettings && _userProfile)
        handler();
    else
        _internals->onGameReady.Subscribe(owner, std::move(handler));
}

Engine::Routine StateManager::InitiateLoading() {
    ShowOnLoadingScreen("Version", 'v' + Config::Product::Version() + ' ' + GameConfigSettings().VersionType);
    ShowProgress(0);
    // Without a wait, a server that keeps failing would be asked again in every frame.
    if (std::exchange(_internals->lastLoadingFailed, false)) {
        ShowNoConnection();
        co_await Engine::Seconds(kRetrySeconds);
    }
    if (!_isUserSignedIn)
        co_await WaitForSignIn();
    ShowOnLoadingScreen("Notice", {});

    // No message or retry is needed here, because FetchSettings has already called RestartLoading.
    if (!FetchSettings())
        co_return;
    InitStreams();
    UI::SoundsToggle::LoadSoundSetting(*GetAudioManager());
    try {
        co_await ProcessUser();
    } catch (const std::exception& failure) {
        RestartLoading(failure);
    }
}

Engine::Routine StateManager::WaitForSignIn() {
    while (!_client->HasChannel()) {
        ShowNoConnection();
        co_await Engine::Seconds(kRetrySeconds);
        // A sign-in tried without a channel can't have succeeded, so a new one starts as soon as
        // the connection stands.
        if (_client->Connect())
            GameServicesSignIn();
    }
    while (!_isUserSignedIn) {
        // A successful SignIn resets the counter, a failed one doesn't. Once past the limit, the
        // guest login is therefore repeated every 1.5 seconds, plus the time the call takes, until
        // one succeeds.
        if (_internals->signInAttempts > kMaxSignInWaits) {
            ShowNoConnection();
            SignIn(GetJwToken(), std::nullopt);
            co_await Engine::Seconds(kForcedSignInSeconds);
            Log::Error("Too many sign in attempts, forcing basic sign in");
        } else {
            co_await Engine::Seconds(kRetrySeconds);
            ++_internals->signInAttempts;
        }
    }
}

// Settings are fetched once and then kept, so the registration scene's call normally costs no
// request. False means that a restart of the loading is already under way, and the caller should
// just return.
bool StateManager::FetchSettings() {
    if (_gameSettings)
        return true;
    try {
        _gameSettings = std::make_shared<const Proto::Settings::GameSettings>(_client->FetchSettings());
    } catch (const std::exception& failure) {
        RestartLoading(failure);
        return false;
    }
    // Filled in before the event, so that listeners to OnSettingsFetched can already use the
    // country database.
    _internals->countryDatabase.GameSettingsInstance = _gameSettings;
    Engine::Guard([] { OnSettingsFetched.Raise(); });
    Log::Info("Loaded game settings");
    Log::Info("Minimal build version: {0}", _gameSettings->general().minimalbuildversion());
    return true;
}

void StateManager::RestartLoading(const std::exception& failure) {
    Log::Info("This is bad, kill the game or something");
    Log::Info("{0}", failure.what());
    // The entry scene is requested here as well as in RestartGame, because RestartGame does no
    // more than show a message while its wait lasts. The loading is thus tried again either way,
    // and this flag keeps the attempts at least three seconds apart.
    _internals->lastLoadingFailed = true;
    UI::SceneLoader::Instance().LoadEntryScene();
    RestartGame();
}

Engine::Routine StateManager::ProcessUser() {
    ShowProgress(Engine::Random::Range(1, 5));
    // The steps below block, so the bar gets a frame to be drawn after each change. Apart from the
    // final stretch its values are picked at random and measure nothing.
    co_await Engine::NextFrame();

    const std::shared_ptr<Engine::SceneLoad> load = UI::SceneLoader::Instance().LoadGameSceneAsync();
    // Holds the game scene back until the profile and the team are there, because
    // OnGameSceneLoaded uses the profile straight away.
    load->AllowActivation(false);
    ShowProgress(Engine::Random::Range(10, 30));
    co_await Engine::NextFrame();

    // A failure in either call is caught in InitiateLoading, which starts the loading again.
    ForceUpdatePlayerProfileBlocking();
    UpdatePlayerTeamBlocking();
    ShowProgress(Engine::Random::Range(55, 80));
    co_await Engine::NextFrame();

    PrepareAdService();
    // The handlers are taken out before they are called, so each is called once, even if the
    // loading runs again later.
    Engine::Guard([this] { std::exchange(_internals->onGameReady, {}).Raise(); });
    ShowProgress(kReadyProgress);
    co_await Engine::NextFrame();

    if (!GetUserProfile()->ftuefinished()) {
        // Registration loads the game scene afresh; what has been made of it so far would only be held.
        load->Abandon();
        Log::Info("FTUE");
        ClearOnboardingMarks();
        Engine::Guard([] { TriggerFtue.Raise(); });
        co_return;
    }
    Log::Info("This user has finished FTUE, skipping");
    AdoptProfileLanguage();

    while (!load->IsDone() && !load->IsAbandoned()) {
        // The scene's progress fills the last five points: 0.5 gives 95 + 2 = 97, and 1 gives 100.
        // Activation is allowed from kPrepared on, and an abandoned load ends the loop as well.
        ShowProgress(kReadyProgress + static_cast<int>((kFullProgress - kReadyProgress) * load->Progress()));
        load->AllowActivation(load->Progress() >= Engine::SceneLoad::kPrepared);
        co_await Engine::NextFrame();
    }
}

void StateManager::PrepareAdService() {
    // Needs the loaded profile and the token stored by SignIn, so it can't move ahead of either.
    // The id and the parameters are set before the service is initialized and asked for a video.
    const QString userId = Engine::ToQt(GetUserProfile()->userid());
    Log::Info("Setting the ad service's user id to {0}", userId);
    Platform::Ads().SetUserId(userId);
    Platform::Ads().SetServerParameters({{"jwtToken", GetJwToken()}});
    Platform::Ads().Initialize(GameConfigSettings().AdAppKeyProdAndroid);
    Platform::Ads().LoadVideo();
}

void StateManager::AdoptProfileLanguage() {
    const QString stored = Prefs().GetString(StoredKeys::kLanguage);
    const QString inProfile = Engine::ToQt(GetUserProfile()->language());
    // SavePlayerLanguage writes both places, so they differ when a save failed, when the language
    // was changed on another device, or when nothing is stored yet. The profile wins: with
    // "German" stored and "French" in the profile, French is stored and shown.
    if (stored == inProfile)
        return;
    Log::Error("Error: Language saved in prefs {0} does not match language saved in profile {1}", stored, inProfile);
    Prefs().SetString(StoredKeys::kLanguage, inProfile);
    GetLocalizationManager()->SetLanguage(inProfile);
    GetLocalizationManager()->RenderCurrentlySetLanguage();
}

} // namespace Network
