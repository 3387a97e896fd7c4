/*
 * Builds, restarts and ends the client of a test, while the server is created once, on first use,
 * and outlives those restarts. Prepare copies the server's environment into the process,
 * constructs the application and attaches its runtime. Launch, StartGame and StartAsNewPlayer
 * build on that and run frames until a scene or an event is reached. Every frame starts with
 * BeforeFrame, which ticks the server, so client and server advance in step.
 */
#include "tests/support/GameTest.h"

#include "app/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/time/WallClock.h"
#include "network/StoredKeys.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/meta/referrals/ReferralsScreen.h"
#include "ui/meta/shop/ShopController.h"

namespace Testing {
namespace {

/// Enough for the longest chain of calls that the game scene starts with.
constexpr int kSettlingFrames = 12;

/// Warnings that a sound run logs too.
constexpr std::array kRoutineWarnings{
    "Rendering tasks!",
    "adding product ",
    "SHOP: Rendering pack: ",
    "Info box text height: ",
    "CurrentViewedMatch is null or empty.",
    "My team is home",
    "Fetching league matches to get match time",
};

/// The tile of a live match logs its mark as a warning, in the player's language.
constexpr std::array kLiveMarks{"Live", "مباشر"};

} // namespace

GameTest::GameTest(Config::GameType edition) : edition(edition) {
    // The server reads the same held wall clock as the client, so both agree on the time however
    // fast the frames run.
    serverOptions.clock = [] {
        return std::chrono::system_clock::time_point(
            std::chrono::milliseconds(Engine::WallClock::Now().toMSecsSinceEpoch()));
    };
    serverOptions.othersAct = false;
    serverOptions.ticksItself = false;
    for (const char* warning : kRoutineWarnings)
        log.Allow(warning);
    Engine::Scenes::OnSceneLoaded.Subscribe(&_sceneListener, [this] {
        // The flag is read at each scene load, so a test can still set it after the fixture is
        // made.
        if (QQuickItem* hints = matchOnboarding ? nullptr : Engine::FindByName("GameHelperItems")) {
            Engine::SetActive(hints, false);
            Engine::Destroy(hints);
        }
    });
    for (const char* liveMark : kLiveMarks)
        log.AllowExactly(liveMark);
}

GameTest::~GameTest() {
    // Ends the client while the server and the scene listener, both members here, still exist.
    Quit();
}

Standin::Server& GameTest::Server() {
    if (!_server) {
        serverOptions.edition = static_cast<Standin::Edition>(edition);
        serverOptions.localeFolder = std::filesystem::path(LOCALE_FOLDER) / Config::EditionName(edition).toStdString();
        _server = std::make_unique<Standin::Server>(serverOptions);
    }
    return *_server;
}

void GameTest::Prepare() {
    Quit();
    for (const auto& [name, value] : Server().Environment())
        qputenv(name.c_str(), QByteArray::fromStdString(value));
    // A new client stands for a new process.
    UI::Meta::ShopController::firstTimeRender = true;
    _application = std::make_unique<App::Application>(edition);
    Attach(_application->Runtime());
    // The device's language must not decide what a test reads.
    if (!Platform::Prefs().HasKey(Network::StoredKeys::kLanguage))
        Platform::Prefs().SetString(Network::StoredKeys::kLanguage, "English");
    // Nor must the introduction to referrals cover the bottom bar for tests that only pass by.
    Platform::Prefs().SetInt(UI::Meta::ReferralsScreen::FIRST_LOOK_PREFS_KEY, 1);
}

void GameTest::Launch() {
    // A client that was prepared but not launched is kept, with whatever the test arranged; one
    // already launched is replaced.
    if (!_application || _launched)
        Prepare();
    _launched = true;
    WaitForScene("Entry");
}

void GameTest::StartGame() {
    Launch();
    WaitForScene("Game");
    Step(kSettlingFrames);
}

void GameTest::StartAsNewPlayer() {
    // A running server has already read its options, so its player is reset in place; a server
    // made later takes newPlayer from the options.
    if (_server && !serverOptions.newPlayer)
        _server->WithWorld([](Standin::World& world) { world.ResetPlayer(); });
    serverOptions.newPlayer = true;
    matchOnboarding = true;
    Launch();
    QObject listener;
    bool triggered = false;
    Network::StateManager::TriggerFtue.Subscribe(&listener, [&] { triggered = true; });
    WaitUntil([&] { return triggered; });
}

void GameTest::Quit() {
    _application.reset();
    _launched = false;
}

bool GameTest::IsInScene(const QString& scene) const {
    return Engine::Scenes::Active().name == Config::EditionName(edition) + scene;
}

void GameTest::WaitForScene(const QString& scene, double seconds, int line) {
    WaitUntil([&] { return IsInScene(scene); }, seconds, line);
}

void GameTest::FastForward(double seconds) {
    constexpr double kLongFrame = 0.5;
    // For 1.2 seconds the frames last 0.5, 0.5 and 0.2; zero or less runs none.
    for (; seconds > 0; seconds -= kLongFrame)
        StepBy(std::min(seconds, kLongFrame));
}

void GameTest::PauseAndResume() {
    Engine::Runtime& runtime = _application->Runtime();
    runtime.SetFocused(false);
    runtime.SetPaused(true);
    runtime.SetPaused(false);
    runtime.SetFocused(true);
}

void GameTest::BeforeFrame() {
    // With ticksItself off, the server relies on this tick. Until its first use there is nothing
    // to tick.
    if (_server)
        _server->Tick();
}

} // namespace Testing
