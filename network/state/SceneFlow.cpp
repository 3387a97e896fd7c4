/*
 * Decides what happens when a scene has loaded, a page is shown or the app resumes. The entry
 * scene starts the loading routine, while the registration and game scenes send the player on to
 * each other depending on whether the profile has a name. Showing a page and resuming both pass
 * through CheckAppActivity first, which restarts the client after too long a pause; a false result
 * means that the caller must stop. Restarts go through RestartBackOff, so that failures in a row
 * don't reload the game without end. Once the game scene is up, a worker also compares the
 * device's clock with a time server.
 */
#include "app/GameRestartException.h"
#include "app/audio/AudioManager.h"
#include "config/Deployment.h"
#include "engine/async/Worker.h"
#include "engine/time/WallClock.h"
#include "network/StoredKeys.h"
#include "network/state/LiveStream.h"
#include "network/state/RestartBackOff.h"
#include "network/state/StateInternals.h"
#include "platform/net/TcpClient.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/telemetry/AttributionService.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/format/Numbers.h"
#include "ui/meta/league/days/DayStepSwitcher.h"
#include "ui/shell/analytics/AnalyticsUtil.h"
#include "ui/shell/loading/SceneExtensions.h"
#include "ui/shell/popups/PopupManager.h"
#include "ui/shell/screens/SubScreen.h"

