#include "engine/geometry/RectTransform.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "tests/journeys/spin/SpinTest.h"
#include "tests/support/MatchSteps.h"
#include "ui/localization/format/Util.h"
#include "ui/match/floor/InningInfoTab.h"
#include "ui/match/spin/BetControls.h"
#include "ui/shell/gifts/GiftTabScript.h"

namespace Testing {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Tolerance in seconds for measured times: two and a half frames, so that an event noticed a frame
// or two late still passes.
constexpr double kFrameSlack = 2.5 * Driver::kFrameSeconds;

class RevealTest : public SpinTest {
protected:
    using SpinTest::SpinTest;

    // Names come in the order of the children of "Flights", not in the order in which the flights
    // began. The expected lists in the tests depend on this.
    QStringList FlightsUnderWay() const {
        QStringList names;
        for (QQuickItem* flight : Get("Flights")->childItems()) {
            if (Engine::Find<Engine::ParticleEmitter>(flight)->IsEmitting())
                names.append(flight->objectName());
        }
        return names;
    }

    // A snapshot of the coins in the air at this moment, so it has to be read soon after the
    // reveal ends.
    std::size_t Coins() const { return Get<Engine::ParticleEmitter>("CoinEmiter")->Poses().size(); }

    // The outer cards rest 333.4 to either side of the middle one. QPointF compares with a small
    // tolerance, so rounding left by a movement passes while a visible offset does not.
    void ExpectCardsInPlace() const {
        for (const auto& [card, x] : {std::pair{"Card1", -333.4}, {"Card2", 0.0}, {"Card3", 333.4}}) {
            EXPECT_EQ(Get<Engine::RectTransform>(card)->AnchoredPosition(), QPointF(x, 0)) << card;
            EXPECT_EQ(Get<Engine::RectTransform>(card)->Scale(), QPointF(1, 1)) << card;
        }
    }
};

// All rows are played on one floor without a restart, so each row after the first also shows that
// the spin before it left nothing behind that disturbs the next.
TEST_F(RevealTest, EachReplyIsRevealedInTimeAndThenApplied) {
    struct Won {
        int energy = 0, gloves = 0, power = 0;
    };
    const struct {
        const char* spin;
        // Empty means that the reply carries no reward at all, which is a different message from a
        // reward of zeros.
        std::optional<Won> won;
        // A reply may name more symbols than there are cards: Glove_Glove_Bag_Cone shows glove,
        // glove and bag.
        const char* cards;
        // Seconds from the start of the reveal to the third card and to its completion. In these
        // rows the third card comes at 0.85 instead of 0.45 when the first two are equal or are
        // TAL and SE. Completion follows 1 s after the third card, or 1.2 s after it for three
        // equal cards.
        double thirdCard, complete;
        const char *icon, *amount, *sound;
        std::size_t coins;
        const char* flights;
    } cases[] = {
        {"Bag_SE_Cone", {}, "bag jackpot-middle cone", 0.45, 1.45, "xp", "7", "xp-low", 7, ""},
        {"Gift_Shoot_Shoot", {}, "gift shoot-tirn shoot-tirn", 0.45, 1.45, "xp", "7", "xp-low", 7, ""},
        {"Glove_Glove_Bag_Cone", {}, "glove glove bag", 0.85, 1.85, "xp", "7", "xp-low", 7, ""},
        {"TAL_SE_Energy", {}, "jackpot-left jackpot-middle energy", 0.85, 1.85, "xp", "7", "xp-low", 7, ""},
        {"Cone_Cone_Cone", {}, "cone cone cone", 0.85, 2.05, "xp", "7", "xp-mid", 14, ""},
        {"Bag_Bag_Bag", {}, "bag bag bag", 0.85, 2.05, "xp", "7", "xp-high", 21, ""},
        {"Energy_Energy_Energy", Won{.energy = 15}, "energy energy energy", 0.85, 2.05, "energy", "15", "xp-low", 7,
         "energyParticle"},
        {"Glove_Glove_Glove", Won{.gloves = 1}, "glove glove glove", 0.85, 2.05, "glove", "1", "xp-low", 7,
         "gloveParticle"},
        {"Power_Power_Power", Won{.power = 1500}, "power-tirn power-tirn power-tirn", 0.85, 2.05, "power-tirn", "1.5k",
         "xp-mid", 14, "powerLeftParticle"},
        {"TAL_SE_NA", Won{4, 1, 900}, "jackpot-left jackpot-middle jackpot-right", 0.85, 1.85, "power-tirn", "900",
         "firework-03", 0, "energyParticle gloveParticle powerLeftParticle"},
    };
    EnterFloor();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.spin);
        auto reply = Reply(row.spin);
        if (row.won) {
            reply.mutable_reward()->set_energy(row.won->energy);
            reply.mutable_reward()->set_gloves(row.won->gloves);
            reply.mutable_reward()->set_power(row.won->power);
        }
        // Energy and experience carry over from row to row, so the expected values are built on
        // what the player has now.
        const int energy = State().GetUserProfile()->energy();
        const qint64 experience = Experience();
        // Without this, the count of "card-turn" would include the three turns of the previous row
        // and the wait below would not work.
        sounds.clear();

