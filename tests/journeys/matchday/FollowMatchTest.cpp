/*
 * Plays one live match through the client in every edition, from the hub to its end, while the
 * test changes the match on the server. SetUp keeps the match id, and WithMatch uses it to read or
 * alter the server's side. Expected values are computed from that side and compared with what the
 * client shows, often after a wait for it to catch up. The steps build on each other, so their
 * order matters.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/MatchSteps.h"
#include "ui/localization/format/Util.h"
#include "ui/match/floor/InningInfoTab.h"

namespace {

using namespace Testing;
using Standin::kAway;
using Standin::kHome;
using Standin::World;
using testing::Contains;
using testing::HasSubstr;

// Counts from zero, which is why the announcement of floor 2 reads "3rd".
constexpr int kLiveFloor = 2;

class FollowMatch : public EditionTest {
protected:
    // Looks the match up by id on each call, so no reference into the world is kept between steps.
    template <class Action>
    auto WithMatch(Action action) {
        return Server().WithWorld([&](World& world) { return action(world.MatchById(_matchId)); });
    }

    void SetUp() override {
        _matchId = Server().WithWorld([](World& world) {
            world.rules.mutable_events()->mutable_values()->mutable_freelivespin()->set_isenabled(true);
            return world.MyMatch().id;
        });
    }

    QStringList ServerScore() {
        return WithMatch([](Standin::Match& match) {
            return QStringList{QString::number(match.Score(kHome)), QString::number(match.Score(kAway))};
        });
    }

    // Falls back to the live tabs when the plain total is hidden. Home comes first, as in
    // ServerScore, so the two lists compare directly.
    QStringList BoardScore() const {
        const QString tabs = Shown("ScoreBoard/NumberTabsTotal") ? "NumberTabsTotal" : "NumberTabsTotal Live";
        return {Text(tabs + "/TabHome"), Text(tabs + "/TabEnemy")};
    }

    std::string _matchId;
};

TEST_P(FollowMatch, FromTheHubToTheFinalWhistle) {
    SkipMatchOnboarding(*this);
    StartGame();
    Wait(0.5);
    Screenshot("hub");

    OpenLiveMatch(*this);
    FastForward(1);
    Screenshot("match-live");
    const int energy = State().GetUserProfile()->energy();
    const int bonus = Server().WithWorld([](World& world) { return world.LiveBonus(world.MyTeam()); });
    EXPECT_EQ(Text("LiveBonusTab/Button"), QString("+%1").arg(bonus));
    Tap("LiveBonusTab/Button");
    WaitUntil([&] { return State().GetUserProfile()->energy() == energy + bonus; });

    WithMatch([](Standin::Match& match) { match.floors[kLiveFloor].sides[kHome].players[0].power += 5000; });
    // Computed anew at each poll and shortened by the UI's own formatter, so it matches the
    // displayed text even if the power changes meanwhile.
    const auto homePower = [this] {
        return UI::Util::ShortenBigNumber(
            WithMatch([](Standin::Match& match) { return match.floors[kLiveFloor].sides[kHome].Power(); }));
    };
    WaitUntil([&] { return Texts(FloorRow(kLiveFloor)).contains(homePower()); });
    ScrollTo(FloorRow(kLiveFloor - 1));
    Screenshot("match-floors");

    OpenFloor(*this, kLiveFloor);
    WithMatch([](Standin::Match& match) { match.floors[kLiveFloor].sides[kHome].players[0].power += 2000; });
    WaitUntil([&] { return Engine::FindOfType<UI::Match::InningInfoTab>()->Power->PlainText() == homePower(); });

    // The second condition bounds the loop: once the next floor is decided, waiting stops and the
    // expectation below reports the missing strip.
    while (!Shown("InningSubScreen/LiveTextStrip") &&
           WithMatch([](auto& match) { return !match.floors[kLiveFloor + 1].Decided(); }))
        FastForward(1);
    EXPECT_TRUE(Shown("InningSubScreen/LiveTextStrip"));
    Key(Qt::Key_B);
    WaitShown("MatchSubScreen/LiveTextStrip");
    Wait(1);
    // Lands inside the announcement, when the server has already counted the floor but the board
    // has not. The 15 seconds further down carry the client past it.
    FastForward(6);
    ScrollTo(FloorRow(kLiveFloor - 1));
    EXPECT_THAT(Texts(FloorRow(kLiveFloor)), Contains(testing::ResultOf(&Engine::ToStd, HasSubstr("3rd"))));
    EXPECT_NE(BoardScore(), ServerScore()) << "the floor's points wait for the end of its announcement";
    Screenshot("match-announcement");
    FastForward(15);
    EXPECT_EQ(BoardScore(), ServerScore());
    EXPECT_FALSE(Shown("LiveBonusTab"));
    EXPECT_EQ(Server().RequestCount("ClaimLiveBonus"), 1);

    Server().WithWorld([this](World& world) { world.PlayOut(world.MatchById(_matchId)); });
    WaitShown("BestPlayersTab");
    FastForward(1);
    EXPECT_EQ(BoardScore(), ServerScore());
    const std::string best = WithMatch([](auto& match) { return match.BestPlayers().front().player->name; });
    EXPECT_EQ(Text("BestPlayersTab/Position 1/Name"), Engine::ToQt(best));
    // Comparing two booleans also checks that the text stays hidden in the one edition without it.
    EXPECT_EQ(Shown("MatchEndedText"), edition != Config::GameType::Talsena);
    Get<Engine::ScrollView>("InningsScrollView")->ScrollToTop();
    Screenshot("match-finished");
}

IN_EVERY_EDITION(FollowMatch);

} // namespace
