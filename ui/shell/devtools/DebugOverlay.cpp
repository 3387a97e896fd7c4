/*
 * Adds up frames and their durations until half a second has gathered, then writes the averages
 * and starts a new sample.
 */
#include "ui/shell/devtools/DebugOverlay.h"

#include "engine/widgets/Label.h"
#include "network/StateManager.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI {

void DebugOverlay::EveryFrame() {
    constexpr double kSampleSeconds = 0.5;
    constexpr double kMillisecondsPerSecond = 1000;
    ++_frames;
    _seconds += Engine::GameClock::DeltaTime();
    _slowest = std::max(_slowest, Engine::GameClock::DeltaTime());
    if (_seconds < kSampleSeconds)
        return;

    const SubScreen* page = Network::StateManager::Instance().CurrentSubScreen();
    // 30 frames in 0.5 seconds read as 60 fps. The real elapsed time is the divisor, since a
    // sample usually overshoots the half second.
    Find<Engine::Label>("Text")->SetPlainText(QStringLiteral("%1 fps · max %2 ms · %3")
                                                  .arg(qRound(_frames / _seconds))
                                                  .arg(qRound(_slowest * kMillisecondsPerSecond))
                                                  .arg(page ? page->Name() : QString()));
    _frames = 0;
    // The slowest frame is cleared too, so each maximum covers one sample only.
    _seconds = _slowest = 0;
}

} // namespace UI
