/*
 * Plays the two minigames that a triple on the reels opens: a shot at one of three zones and a
 * gift to one of several receivers. The helpers put the outcome into a scripted spin reply, spin
 * and wait until the minigame is up; the tests then choose and compare the pictures, texts, sounds
 * and requests. The outcome is settled in the reply before the player picks, so a pick decides
 * where it is shown, not what it is.
 */
#include "engine/widgets/Button.h"
#include "tests/journeys/spin/SpinTest.h"
#include "ui/match/minigames/Shootminigame.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MinigamesTest : public SpinTest {
protected:
    using SpinTest::SpinTest;

    // A caught shot carries no power. The name contains a tag so that a test can see it drawn as
    // plain text.
    void StartShot(bool scores, int gloves) {
        auto reply = Reply("Shoot_Shoot_Shoot");
        auto& shot = *reply.mutable_shot();
        shot.set_score(scores);
        shot.set_gloves(gloves);
        shot.set_power(scores ? 202 : 0);
        shot.set_username("<b>Keeper");
        Spin(reply);
        WaitShown("Shoot minigame");
        Wait(0.4);
    }

    void StartGift(std::initializer_list<std::pair<Proto::Gift::GiftType, bool /*bot*/>> receivers) {
        auto reply = Reply("Gift_Gift_Gift");
        for (const auto& [type, bot] : receivers) {
            auto& player = *reply.mutable_gift()->add_players();
            player.set_type(type);
            player.set_bot(bot);
            player.set_value(40);
            player.set_username("<u>Kim");
        }
        Spin(reply);
        WaitShown("Gift minigame");
        Wait(0.7);
    }

    QStringList ZoneSprites() const {
        return {Sprite("Shoot 1/Image"), Sprite("Shoot 2/Image"), Sprite("Shoot 3/Image")};
    }
};

TEST_F(MinigamesTest, AShotShowsTheServersVerdictAndItsGloves) {
    // The gloves are those in the zones that were not picked, held to the range 0 to 2: INT_MAX
    // fills both other zones and INT_MIN neither. The picked zone shows the ball or the catch. The
    // caught cases come last, since they expect the 202 of an earlier goal to be still on the
    // result table.
    const struct {
        bool scores;
        int gloves;
        const char* zone;
        QStringList sprites;
    } cases[] = {
        {true, 0, "Shoot 2", {"", "ball", ""}},
        {true, 1, "Shoot 1", {"ball", "glove-tirn", ""}},
        {true, 2, "Shoot 3", {"glove-tirn", "glove-tirn", "ball"}},
        {false, 1, "Shoot 3", {"glove-tirn", "", "caught-tirn"}},
        {false, INT_MAX, "Shoot 1", {"caught-tirn", "glove-tirn", "glove-tirn"}},
        {false, INT_MIN, "Shoot 2", {"", "caught-tirn", ""}},
    };
    EnterFloor();
    for (const auto& [scores, gloves, zone, sprites] : cases) {
        SCOPED_TRACE(gloves);
        const qint64 experience = Experience();
        StartShot(scores, gloves);
        EXPECT_THAT(ZoneSprites(), ElementsAre("target", "target", "target"));
        // Drops the sounds of the spin, so that the list below holds those of the shot.
        sounds.clear();
        Tap(zone);
        const double pick = Engine::GameClock::Time();
        // A second pick right after the first must change nothing; otherwise the pictures or the
        // sounds below would differ.
        Tap("Shoot 2");
        Wait(1.4);
        EXPECT_EQ(ZoneSprites(), sprites);
        EXPECT_EQ(Shown("PowerPanel"), scores);
        EXPECT_EQ(sounds.join(' '), scores ? "shoot-shot shoot-applause" : "shoot-shot shoot-catch shoot-ouh");
        // The reward is held back until the minigame ends, when the experience rises by 7.
        EXPECT_EQ(Experience(), experience);

        Finish();
        EXPECT_NEAR(Engine::GameClock::Time() - pick, 2.95, 0.1);
        EXPECT_EQ(Experience(), experience + 7);
        EXPECT_EQ(Text("ResultTable/Text"), "202") << "a caught shot shows the result before it again";
    }
}

TEST_F(MinigamesTest, OnlyTheDrawnShapeOfAZonePicksIt) {
    EnterFloor(Standin::kAway);
    StartShot(true, 0);
    EXPECT_EQ(Text("Shoot minigame/PlayerTab/Text"), "<b>Keeper");
    EXPECT_EQ(Text("Shoot minigame/PlayerTabEnemy/Text"), "Robin");
    EXPECT_EQ(Sprite("Shoot minigame/Ball"), "glove-tirn");
    EXPECT_FALSE(Shown("InningSubScreen/BackButton"));

    QObject listener;
    int attempts = 0;
    UI::Match::Shootminigame::OnShootAttempt.Subscribe(&listener, [&] { ++attempts; });
    // Points are given in the coordinates of the first zone's line and mapped to the scene, so the
    // press lands on a spot and not on a named item.
    const auto pressScene = [this](QPointF point) {
        PressAt(Get("Line 1")->mapToScene(point));
        Release();
        Wait(0.6);
    };
    // This point lies outside the drawn shape, so no attempt may be raised; the next one lies
    // inside it and picks the first zone.
    pressScene({150, 650});
    EXPECT_EQ(attempts, 0);
    pressScene({340, 540});
    EXPECT_EQ(attempts, 1);
    EXPECT_THAT(ZoneSprites(), ElementsAre("ball", "", ""));
    EXPECT_TRUE(Shown("Line 1"));
    EXPECT_FALSE(Shown("Line 3"));

    Finish();
    EXPECT_TRUE(Shown("InningSubScreen/BackButton"));
    EXPECT_FALSE(Shown("SpinningUI/Dim"));
}