        Spin(reply);
        // Spin returns once the cards have been parsed, so the time spent on the tap and on the
        // server's answer is not measured.
        const double start = Engine::GameClock::Time();
        WaitUntil([this] { return sounds.count("card-turn") == 3; });
        EXPECT_NEAR(Engine::GameClock::Time() - start, row.thirdCard, kFrameSlack);
        // The symbols must be read before Finish, since the cards are face down again afterwards.
        EXPECT_EQ(CardSprites().join(' '), row.cards);
        EXPECT_EQ(Experience(), experience) << "nothing is applied before the reveal has ended";
        Finish();
        EXPECT_NEAR(Engine::GameClock::Time() - start, row.complete, kFrameSlack);

        EXPECT_THAT(CardSprites(), Each(QString("card-down-tirn")));
        EXPECT_EQ(Sprite("ResultTable/Symbol"), row.icon);
        EXPECT_EQ(Text("ResultTable/Text"), row.amount);
        EXPECT_EQ(Get<Engine::Label>("ResultTable/Text")->Color().alpha(), 255);
        EXPECT_EQ(sounds.last(), row.sound);
        EXPECT_EQ(Coins(), row.coins);
        EXPECT_EQ(FlightsUnderWay().join(' '), row.flights);
        EXPECT_EQ(Experience(), experience + 7);
        // A spin costs 3 energy and the win is added on top: 15 won leaves the player with 12 more
        // than before.
        EXPECT_EQ(State().GetUserProfile()->energy(), energy - 3 + row.won.value_or(Won()).energy);
        // The number of gloves is taken from the reply's profile, which Reply sets to 2. The row
        // that wins a glove therefore also ends at 2, not at 3.
        EXPECT_EQ(State().GetUserProfile()->gloves(), 2);
        // Gives the cards time to come to rest, and this row's coins and flights time to run out
        // before the next row counts its own.
        FastForward(1.5);
        ExpectCardsInPlace();
    }
    EXPECT_EQ(State().GetSpinHistory().size(), std::size(cases));
}

TEST_F(RevealTest, ATripleGathersAndReturnsAlsoOnSlowFrames) {
    EnterFloor();
    Spin(Reply("Bag_Bag_Bag"));
    // For a triple, 1.4 s lies between the third card at 0.85 s and completion at 2.05 s. By then
    // the outer cards have moved onto the middle one, which has grown to 1.1.
    Wait(1.4);
    EXPECT_NEAR(Get<Engine::RectTransform>("Card1")->AnchoredX(), 0, 0.1);
    EXPECT_NEAR(Get<Engine::RectTransform>("Card3")->AnchoredX(), 0, 0.1);
    EXPECT_NEAR(Get<Engine::RectTransform>("Card2")->Scale().y(), 1.1, 0.001);
    Finish();

    Spin(Reply("Bag_Bag_Bag"));
    // The same triple is run through with FastForward instead of Wait, far past its 2.05 s, and
    // must still put the cards back exactly.
    FastForward(12);
    ExpectCardsInPlace();
}

using RevealInEdition = InEdition<RevealTest>;

TEST_P(RevealInEdition, AFreeSpinATripleAJackpotAndAnAutoSpinPlayOut) {
    // The rule is changed in the server's world before EnterFloor starts the game, so the client
    // meets it from the beginning.
    SetFreeLiveSpin(4);
    EnterFloor();
    EXPECT_TRUE(Shown("LiveSpinFreeRibbon"));
    Screenshot("spin-free");

    Spin(Reply("Bag_Bag_Bag"));
    Wait(1.4);
    EXPECT_NEAR(Get<Engine::RectTransform>("Card1")->AnchoredX(), 0, 0.1);
    Screenshot("spin-triple");
    Finish();

    auto jackpot = Reply("TAL_SE_NA");
    jackpot.mutable_reward()->set_energy(4);
    jackpot.mutable_reward()->set_gloves(1);
    jackpot.mutable_reward()->set_power(900);
    Spin(jackpot);
    // The jackpot's third card turns at 0.85 s and the reveal completes at 1.85 s, so the picture
    // shows all three cards open.
    Wait(1.2);
    Screenshot("spin-jackpot");
    Finish();
    EXPECT_EQ(FlightsUnderWay().join(' '), "energyParticle gloveParticle powerLeftParticle");
    FastForward(1.5);

    Server().Script(Standin::kSpinStream, Reply("Cone_Bag_Gift"), 20);
    HoldAttackButton();
    FastForward(6);
    EXPECT_TRUE(Engine::FindOfType<UI::Match::BetControls>()->IsAutoAttackOn());
    Screenshot("spin-auto");
    Tap("AttackButton");
}

