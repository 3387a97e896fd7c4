/*
 * Checks the two ways by which work gets back to the main thread: reports on tasks and queued
 * jobs, both handled frame by frame. Neither needs the game or a server. The fixture loads one
 * item that holds both components, and the tests step the frames themselves and compare what has
 * gathered in a list.
 */
#include "network/FrameTaskRunner.h"
#include "network/MainThreadQueue.h"
#include "tests/support/driver/Driver.h"

#include <thread>

namespace Network {
namespace {

using testing::ElementsAre;

class TaskBridgeTest : public Testing::Driver {
protected:
    TaskBridgeTest() {
        LoadBridge();
        Step(2);
    }

    QQuickItem* LoadBridge() {
        return Load("import Pitchhaven.Network\nItem { FrameTaskRunner {} MainThreadQueue {} }");
    }

    void Watch(const Engine::Task<int>& task) {
        FrameTaskRunner::RunTask(
            task, [this] { heard.push_back("before"); },
            [this](int result) { heard.push_back(std::to_string(result)); },
            [this](const std::exception_ptr& error) { heard.push_back(Engine::Log::Describe(error)); });
    }

    std::vector<std::string> heard;
};

TEST_F(TaskBridgeTest, ReportsEachOutcomeOnceAndNeverWithinTheCall) {
    const Engine::TaskSource<int> failing;
    const Engine::TaskSource<int> cancelled;
    Watch(Engine::Task<int>::FromResult(7));
    // The task was complete from the beginning, yet its result waits for the next frame.
    EXPECT_THAT(heard, ElementsAre("before"));
    Step();
    EXPECT_THAT(heard, ElementsAre("before", "7"));

    Watch(failing.GetTask());
    Watch(cancelled.GetTask());
    heard.clear();
    // A second copy has to remove itself, which empties the pointer, while the first still reports
    // the outcomes just once. The cancelled task reports neither a result nor an error.
    const QPointer<QQuickItem> secondCopy = LoadBridge();
    Step(3);
    failing.SetError(std::make_exception_ptr(std::runtime_error("refused")));
    cancelled.Cancel();
    Step(3);
    EXPECT_THAT(heard, ElementsAre("refused"));
    EXPECT_TRUE(secondCopy.isNull());
}

TEST_F(TaskBridgeTest, RunsJobsInOrderAndKeepsThoseBehindAFailedOne) {
    log.Expect("broken job");
    const auto note = [this](std::string text) { return [this, text] { heard.push_back(text); }; };
    // The job added from within goes to the end of the queue, behind the thread's, but still runs
    // in the same frame.
    MainThreadQueue::AddJob([&] { MainThreadQueue::AddJob(note("added by a job")); });
    std::thread([&] { MainThreadQueue::AddJob(note("from a thread")); }).join();
    Step();
    EXPECT_THAT(heard, ElementsAre("from a thread", "added by a job"));

    heard.clear();
    // A job that throws ends the run for this frame. Those behind it stay queued for the next.
    MainThreadQueue::AddJob([] { throw std::runtime_error("broken job"); });
    MainThreadQueue::AddJob(note("behind it"));
    Step();
    EXPECT_THAT(heard, testing::IsEmpty());
    Step();
    EXPECT_THAT(heard, ElementsAre("behind it"));
}

} // namespace
} // namespace Network
