/*
 * Runs the game under a test that tolerates complaints about the server or the player but collects
 * the warnings that point to the game's own scenes. The log listener gathers them while the game
 * runs, and the destructor fails the test if there are any.
 */
#include "tests/robustness/Ordeal.h"

#include "engine/scene/Scenes.h"

#include <QQuickWindow>

namespace Testing {
namespace {

bool IsOwnFault(const std::string& line) {
    constexpr std::array kOpenings{"qrc:", "QObject", "QQuick", "QQml", "QPainter", "QImage", "QFont", "QString"};
    constexpr std::array kPhrases{"\" below \"",       " in the scene.", "is not set.",      "No template",
                                  "unknown exception", "bad_alloc",      "bad_function_call"};
    return std::ranges::any_of(kOpenings, [&](const char* opening) { return line.starts_with(opening); }) ||
           std::ranges::any_of(kPhrases, [&](const char* phrase) { return line.find(phrase) != std::string::npos; });
}

} // namespace

// Trail is the first base, so its signal handlers are in place before GameTest is constructed and
// stay until after it is destroyed.
Ordeal::Ordeal(Config::GameType edition, std::uint32_t seed)
    : Trail(fmt::format("{0}, seed {1}", Config::EditionName(edition), seed)),
      GameTest(edition),
      _listener([this](Engine::Log::Level level, const std::string& line) {
          if (level != Engine::Log::Level::Info && IsOwnFault(line))
              _ownFaults.insert(line);
      }) {
    log.Allow("");
    serverOptions.seed = seed;
    serverOptions.othersAct = true;
    // Copied at each scene load, so a change of developerBuild takes effect with the next scene.
    Engine::Scenes::OnSceneLoaded.Subscribe(&_sceneWatch, [this] { State().isDeveloperBuild = developerBuild; });
}

// The game quits before the check, so that faults during its shutdown count as well.
Ordeal::~Ordeal() {
    Note("quit");
    Quit();
    EXPECT_THAT(_ownFaults, testing::IsEmpty());
}

QPointF Ordeal::PressOn(const Control& control, QPointF at) {
    // Scrolling lets the game run, and the item may be gone afterwards. It is therefore checked
    // again, and the press then falls on the origin.
    if (IsScrolledAway(control.item))
        ScrollTo(control.item.data());
    const QPointF point = control.item ? PointOn(control.item, at) : QPointF();
    PressAt(point);
    return point;
}

void Ordeal::Draw() {
    Engine::Runtime::Current().Window()->grabWindow();
}

void Ordeal::Restart() {
    Prepare();
    Step();
}

} // namespace Testing