TEST_P(RevealInEdition, ASpinsResultStaysOnTheFloorItWasSpunOn) {
    EnterFloor();
    Spin("Bag_SE_Cone");
    Finish();
    // Looked up once and read again after the floor has changed: the same label serves both
    // floors, so an old result would still be in it.
    const auto* result = Get<Engine::Label>("SpinningUI/ResultPanel/ResultTable/Text");
    // If no result were visible here, finding the label empty on the other floor would prove
    // nothing.
    ASSERT_FALSE(result->Text().isEmpty());
    ASSERT_EQ(result->Color().alphaF(), 1);

    Tap("InningSubScreen/BackButton");
    WaitShown("MatchSubScreen");
    FastForward(1);
    OpenFloor(*this, 1);
    // EnterFloor opened the first floor of the match; this makes sure that the checks below really
    // look at another one.
    EXPECT_EQ(Engine::FindOfType<UI::Match::InningInfoTab>()->getRendererFloor()->floor(), 1);
    EXPECT_EQ(result->Text(), "");
    EXPECT_EQ(result->Color().alphaF(), 0);
    EXPECT_EQ(Get<Engine::Picture>("SpinningUI/ResultPanel/ResultTable/Symbol")->Color().alphaF(), 0);
    // Looks at 0, 1 and 2 s, because the step forward comes after each check. A gain that pops up
    // late is caught too.
    for (int second = 0; second < 3; ++second, FastForward(1))
        EXPECT_FALSE(Shown("PowerPopout")) << "the gain of the floor spun on, " << second << " s after";
    Screenshot("floor-unspun");
}

IN_EVERY_EDITION(RevealInEdition);

TEST_F(RevealTest, WonPowerGoesToTheOwnSideWhenAway) {
    EnterFloor(Standin::kAway);
    auto* floor = Engine::FindOfType<UI::Match::InningInfoTab>();
    // Read before the spin and held in 64 bits, so that adding INT_MAX below cannot overflow.
    const qint64 before = floor->getRendererFloor()->awaypower();
    auto reply = Reply("Power_Bag_Cone");
    reply.mutable_reward()->set_power(INT_MAX);
    Spin(reply);
    Finish();
    EXPECT_EQ(floor->PowerEnemy->Text(), UI::Util::ShortenBigNumber(before + INT_MAX));
    EXPECT_THAT(FlightsUnderWay(), ElementsAre("powerRightParticleRightPos"));

    QQuickItem* end = Get<Engine::ParticleEmitter>("powerRightParticleRightPos")->Target();
    // The flight has to end in the right half of its parent, where the away side's power is shown.
    EXPECT_GT(end->x(), end->parentItem()->width() / 2);
    // The burst is a child added to the flight's target on arrival. Waiting for it first keeps the
    // later check for no children from passing merely because nothing has arrived yet.
    WaitUntil([end] { return !end->childItems().isEmpty(); }, 2);
    FastForward(3.5);
    EXPECT_THAT(end->childItems(), IsEmpty()) << "the burst is removed";
    EXPECT_FALSE(Get("powerRightParticleRightPos")->isVisible());
}

TEST_F(RevealTest, AFaultyReplyIsLoggedAndSpinningGoesOn) {
    EnterFloor();
    // In turn: no symbols, too few, an unknown one, a triple of Shoot, and names in the wrong
    // case. Each must be logged and must leave the button able to send the next spin.
    for (const std::string spin : {"", "Bag_Bag", "Bag_Banana_Bag", "Shoot_Shoot_Shoot", "GIFT_gift_Gift"}) {
        log.Expect("The spin reply \"" + spin + "\" cannot be played");
        const int sent = SpinsSent();
        Server().Script(Standin::kSpinStream, Reply(spin));
        // Tapped directly, because Spin would wait for a reveal to begin.
        Tap("AttackButton");
        FastForward(2);
        EXPECT_EQ(SpinsSent(), sent + 1) << spin;
    }
    EXPECT_EQ(completions, 0);

    // A copy of the profile itself, so that it keeps the old values whatever the spin does to the
    // state.
    const auto before = *State().GetUserProfile();
    auto withoutProfile = Reply("Cone_Bag_Gift");
    // Protobuf reads an absent profile as zeros. Level and gloves must keep their values instead
    // of dropping to 0.
    withoutProfile.clear_profile();
    Spin(withoutProfile);
    Finish();
    EXPECT_EQ(State().GetUserProfile()->level(), before.level());
    EXPECT_EQ(State().GetUserProfile()->gloves(), before.gloves());
}