TEST_F(MinigamesTest, GiftCardsFollowTheReceiversThatAreOffered) {
    EnterFloor();
    // Two receivers leave the third card hidden. The number 99 stands for a gift type that the
    // client does not know.
    StartGift({{Proto::Gift::BOOST_POWER, true}, {static_cast<Proto::Gift::GiftType>(99), true}});
    EXPECT_EQ(Sprite("Card 1/Back"), "gift-card-golden");
    EXPECT_EQ(Get("Card 1/Image")->width(), 290);
    EXPECT_EQ(Sprite("Card 2/Image"), "gift-power-plus") << "an unknown type repeats the picture before it";
    EXPECT_FALSE(Shown("Card 3"));
    // Clicks the button directly, as a hidden card cannot be tapped. It must not use up the
    // choice, which the tap on the first card then makes.
    Get<Engine::Button>("Card 3")->Click();
    Tap("Card 1");
    EXPECT_THAT(Texts("BottomComment"), ElementsAre("You sent 40", "to <u>Kim"));
    Finish();
    EXPECT_EQ(Server().RequestCount("ChooseReceiver"), 0) << "a bot gets nothing";
    EXPECT_EQ(Sprite("ResultTable/Symbol"), "xp");

    StartGift({{Proto::Gift::EXP, false}, {Proto::Gift::ENERGY, false}, {Proto::Gift::POWER, false}});
    EXPECT_EQ(Sprite("Card 1/Back"), "gift-card");
    EXPECT_EQ(Get("Card 1/Image")->width(), 200);
    EXPECT_EQ(Get("Card 2")->opacity(), 1);
    log.Expect("SendGiftAsync error");
    // Raised while the gift is still open, as after a reconnection. The press on the reel that
    // follows must not start a spin, so the count stays at the two that opened the minigames.
    Network::StateManager::ReAllowSpin.Raise();
    Step(2);
    PressAt(Get("Cards/Card2")->mapToScene(Get("Cards/Card2")->boundingRect().center()));
    Release();
    Step(2);
    EXPECT_EQ(SpinsSent(), 2) << "the lit triple asks for no spin, not even after a reconnection";
    // The first of the two taps counts, and the refusal expected in the log must still let Finish
    // come to its end.
    Tap("Card 3");
    Tap("Card 1");
    Finish();
    EXPECT_EQ(Server().RequestCount("ChooseReceiver"), 1) << "one choice, and its refusal does not stop the game";
}

class EditionMinigamesTest : public MinigamesTest, public testing::WithParamInterface<Config::GameType> {
protected:
    EditionMinigamesTest() : MinigamesTest(GetParam()) {}
};

TEST_P(EditionMinigamesTest, BothMinigamesArePlayedThrough) {
    EnterFloor();
    Screenshot("spin-panel");

    StartShot(false, 1);
    Screenshot("spin-shoot");
    Tap("Shoot 2");
    Wait(1);
    EXPECT_EQ(Shown("Shoot 2/Puck"), edition == Config::GameType::Drovaline);
    Screenshot("spin-shoot-caught");
    Finish();
    // The puck and any change of the zone's size belong to one shot and must be gone before the
    // next minigame.
    EXPECT_THAT(All("Puck"), IsEmpty());
    EXPECT_EQ(Get("Shoot 2")->width(), 200);

    // No gift is scripted here, so the receivers come from the server's own world and are read
    // from there.
    Spin("Gift_Gift_Gift");
    Wait(1.7);
    Screenshot("spin-gift");
    // A bot may be among the candidates, and choosing one sends nothing.
    const auto candidates = Server().WithWorld([](Standin::World& world) { return world.account.giftCandidates; });
    const auto receiver = std::ranges::find(candidates, false, &Proto::Match::GiftedPlayer::bot);
    // Stops the test here when all candidates are bots, because the iterator is dereferenced
    // below.
    ASSERT_NE(receiver, candidates.end());
    // Cards count from 1 and follow the order of the candidates: a receiver at index 2 is on "Card
    // 3".
    const QString card = "Card " + QString::number(receiver - candidates.begin() + 1);
    EXPECT_EQ(Text(card + "/PlayerName").toStdString(), receiver->username());
    Tap(card);
    Finish();
    const auto choices = Server().Requests<Proto::Gift::ChooseReceiverRequest>("ChooseReceiver");
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].giftid(), receiver->giftid());
}

IN_EVERY_EDITION(EditionMinigamesTest);

} // namespace
} // namespace Testing
