/*
 * Tests coroutines, posted actions and events, above all what happens when an owner goes away or
 * something throws. The routines leave notes as they go, and the tests advance frames by hand and
 * compare the notes, so a missing note matters as much as one that is there.
 */
#include "engine/async/Dispatcher.h"
#include "engine/async/Worker.h"
#include "tests/engine/Probe.h"
#include "tests/support/driver/Driver.h"

#include <QScopeGuard>

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class Async : public Driver {
protected:
    Routine Count(Task<int> gate) {
        // The guard runs when the coroutine's frame goes, whether it finished, failed or was
        // cancelled, so "unwound" shows that the locals were cleaned up.
        const auto unwinding = qScopeGuard([this] { notes.append("unwound"); });
        notes.append("started");
        co_await Seconds(0.5);
        notes.append("waited");
        notes.append(QString::number(co_await gate));
    }

    Routine Catch(Task<int> gate) {
        try {
            co_await Count(gate);
        } catch (const std::exception& error) {
            notes.append(error.what());
        }
    }

    Routine StopItself() {
        SetActive(owner->Item(), false);
        notes.append("ran on to the wait");
        co_await NextFrame();
        notes.append("resumed");
    }

    // The body never uses the owner, but a coroutine's promise can receive the parameters, which
    // is how the task can be tied to that object.
    static Task<int> Double(QObject& /*owner*/, Task<int> input) { co_return 2 * co_await input; }

    Component* LoadOwner() {
        Probe::Register();
        return Find<Probe>(Load("import Probes\nItem { Probe {} }"));
    }

    // This initializer loads the scene while the fixture is being built, so the owner exists
    // before a test body starts.
    Component* owner = LoadOwner();
    TaskSource<int> source;
    QStringList notes;
};

TEST_F(Async, ARoutineRunsAtOnceAndWaitsForGameTimeAndForAWorker) {
    const RoutineHandle routine = owner->StartRoutine(Count(RunWorker([] { return 7; })));
    // Half a second is 30 frames of a sixtieth each: after 29 the routine still waits, and the
    // next one carries it through to the end.
    Step(29);
    EXPECT_THAT(notes, ElementsAre("started"));
    Step();
    EXPECT_THAT(notes, ElementsAre("started", "waited", "7", "unwound"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Async, ARoutineAndATaskEndWithTheirOwnerWhileTheyWait) {
    owner->StartRoutine(Catch(source.GetTask()));
    const Task<int> doubled = Double(*owner, source.GetTask());
    // One second takes the routine past its timed wait, so it is the unfinished task that holds it
    // when the owner is destroyed. The result set later must not wake it, and Catch must not see
    // the cancellation as an exception.
    Wait(1);
    Destroy(owner->Item());
    Step();
    source.SetResult(1);
    Step(2);
    EXPECT_THAT(notes, ElementsAre("started", "waited", "unwound"));
    EXPECT_TRUE(doubled.IsCanceled());
}

TEST_F(Async, ARoutineThatDeactivatesItsOwnerEndsAtItsNextWait) {
    owner->StartRoutine(StopItself());
    // StartRoutine has already run up to the first wait, so the owner is inactive by now.
    // Activating it again before the next frame must not revive the routine.
    SetActive(owner->Item(), true);
    Step(2);
    EXPECT_THAT(notes, ElementsAre("ran on to the wait"));
}

TEST_F(Async, AFailureReachesTheAwaiterOrElseTheLog) {
    log.Expect("Exception: refused");
    owner->StartRoutine(Catch(Double(*owner, source.GetTask())));
    owner->StartRoutine(Count(source.GetTask()));
    // Both routines are still in their timed wait, so the error is kept until they await the task.
    // The first passes it through Double and Count to the catch, while the second has no catch and
    // ends in the log.
    source.SetError(std::make_exception_ptr(std::runtime_error("refused")));
    Wait(1);
    EXPECT_EQ(notes.count("refused"), 1);
    EXPECT_EQ(log.Count("refused"), 1);
}

// The throwing action must be logged without holding back the one posted after it.
TEST_F(Async, DispatchedActionsKeepTheirOrderPastOneThatThrows) {
    log.Expect("bad job");
    RunWorker([this] {
        Dispatcher::Post([this] { notes.append("one"); });
        Dispatcher::Post([] { throw std::runtime_error("bad job"); });
        Dispatcher::Post([this] { notes.append("two"); });
    });
    Step();
    EXPECT_THAT(notes, ElementsAre("one", "two"));
}

TEST(Events, ARaiseWorksOnASnapshotButSkipsDeadOwners) {
    Event<int> event;
    QObject first, unsubscribed, late;
    auto destroyed = std::make_unique<QObject>();
    QStringList calls;
    // During the first raise the snapshot still calls the handler unsubscribed here, skips the
    // destroyed owner, and leaves out the handler just added. The second raise finds only the late
    // one, which gives "unsubscribed1" and then "late2".
    event.Subscribe(&first, [&] {
        event.Unsubscribe(&first);
        event.Unsubscribe(&unsubscribed);
        destroyed.reset();
        event.Subscribe(&late, [&](int value) { calls.append("late" + QString::number(value)); });
    });
    event.Subscribe(destroyed.get(), [&] { calls.append("destroyed"); });
    event.Subscribe(&unsubscribed, [&](int value) { calls.append("unsubscribed" + QString::number(value)); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("unsubscribed1", "late2"));
}

TEST(Events, AThrowingHandlerStopsTheLaterOnesAndReachesTheRaiser) {
    Event<> event;
    QObject owner;
    event.Subscribe(&owner, [] { throw std::out_of_range("index"); });
    event.Subscribe(&owner, [] { ADD_FAILURE() << "ran behind a failed handler"; });
    EXPECT_THROW(event.Raise(), std::out_of_range);
}

} // namespace
} // namespace Testing
