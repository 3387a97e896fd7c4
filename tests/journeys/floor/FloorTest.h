#pragma once

#include "engine/Text.h"
#include "engine/time/WallClock.h"
#include "tests/support/MatchSteps.h"
#include "ui/localization/format/Times.h"

#include <QDeadlineTimer>

namespace Testing {

/// Starts on the running floor of the own team's live match.
class FloorTest : public GameTest {
public:
    using GameTest::GameTest;
    using MatchState = Proto::Match::SubscriptionMatchState;
    using FloorState = Proto::Match::SubscriptionFloorState;

    /// The delay of a pushed render, and the bar's motion after it.
    static constexpr double kRenderSeconds = 3.5;

    void OpenFloor(const std::optional<QRectF>& safeArea = {}) {
        SkipMatchOnboarding(*this);
        if (safeArea)
            Engine::Runtime::Current().SetSafeArea(*safeArea);
        StartGame();
        OpenLiveFloor(*this);
        Pass(kRenderSeconds);
    }

    /// Has the server push the present state with a change, and waits until it is drawn.
    void Push(const std::function<void(MatchState&, FloorState&)>& change, double seconds = kRenderSeconds) {
        const auto before = State().CurrentMatchState;
        MatchState match = *before;
        const std::string viewed = Engine::ToStd(State().CurrentViewedInning);
        change(match, *std::ranges::find(*match.mutable_floors(), viewed, &FloorState::floorid));
        Server().Push(Standin::kMatchStream, match);
        AwaitStateAfter(before);
        Pass(seconds);
    }

    /// A push travels in real time, so the game's clocks stand still until it has arrived.
    void AwaitStateAfter(const Network::MatchStatePtr& before) {
        const QDeadlineTimer deadline(std::chrono::seconds(30));
        while (State().CurrentMatchState == before) {
            if (deadline.hasExpired())
                throw std::runtime_error("No match state was pushed");
            StepBy(0);
        }
    }

    void Pass(double seconds) {
        constexpr double kStep = 0.1;
        for (long steps = std::lround(seconds / kStep); steps > 0; --steps)
            StepBy(kStep);
    }

    static std::string TimeIn(double seconds) {
        return Engine::ToStd(UI::Times::ToText(Engine::WallClock::Now().addMSecs(std::llround(seconds * 1000))));
    }

    /// Turns the match so that the own team is at home, or away.
    static void PlayAt(MatchState& match, bool home) {
        if ((match.hometeam().teamid() == Engine::ToStd(State().GetPlayerTeamID())) != home)
            match.mutable_hometeam()->Swap(match.mutable_awayteam());
    }

    /// Seats the signed-in player as the first owner of the own side.
    void TakeTheFloor() {
        Server().WithWorld([](Standin::World& world) {
            Standin::Match& match = world.MyMatch();
            match.OpenFloor()->sides.at(world.MySide(match)).players.front().player = &world.me;
        });
    }
};

} // namespace Testing
