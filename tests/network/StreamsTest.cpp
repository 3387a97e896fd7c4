/*
 * Checks how the game keeps its chat, spin and match streams open and what passes over them. The
 * game's log tells when a call is begun and the server's counters when it has arrived, and the two
 * can differ for a while. Tests therefore wait for the server to catch up before they break or
 * count a stream. Waits for a reconnection are measured by stepping the game clock, while waits
 * for the server run in real time.
 */
#include "tests/network/StateTest.h"

namespace Network {
namespace {

using Standin::Code;
using Standin::kChatStream;
using Standin::kMatchStream;
using Standin::kSpinStream;

class StreamsTest : public Testing::StateTest {
protected:
    void Start() {
        StartGame();
        ASSERT_TRUE(EachStreamIsOpenOnce());
    }

    /// Breaks the stream and gives the game time until it is opened again, or nothing within ten seconds.
    std::optional<double> SecondsToReopen(const char* stream, const std::string& name, Code code) {
        constexpr double kStep = 0.25;
        const std::string failure = "Exception in " + name + "Listener";
        const std::string opening = std::string("Server ") + stream;
        // Baselines, since the log still holds the lines of earlier breaks and openings.
        const int failures = log.Count(failure);
        const int openings = log.Count(opening);
        EXPECT_TRUE(Eventually([&] { return Server().OpenStreams(stream) == 1; }));
        const int opened = Server().TimesOpened(stream);
        Server().BreakStream(stream, code);
        // The frames run here take no game time, so the failure has been handled before the clock
        // moves and the wait is measured from its very start.
        EXPECT_TRUE(LogReaches(failure, failures + 1));
        // A wait of one second is seen in the fourth step, at 0.25, 0.5, 0.75 and then 1. Quarters
        // add up without rounding, so callers can compare the result for equality. After forty
        // steps, at ten seconds, the stream counts as given up.
        for (double waited = kStep; waited <= 10; waited += kStep) {
            StepBy(kStep);
            if (log.Count(opening) > openings) {
                EXPECT_TRUE(OpenedSince(stream, opened));
                return waited;
            }
        }
        return std::nullopt;
    }

    /// Whether the server has seen the stream opened again. Until then, a stream that the game has cancelled may still
    /// count as open there, and could be taken for the one to break next.
    bool OpenedSince(const char* stream, int opened) {
        return Eventually([&] { return Server().TimesOpened(stream) > opened; });
    }

