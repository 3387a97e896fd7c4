#pragma once

#include "tests/support/driver/Driver.h"

#include <QPointer>
#include <QQuickWindow>

#include <functional>
#include <string>
#include <vector>

namespace Bench {

/// Draws a driven game after each of its frames and times the frames as a player would feel them. The main thread's
/// time since the last frame, without the drawing and the stand-in server's turn, is the game's logic: input, replies,
/// the frame's calls and layouts. The drawing is counted in real time, since the renderer works on threads of its own.
class FrameMeter {
public:
    explicit FrameMeter(Testing::Driver& game);
    ~FrameMeter();

    /// Runs `work` of the measurement itself, which no frame is charged with.
    void Exclude(const std::function<void()>& work);
    /// Starts the next frame afresh and forgets what has been measured.
    void Restart();

    /// Draw only every n-th frame; 0 draws none.
    int drawEvery = 1;
    /// In milliseconds: the logic of every frame, and logic and drawing of each drawn one.
    std::vector<double> logic;
    std::vector<double> whole;
    /// With `keepParts`, what each drawn frame spent its time on: the logic, then the drawing's steps in the order that
    /// they ran. Off by default, so that a long measurement of memory keeps no text per frame.
    bool keepParts = false;
    std::vector<std::string> parts;
    /// With `keepParts`, said of each drawn frame once it has been drawn, outside its time.
    std::function<std::string()> describe;
    std::vector<std::string> shows;

private:
    void FrameEnded();
    void Draw(double frameLogic);
    void FollowSteps(QQuickWindow* window);

    Testing::Driver& _game;
    double _cpuAtLastFrame = 0;
    double _excluded = 0;
    int _frames = 0;
    QPointer<QQuickWindow> _followed;
    std::vector<QMetaObject::Connection> _steps;
    /// Real time at the end of each of the drawing's steps so far.
    std::vector<std::pair<const char*, double>> _stepEnds;
};

/// The CPU time of the calling thread, in milliseconds.
double ThreadMilliseconds();
/// Real time, in milliseconds.
double WallMilliseconds();

} // namespace Bench
