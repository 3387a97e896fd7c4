/*
 * Adds to the game fixture what the network tests share: waits for the server's threads, access to
 * recorded requests and a shortcut to the live match. The waits differ in what goes on meanwhile:
 * Eventually just sleeps and LogReaches runs frames that take no game time, so retries timed by
 * the game clock don't come due in either.
 */
#pragma once

#include "platform/Services.h"
#include "tests/support/GameTest.h"

#include <QThread>

namespace Testing {

inline constexpr std::array kStreams{Standin::kChatStream, Standin::kSpinStream, Standin::kMatchStream};

class StateTest : public GameTest {
protected:
    /// Owns the test's subscriptions.
    QObject listener;

    /// Waits in real time, without a frame, for what the server's threads do unannounced.
    static bool Eventually(const std::function<bool()>& condition) {
        const QDeadlineTimer deadline(std::chrono::seconds(10));
        while (!condition() && !deadline.hasExpired())
            QThread::msleep(1);
        // Asks once more, so that a condition met during the last sleep still counts.
        return condition();
    }

    // Waits for surplus streams to close as well as for missing ones to open.
    bool EachStreamIsOpenOnce() {
        return Eventually([this] {
            return std::ranges::all_of(kStreams, [this](const char* name) { return Server().OpenStreams(name) == 1; });
        });
    }

    /// Runs frames in which no game time passes until the log has that many lines with `text`.
    bool LogReaches(const std::string& text, int count) {
        return Eventually([&] {
            StepBy(0);
            return log.Count(text) >= count;
        });
    }

    template <class Request>
    Request LastRequest(const std::string& method) {
        // If there was no request, the index wraps around to the largest value and at() throws, so
        // a missing call fails the test.
        const std::vector<Request> requests = Server().Requests<Request>(method);
        return requests.at(requests.size() - 1);
    }

    template <class Result>
    Engine::Task<Result> Finished(Engine::Task<Result> task) {
        WaitUntil([&] { return task.IsCompleted(); });
        return task;
    }

    void ViewTheLiveFloor() {
        // Takes both IDs in one visit to the world, so that the floor belongs to the match.
        const auto [match, floor] = Server().WithWorld(
            [](Standin::World& world) { return std::pair(world.MyMatch().id, world.MyMatch().OpenFloor()->id); });
        State().MatchSelected(Engine::ToQt(match));
        State().InningSelected(Engine::ToQt(floor));
        WaitUntil([] { return State().CurrentMatchState != nullptr; });
    }

    void RefreshProfile() {
        bool done = false;
        State().FetchUserAsync([&] { done = true; });
        WaitUntil([&] { return done; });
    }
};

} // namespace Testing
