#pragma once

#include "proto/Messages.h"

#include <QPointer>
#include <QQuickItem>

#include <memory>
#include <vector>

namespace UI::Onboarding {

/// One tap of the tutorial: the reply that it plays, and what changes once the cards have been shown.
struct FtueStep {
    int stepNo = 0;
    /// The step's hint, from the welcome until the step is played.
    QPointer<QQuickItem> stepHelper = {};
    Proto::Match::SpinResponse spinResponse;
    int addPower = 0;
    int addEnemyPower = 0;
    int nextLevelExp = 0;
    int lastLevelExp = 0;
};

/// The tutorial's script. The player is the second owner of the away side. A tutorial changes the match and the floor
/// in place, so each one builds a script of its own.
struct FtueConfig {
    using MatchPtr = std::shared_ptr<Proto::Match::SubscriptionMatchState>;
    using FloorPtr = std::shared_ptr<Proto::Match::SubscriptionFloorState>;

    FtueConfig();

    static MatchPtr MatchAt(int awayScore);
    /// The text of a floor's end that lies `seconds` ahead.
    static std::string TimeIn(int seconds);

    MatchPtr InitialMatchState;
    FloorPtr initialFloorState;
    std::vector<FtueStep> ftueSteps;
};

} // namespace UI::Onboarding