TEST_F(RevealTest, AStreamThatBreaksMidSpinLeavesThePlayerAbleToSpin) {
    EnterFloor();
    log.Expect("Attempting to reconnect SpinListener");
    Server().Fail(Standin::kSpinStream, Standin::Code::Internal);
    Tap("AttackButton");
    // The second opening is the reconnection after the failure; only then can the next spin be
    // answered.
    WaitUntil([this] { return Server().TimesOpened(Standin::kSpinStream) == 2; });
    Step(3);
    Spin("Cone_Bag_Gift");
    Finish();
}

TEST_F(RevealTest, ARefreshDuringTheRevealDoesNotCountTheSpinTwice) {
    EnterFloor();
    Spin("Energy_Energy_Energy");
    // The refresh may bring a profile that already includes this spin. If the end of the reveal
    // added the gain again, experience and energy would exceed the server's.
    State().FetchUserAsync();
    Finish();
    EXPECT_EQ(Experience(), Server().WithWorld([](Standin::World& world) { return world.me.experience; }));
    EXPECT_EQ(State().GetUserProfile()->energy(),
              Server().WithWorld([](Standin::World& world) { return world.account.energy; }));
}

TEST_F(RevealTest, ClaimedGiftsAreShownOnceAtTheNextRender) {
    EnterFloor();
    // Claiming only collects the gifts; nothing flies until the floor is rendered. The second
    // render must not show them again, so energy and power appear once each.
    for (const auto type : {Proto::Gift::EXP, Proto::Gift::BOOST_ENERGY, Proto::Gift::EXP, Proto::Gift::POWER})
        UI::GiftTabScript::onGiftClaimed.Raise(type);
    // Kept for comparison by identity: the render has to put a new profile in place, not leave the
    // old one.
    const auto profile = State().GetUserProfile();
    EXPECT_THAT(FlightsUnderWay(), IsEmpty());

    State().RenderInning(false);
    State().RenderInning(false);
    Step(5);
    EXPECT_EQ(Coins(), 15u);
    EXPECT_THAT(FlightsUnderWay(), ElementsAre("energyParticle", "powerLeftParticle"));
    EXPECT_NE(State().GetUserProfile(), profile);
}

TEST_F(RevealTest, AfterALongAutoSpinTheClientAgreesWithTheServer) {
    constexpr int kSpins = 200;
    // At 3 energy a spin, 200 spins need 600, so the run cannot stop for lack of energy.
    Server().WithWorld([](Standin::World& world) { world.account.energy = 2000; });
    EnterFloor();
    QQuickItem* popups = Get("PopupLayer");
    const std::array choices{Get("Shoot 2"), Get("Card 2")};
    HoldAttackButton();
    for (int frame = 0; completions < kSpins; ++frame) {
        // At most 4000 rounds of 0.4 s, so a stalled auto-spin fails the test instead of looping
        // without end.
        ASSERT_LT(frame, 20 * kSpins) << "auto-spin has stalled after " << completions << " spins";
        StepBy(0.4);
        // Popups and choices that come up on the way are answered as a player would, a popup's
        // button before a choice, so that they do not hold up the spins.
        if (auto* claim = Engine::FindInChildren<Engine::Button>(popups); claim && Shown(claim))
            Tap(claim);
        else if (const auto choice = std::ranges::find_if(choices, &Engine::IsShown); choice != choices.end())
            Tap(*choice);
        // Switched off after 199 completed reveals, so that the 200th spin is the last and the
        // number sent matches exactly.
        if (completions == kSpins - 1)
            Engine::FindOfType<UI::Match::BetControls>()->AutoAttackOff();
    }

    const auto profile = State().GetUserProfile();
    Server().WithWorld([&](Standin::World& world) {
        EXPECT_EQ(profile->energy(), world.account.energy);
        // The client keeps experience as text, so the server's number is converted before the two
        // are compared.
        EXPECT_EQ(profile->currentexp(), std::to_string(world.me.experience));
        EXPECT_EQ(profile->gloves(), world.account.gloves);
        EXPECT_EQ(profile->level(), world.me.level);
    });
    EXPECT_EQ(SpinsSent(), kSpins);
}

} // namespace
} // namespace Testing