    /// A return to the app opens each stream twice in a row, and the first call, cancelled at once, may reach the
    /// server after the second or never: the number of openings tells neither apart. A line written now goes on the
    /// call that the game holds, so its arrival shows that this call is open at the server.
    void ResumeAndAwaitChat() {
        PauseAndResume();
        const int lines = Server().RequestCount(kChatStream);
        State().SendChatMessage("Back again");
        ASSERT_TRUE(Eventually([&] { return Server().RequestCount(kChatStream) > lines; }));
    }
};

TEST_F(StreamsTest, ReconnectsAfterDoublingWaitsThatStartOverAtAResume) {
    log.Expect("Attempting to reconnect ChatListener after 4 seconds. Attempt: 3");
    log.Allow("Attempting to reconnect");
    Start();
    for (const auto& [stream, name] :
         {std::pair(kChatStream, "Chat"), {kSpinStream, "Spin"}, {kMatchStream, "Match"}}) {
        // The second and third breaks follow a successful reopening, yet the wait goes on
        // doubling: an opening alone does not reset it. Each stream counts for itself, as the
        // spins begin at 1 again after the chat has reached 4.
        for (const double wait : {1, 2, 4})
            EXPECT_EQ(SecondsToReopen(stream, name, Code::Internal), wait) << name;
    }
    ResumeAndAwaitChat();
    // The chat's next wait would have been longer than 4 seconds. The resume has put it back to 1.
    EXPECT_EQ(SecondsToReopen(kChatStream, "Chat", Code::Internal), 1);
}

TEST_F(StreamsTest, ReconnectsOnlyForTheRecoverableCodes) {
    log.Allow("Attempting to reconnect");
    log.Expect("Unhandled Exception in SpinListener: ");
    Start();
    // The gRPC status numbers after which the stream has to be opened again. The loop runs through
    // all from 1 to 16; 0 is left out because it means success.
    const std::set recoverable{3, 5, 6, 7, 8, 9, 10, 13, 16};
    for (int code = 1; code <= 16; ++code) {
        EXPECT_EQ(SecondsToReopen(kSpinStream, "Spin", static_cast<Code>(code)).has_value(), recoverable.contains(code))
            << code;
        // Each round ends with a resume. It reopens the stream after a code that the game gives up
        // on, and it resets the doubling wait, which could otherwise outgrow the ten seconds that
        // SecondsToReopen watches and look like a refusal to reconnect.
        const int opened = Server().TimesOpened(kSpinStream);
        State().UnpauseApp();
        Step(3);
        ASSERT_TRUE(OpenedSince(kSpinStream, opened)) << code;
    }

    ASSERT_TRUE(EachStreamIsOpenOnce());
    // An orderly end by the server is no failure: the game logs it and leaves the stream closed,
    // even after ten more seconds.
    Server().CloseStream(kChatStream);
    ASSERT_TRUE(LogReaches("Chat stream closed", 1));
    FastForward(10);
    EXPECT_EQ(Server().OpenStreams(kChatStream), 0);
}

TEST_F(StreamsTest, AResumeLeavesExactlyThreeStreamsEvenDuringAReconnection) {
    log.Expect("Attempting to reconnect SpinListener");
    Start();
    Server().BreakStream(kSpinStream, Code::Aborted);
    // Now a reconnection is pending, and the resume has to replace it instead of adding to it.
    ASSERT_TRUE(LogReaches("Attempting to reconnect SpinListener", 1));

    PauseAndResume();
    // Counted after the resume has opened its own calls. The first wait is one second, so a
    // reconnection left over would show in the log within these five.
    const int openings = log.Count("Server SpinSubscription");
    FastForward(5);
    EXPECT_EQ(log.Count("Server SpinSubscription"), openings);
    EXPECT_TRUE(EachStreamIsOpenOnce());
}

TEST_F(StreamsTest, AsksForTheViewedMatchAndAllowsSpinsAgainOnANewCall) {
    log.Allow("Attempting to reconnect");
    Start();
    ViewTheLiveFloor();
    int allowed = 0;
    StateManager::ReAllowSpin.Subscribe(&listener, [&] { ++allowed; });
    // Counted after the live floor is in view, so that the request sent on viewing it is not taken
    // for the one that follows the reconnection.
    const int requests = Server().RequestCount(kMatchStream);

    SecondsToReopen(kSpinStream, "Spin", Code::FailedPrecondition);
    SecondsToReopen(kMatchStream, "Match", Code::Internal);
    Step();
    // The new spin call allows spinning again once, and the new match call adds nothing to that.
    // The match call instead asks for the viewed match one more time.
    EXPECT_EQ(allowed, 1);
    EXPECT_EQ(Server().RequestCount(kMatchStream), requests + 1);
}

TEST_F(StreamsTest, KeepsTheOrderOfWritesAndOfRepliesOnTheMainThread) {
    constexpr int kBurst = 30;
    Start();
    std::vector<std::string> sent;
    std::vector<std::string> received;
    StateManager::OnChatMessagesLoaded.Subscribe(&listener, [&](const std::vector<Proto::Chat::ChatMessage>& messages) {
        // The listener lives on the thread that runs the test, so this fails if a reply is handed
        // over on a thread of the network.
        EXPECT_EQ(QThread::currentThread(), listener.thread());
        received.push_back(messages.at(0).text());
    });
    // Each page holds one message with its own number, so a lost, doubled or swapped page shows in
    // the comparison.
    for (int index = 0; index < kBurst; ++index) {
        Proto::Chat::ListMessagesResponse page;
        page.add_messages()->set_text(sent.emplace_back(std::to_string(index)));
        Server().Push(kChatStream, page);
    }
    WaitUntil([&] { return received.size() == kBurst; });
    EXPECT_EQ(received, sent);

    for (const std::string& text : sent)
        State().SendChatMessage(Engine::ToQt(text));
    ASSERT_TRUE(Eventually([&] { return Server().RequestCount(kChatStream) == kBurst; }));
    std::vector<std::string> written;
    for (const auto& request : Server().Requests<Proto::Chat::MessageRequest>(kChatStream))
        written.push_back(request.text());
    EXPECT_EQ(written, sent);
}

TEST_F(StreamsTest, ChargesRefusesOrCoversASpin) {
    constexpr int kFreeSpinValue = 10;
    // Set before the start, so that the rules are in place when the game loads.
    Server().WithWorld([](Standin::World& world) {
        auto* freeSpin = world.rules.mutable_events()->mutable_values()->mutable_freelivespin();
        freeSpin->set_isenabled(true);
        freeSpin->set_freespinvalue(kFreeSpinValue);
    });
    Start();
    ViewTheLiveFloor();
    std::string events;
    StateManager::ReAllowSpin.Subscribe(&listener, [&] { events += "allow "; });
    StateManager::OnEnergyPopup.Subscribe(&listener, [&] { events += "popup"; });

    struct Case {
        int energy;
        int bet;
        int energyLeft;
        bool sent;
    };
    int sent = 0;
    // A bet of 10 with 5 left is sent and costs nothing, as the free spin covers it. 60 less 25
    // leaves 35, and a bet of the whole 25 leaves 0. With 24 against 25 the free spin's 10 is too
    // little: nothing is sent and the energy stays.
    for (const Case& spin : {Case{5, 10, 5, true}, {60, 25, 35, true}, {25, 25, 0, true}, {24, 25, 24, false}}) {
        SCOPED_TRACE(testing::Message() << "bet " << spin.bet << " of " << spin.energy);
        events.clear();
        State().GetUserProfile()->set_energy(spin.energy);
        State().SendSpinRequest(spin.bet);
        EXPECT_EQ(State().GetUserProfile()->energy(), spin.energyLeft);
        // The string also fixes the order: a refused spin is allowed again first, and then the
        // popup appears.
        EXPECT_EQ(events, spin.sent ? "" : "allow popup");
        sent += spin.sent;
    }
    // Three of the four spins should have arrived. The refused one would make it four.
    ASSERT_TRUE(Eventually([&] { return Server().RequestCount(kSpinStream) == sent; }));
    EXPECT_EQ(LastRequest<Proto::Match::SpinRequest>(kSpinStream).floorid(),
              State().GetCurrentSubscriptionFloorState()->floorid());
}

TEST_F(StreamsTest, FetchesAMatchWhoseStateHasNotArrived) {
    log.Expect("Match state fetched manually. This should be very rare.");
    Start();
    ViewTheLiveFloor();
    const std::string other = Server().WithWorld([](Standin::World& world) { return world.matches.front().id; });

    State().MatchSelected(Engine::ToQt(other));
    // Checked without a frame in between, so the fetch has to be complete when MatchSelected
    // returns. The floor viewed before belongs to the other match and must be gone.
    EXPECT_EQ(State().GetCurrentSubscriptionMatchState()->matchid(), other);
    EXPECT_EQ(State().GetCurrentSubscriptionFloorState(), nullptr);
    EXPECT_EQ(Server().RequestCount("GetSubscriptionMatchState"), 1);
}

} // namespace
} // namespace Network
