/*
 * Gives popup tests a shared fixture that puts rewards on the test server, lets game time run
 * until the client's poll turns them into popups, and counts or closes what is open. Grant fills
 * the server's side and WaitForReward watches the client's, while DropPendingRewards empties the
 * server's list so that a later poll finds no leftovers.
 */
#pragma once

#include "platform/Services.h"
#include "tests/support/GameTest.h"
#include "ui/shell/popups/PopupManager.h"

namespace Testing {

class PopupsTest : public GameTest {
protected:
    using Metadata = std::map<std::string, std::string>;

    static constexpr int kEnergy = 15;
    static constexpr int kGems = 2;

    static UI::Popup::PopupManager& Popups() { return UI::Popup::PopupManager::Instance(); }
    static qsizetype OpenCount() { return Popups().Item()->childItems().size(); }
    static const QStringList& AnalyticsEvents() { return Platform::Services::Current().analytics.Events(); }

    /// Makes a reward pending on the server.
    Proto::Reward::GameReward Grant(Proto::Reward::RewardType type, const Metadata& metadata = {}) {
        return Server().WithWorld([&](Standin::World& world) { return world.Grant(type, kEnergy, kGems, metadata); });
    }

    void DropPendingRewards() {
        Server().WithWorld([](Standin::World& world) { world.account.pendingRewards.clear(); });
    }

    /// Runs until the next poll has brought its popups, and they have finished entering.
    void WaitForReward() {
        // Gives up after 40 half-second steps, 20 seconds of game time, without failing by itself.
        // A popup that is already open ends the loop at once, so close earlier ones first.
        for (int step = 0; step < 40 && OpenCount() == 0; ++step)
            FastForward(0.5);
        FastForward(1);
    }

    void CloseAll() {
        Popups().CloseAllPopups();
        Step();
    }

    /// The own team is at home.
    static Metadata Result(const std::string& homeScore, const std::string& awayScore) {
        // Scores stay strings, so a test can pass one that does not parse.
        return {{"homeTeamId", "team-1"},
                {"homeTeamName", "Harbor Comets"},
                {"awayTeamName", "<b>North Owls"},
                {"homeRegion", "BRA"},
                {"awayRegion", "SWE"},
                {"homeTeamScore", homeScore},
                {"awayTeamScore", awayScore},
                {"bricks", "40"}};
    }
};

} // namespace Testing