namespace Network {
namespace {

namespace Log = Engine::Log;
using Platform::Prefs;

constexpr double kMaxIdleSeconds = 300;
constexpr double kMaxClockSkewSeconds = 5;

void ShowInfoBox(const QString& text) {
    if (auto* popups = Engine::TryFindOfType<UI::Popup::PopupManager>())
        popups->CreateInfoBox(text);
}

void ResetLiveBonusMarkDaily() {
    // The mark is the day of the year, a comma and whatever was added behind it. On day 61 a mark
    // beginning with "60," is replaced by "61,", which drops the rest, while one beginning with
    // "61," stays. An empty or unreadable mark gives no day, which differs from any number, and so
    // is replaced too.
    const int today = Engine::WallClock::Now().toLocalTime().date().dayOfYear();
    const QString mark = Prefs().GetString(StoredKeys::kLiveBonusClaimed);
    const std::optional<int> markedDay = UI::Numbers::ParseInt(mark.section(',', 0, 0));
    if (!mark.isEmpty() && !markedDay)
        Log::Error("Player prefs with key: LiveBonusClaimed are corrupted and will be erased...");
    if (markedDay != today)
        Prefs().SetString(StoredKeys::kLiveBonusClaimed, QString::number(today) + ',');
}

QString WithUpToTwoDecimals(double value) {
    // Trailing zeros are dropped by counting in hundredths: 12.5 becomes 1250, loses one zero and
    // keeps one decimal; 7 becomes 700 and keeps none; 6.25 becomes 625 and keeps both.
    int decimals = 2;
    for (long long digits = std::llround(value * 100); decimals > 0 && digits % 10 == 0; digits /= 10)
        --decimals;
    return UI::Numbers::Fixed(value, decimals);
}

/// Blocks. A daytime reply reads "\n60370 24-03-01 12:00:00 …", in UTC.
QDateTime ReadDaytime(const Config::Deployment::Endpoint& server) {
    // The line break, the five-digit day number and the space take up indices 0 to 6, so the date
    // starts at 7. "24-03-01 12:00:00" is 17 characters long. A short or empty reply leaves an
    // invalid date or time and ends in the exception below.
    constexpr qsizetype kStart = 7;
    constexpr qsizetype kLength = 17;
    const QString text = QString::fromLatin1(Platform::Tcp().ReadAll(server.host, server.port).mid(kStart, kLength));
    const QDate date = QDate::fromString("20" + text.section(' ', 0, 0), "yyyy-MM-dd");
    const QTime time = QTime::fromString(text.section(' ', 1), "HH:mm:ss");
    if (!date.isValid() || !time.isValid())
        throw std::runtime_error("The time server's reply holds no time.");
    return {date, time, Qt::UTC};
}

} // namespace

void ClearOnboardingMarks() {
    // The marks are set to empty text, not deleted, so their keys still exist afterwards.
    for (const QString& mark : {StoredKeys::kStep1Match, StoredKeys::kStep2Inning, StoredKeys::kStep3Spin})
        Prefs().SetString(mark, {});
}

void StateManager::OnSceneLoaded(const Engine::Scene& scene) {
    if (!_internals->currentSubScreen)
        _internals->currentSubScreenName.clear();
    _internals->chatMessages.reset();

    if (UI::SceneExtensions::IsEntryScene(scene)) {
        // The loading screen may have something to say, so its language comes first.
        GetLocalizationManager()->RenderCurrentlySetLanguage();
        // Leaves early because the language has been rendered above; the other scenes get theirs
        // at the end.
        return RestartRoutine(_internals->loading, InitiateLoading());
    }
    if (UI::SceneExtensions::IsRegistrationScene(scene)) {
        // On failure FetchSettings has already sent the flow back to the entry scene, so nothing
        // more may be done for this one.
        if (!FetchSettings())
            return;
        // Blocks, because the name tested next has to be the server's current one.
        ForceUpdatePlayerProfileBlocking();
        if (!_userProfile->username().empty()) {
            Log::Info("User already has a name");
            UI::SceneLoader::Instance().LoadGameScene();
        }
    } else if (UI::SceneExtensions::IsGameScene(scene)) {
        // False means that the registration scene is about to replace this one.
        if (!OnGameSceneLoaded())
            return;
    } else {
        Log::Error("Unknown scene loaded");
    }
    GetLocalizationManager()->RenderCurrentlySetLanguage();
}

bool StateManager::OnGameSceneLoaded() {
    // The time spent on loading, the tutorial and the registration is no inactivity.
    SetPlayerActivity();
    GetAudioManager()->PlayMusic();
    UI::AnalyticsUtil::CheckConsent();
    FetchUserAsync();
    UpdatePlayerTeamAsync();

    const ProfilePtr profile = GetUserProfile();
    // The registration scene tests the same field the other way round, so a player with a name is
    // sent here and one without is sent there, and the two don't pass a player back and forth.
    if (profile->username().empty()) {
        Log::Info("User does not have a name");
        ClearOnboardingMarks();
        UI::SceneLoader::Instance().LoadRegistrationScene();
        return false;
    }
    if (!profile->ftuefinished()) {
        Log::Info("This user didn't complete FTUE");
        Platform::Attribution().SendStandardEvent(Platform::StandardEvent::RegistrationComplete);
        UI::SceneLoader::Instance().LoadEntryScene();
    }
    RestartRoutine(_internals->profileCheck, ProfileCheck());
    RestartRoutine(_internals->rewardsCheck, RewardsCheck());
    ResetLiveBonusMarkDaily();
    StartRoutine(CheckTimeSync());
    return true;
}

Engine::Routine StateManager::CheckTimeSync() {
    // Measured on the worker, so that a long frame does not count as a wrong clock.
    const Engine::Task<double> measuring = Engine::RunWorker([server = Config::Deployment::TimeServer()] {
        // The clock is read after the reply has come in, and the reply holds whole seconds. Travel
        // time and the cut-off fraction thus make a correct clock look slightly fast, which
        // kMaxClockSkewSeconds has to leave room for. A positive result means that the device is
        // ahead.
        const QDateTime serverTime = ReadDaytime(server);
        return std::chrono::duration<double>(Engine::WallClock::Now() - serverTime).count();
    });
    double skew = 0;
    try {
        // An exception from the worker surfaces here. It is logged and no popup appears, since an
        // unreachable time server says nothing about the device's clock.
        skew = co_await measuring;
    } catch (const std::exception& failure) {
        Log::Error("{0} Unable to check for device clock sync!", failure.what());
        co_return;
    }
    Log::Info("Time synchronization check was successful: {0}", skew);
    // Looked up after the wait, because the scene, and its popup manager with it, may have changed
    // meanwhile.
    auto* popups = Engine::TryFindOfType<UI::Popup::PopupManager>();
    if (std::abs(skew) > kMaxClockSkewSeconds && popups)
        popups->CreateErrorPopup(UI::Term("misc.popups.error.timeSync", WithUpToTwoDecimals(skew)));
}

void StateManager::SetPlayerActivity() {
    _internals->timeRunning = Engine::GameClock::Time();
}

bool StateManager::CheckAppActivity() {
    // Only the marks count: pages shown, resumes, spins and the shop's video. Touches within one page do not, so five
    // minutes spent on one page restart the client at the next page.
    const double idle = Engine::GameClock::Time() - _internals->timeRunning;
    // Marked before the test, so the pause is counted once. If RestartGame refuses because the
    // last restart was too recent, this page is skipped, but the next one within 300 seconds is
    // handled normally.
    SetPlayerActivity();
    if (idle > kMaxIdleSeconds) {
        RestartGame();
        return false;
    }
    Log::Info("{0:.2f} seconds since last screen switch", idle);
    return true;
}

void StateManager::RestartGame() {
    if (!RestartBackOff::ShouldRestart())
        return ShowInfoBox("The game was restarted recently. Please wait...");

    // Never thrown; it just carries the values for the log. They are read before the two calls
    // below change them, and so describe the previous restart.
    const Error::GameRestartException restart("Restarting game", RestartBackOff::LastRestartTime(),
                                              RestartBackOff::RestartCount());
    Log::Info("{0} (last restart at {1}, count {2})", restart.what(), restart.LastRestartTime(),
              restart.RestartCount());
    ShowInfoBox("Restarting game due to an unforeseen error. Please wait...");
    // After the first restart the count is 1, so the next one needs more than 15 << 1 = 30
    // seconds. The wait grows to 480 seconds at count 5, then the count returns to 0 and the wait
    // to 15.
    RestartBackOff::SaveRestartTime();
    RestartBackOff::IncrementRestartCount();
    UI::SceneLoader::Instance().LoadEntryScene();
}

void StateManager::UnpauseApp() {
    if (!CheckAppActivity())
        return;
    _internals->chatStream->Init();
    _internals->matchStream->Init();
    _internals->spinStream->Init();
    FetchUserAsync([this] {
        // Read inside the callback, so what gets rendered is the page shown when the data has
        // arrived, not the one shown on resuming.
        const QString shown = CurrentSubScreen() ? CurrentSubScreen()->Name() : QString();
        if (shown == "InningSubScreen")
            RenderInning(false);
        if (shown == "InningSubScreen" || shown == "MatchSubScreen")
            RenderMatch();
    });
}

UI::SubScreen* StateManager::CurrentSubScreen() const {
    return _internals->currentSubScreen;
}

void StateManager::SetCurrentSubScreen(UI::SubScreen* subScreen) {
    _internals->currentSubScreen = subScreen;
}

void StateManager::OnSubScreenShow(UI::SubScreen* subScreen) {
    const QString name = subScreen->Name();
    Log::Info("SubScreen shown: {0} at {1:.2f}", name, Engine::GameClock::Time());
    if (!CheckAppActivity())
        return;
    // Recorded after the activity check, so a page that leads to a restart doesn't become the
    // current one. A name missing from the chain below is recorded as well, but renders nothing.
    _internals->currentSubScreen = subScreen;
    _internals->currentSubScreenName = name;

    const auto& renderedFromSubScreen = UI::Meta::DayStepSwitcher::RenderedFromSubScreen;
    if (name == "ChatSubScreen") {
        FetchChatMessages();
    } else if (name == "TableSubScreen") {
        RenderLeagueTable();
    } else if (name == "InningSubScreen") {
        RenderInning(false);
        CheckGifts();
    } else if (name == "MatchSubScreen") {
        RenderMatch();
    } else if (name == "MatchesSubScreen") {
        RenderMatches();
    } else if (name == "LeagueMatchesSubScreen") {
        // The match type is announced before the rendering, so that listeners know it by the time
        // the matches are drawn.
        renderedFromSubScreen.Raise(Proto::Match::LEAGUE);
        RenderLeagueMatches(0);
    } else if (name == "WorldCupMatchesSubScreen") {
        renderedFromSubScreen.Raise(Proto::Match::WORLD_CUP);
        RenderWorldCupMatches(GetNextWCMatch().seasonDay);
    } else if (name == "LeagueCupMatchesSubScreen") {
        renderedFromSubScreen.Raise(Proto::Match::LEAGUE_CUP);
        RenderLeagueCupMatches(GetNextLCMatch().seasonDay);
    } else if (name == "SuperCupMatchesSubScreen") {
        RenderSuperCupMatches(true);
    } else if (name == "TeamSubScreen") {
        RenderOwnTeam();
    } else if (name == "SelectTeamSubScreen") {
        FetchTransferTeams();
    } else if (name == "ProfileSubScreen") {
        RenderPlayerProfile();
    }
}

} // namespace Network
