/*
 * Places small QML fragments in the shell, lets game time pass and compares what the effects have
 * done by then. Many waits end in the middle of a movement, so both the curve and the duration are
 * checked and not just the final state. Engine::Find fetches the effect attached to an item when a
 * test has to start it or listen to it.
 */
#include "engine/geometry/RectTransform.h"
#include "engine/motion/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "platform/Services.h"
#include "tests/ui/shell/widgets/ShellWidgetTest.h"
#include "ui/match/spin/BetControls.h"
#include "ui/shell/effects/BarAnimation.h"
#include "ui/shell/effects/SetAlphaAndFlowAnim.h"
#include "ui/shell/effects/VFX_From_To.h"
#include "ui/shell/effects/emotes/AnimController.h"
#include "ui/shell/effects/emotes/EmotePanel.h"
#include "ui/shell/effects/scenery/TimelineRepeat.h"

namespace {

using EffectsTest = Testing::ShellWidgetTest;

TEST_F(EffectsTest, AFlowWaitsForItsObjectAndSettlesWhereItStoodEvenWhenCutShort) {
    QQuickItem* item = Place(R"(Item {
        visible: false
        RectTransform { anchoredY: 40 }
        SetAlphaAndFlowAnim { yAddition: 100; scaleAddition: 1 }
    })");
    auto* flow = Engine::Find<UI::SetAlphaAndFlowAnim>(item);
    const auto* rect = Engine::Find<Engine::RectTransform>(item);
    int ends = 0;
    flow->onAnimationEnd = [&] { ++ends; };
    flow->StartAnim();
    Wait(2);
    // Started on a hidden item, the flow has not touched the opacity even after two seconds; it
    // waits until the item is activated.
    EXPECT_EQ(item->opacity(), 1);

    Engine::SetActive(item, true);
    EXPECT_NEAR(item->opacity(), 0.1045, 0.001);
    // The movement starts 100 away from the resting place at 40, and the first frame has already
    // covered 0.55 of it.
    EXPECT_NEAR(rect->AnchoredY(), 40 - 99.45, 0.01);
    Wait(0.5);
    // Cuts the run short after half a second and begins a new one. The new run must take its full
    // time and settle at 40, not at the point where the first was interrupted.
    Engine::SetActive(item, false);
    Engine::SetActive(item, true);
    Wait(1.45);
    EXPECT_EQ(ends, 0);
    EXPECT_NEAR(rect->AnchoredY(), 40, 1e-6);
    EXPECT_NEAR(rect->ScaleX(), 1, 1e-6);
    // The end is reported between 1.45 and 1.55 seconds after the restart, and only once, so the
    // interrupted run reports nothing.
    Wait(0.1);
    EXPECT_EQ(ends, 1);
}

TEST_F(EffectsTest, ABarEasesAlongASineAndShowsItsCapsByState) {
    QQuickItem* item = Place(R"(Item {
        BarAnimation { barStart: start; barMiddle: middle; barEnd: end; maxBarWidth: 200 }
        Item { id: start; objectName: "StartCap" }
        Item { id: middle; objectName: "Middle" }
        Item { id: end; objectName: "EndCap" }
    })");
    auto* bar = Engine::Find<UI::BarAnimation>(item);
    EXPECT_FALSE(Shown("StartCap"));
    bar->ShowProgress(20);
    Wait(1.6);
    bar->ShowProgress(80);
    Wait(0.5);
    // A width of 200 for 100 percent makes 2 per percent. Half a second into the way from 20 to 80
    // the value is 20 + 60 * sin(0.5), about 48.8. The sine peaks after about 1.57 seconds, hence
    // the waits of 1.6.
    EXPECT_NEAR(Engine::Find(item, "Middle")->width(), 2 * 48.8, 0.2);
    EXPECT_TRUE(Shown("StartCap"));
    EXPECT_FALSE(Shown("EndCap"));
    // A value above 100 is cut off there, so the width stays at its maximum. The end cap appears
    // only with the full bar.
    bar->ShowProgress(130);
    Wait(1.6);
    EXPECT_EQ(Engine::Find(item, "Middle")->width(), 200);
    EXPECT_TRUE(Shown("EndCap"));
}

TEST_F(EffectsTest, SelfRunningEffectsKeepTheirTimes) {
    // Each case gives a fragment, the time to wait, and the property to read with its expected
    // value. Colour channels are exposed as properties of their own so that they can be read by
    // name, and visibility reads as 0 or 1.
    const struct {
        const char* qml;
        double seconds;
        const char* property;
        double value;
    } cases[] = {
        {"Body { y: 500; FloatingText {} }", 1, "y", 400},
        {"Body { property real alpha: color.a; FloatingText {} }", 1.5, "alpha", 0.25},
        {"Rectangle { property real red: color.r; GradientColorChanger {} }", 1.5, "red", 0.5},
        {"Item { id: me; SpriteFade { spriteRenderers: [me]; fadeIn: false } }", 1.5, "opacity", 0.25},
        {"Item { SpriteFade {} }", 2, "rotation", -90},
        {"Item { id: me; y: 900; ThresholdController { target: me; objectsToToggle: [me] } }", 0.1, "visible", 0},
        {"Item { id: me; y: 999; ThresholdController { target: me; objectsToToggle: [me] } }", 0.1, "visible", 1},
    };
    for (const auto& effect : cases) {
        QQuickItem* item = Place(effect.qml);
        Wait(effect.seconds);
        // Two percent of the value, but at least 0.04: a position of 400 may be off by 8, an
        // opacity of 0.25 by 0.04.
        const double tolerance = std::max(0.04, std::abs(effect.value) * 0.02);
        EXPECT_NEAR(item->property(effect.property).toDouble(), effect.value, tolerance) << effect.qml;
    }
}

TEST_F(EffectsTest, SpentEffectsRemoveThemselves) {
    // A QPointer turns null when its object is deleted, so the test can ask whether the effect is
    // still there without touching freed memory.
    const QPointer text = Place("Body { FloatingText {} }");
    const QPointer snow = qobject_cast<Engine::ParticleEmitter*>(Place("Snow { ParticleDestroyer {} }"));
    snow->SetStartColor(Qt::transparent);
    FastForward(9);
    EXPECT_FALSE(text);
    // One visible frame has to restart the countdown. The emitter therefore survives another 9
    // seconds, 18 in all, and goes only when it has been transparent for up to 11 without a break.
    snow->SetStartColor(Qt::white);
    Step();
    snow->SetStartColor(Qt::transparent);
    FastForward(9);
    EXPECT_TRUE(snow);
    FastForward(2);
    EXPECT_FALSE(snow);
}

TEST_F(EffectsTest, TheGyroscopeRoundsHalvesToEven) {
    QQuickItem* item = Place("Item { Gyro {} }");
    Step();
    Platform::Services::Current().device.SimulateRotation({0, 0.25F, 0});
    Step();
    // 0.25 is exact in binary and so a true tie between 0.2 and 0.3. The even neighbour gives 20,
    // where rounding up would give 30.
    EXPECT_NEAR(item->x(), 20, 0.001);
}

TEST_F(EffectsTest, ThePlayButtonIsPushedWhileHeldAndItsParticlesFollowTheBet) {
    QQuickItem* button = Place(R"(Button {
        y: 400; width: 300; height: 300
        PressedButton {}
        Sparkles { objectName: "Glitter"; PlayButtonEffect {} }
    })");
    Press(button);
    // Moves the button while it is held. It must show 20 below the new place, yet return on
    // release to 400, where it stood before the press.
    button->setY(410);
    Step();
    EXPECT_DOUBLE_EQ(button->y(), 430);
    Release();
    EXPECT_DOUBLE_EQ(button->y(), 400);

    const auto* particles = Get<Engine::ParticleEmitter>("Glitter");
    EXPECT_EQ(particles->StartColor(), Qt::green);
    UI::Match::BetControls::AutoAttackChange.Raise(true, false);
    UI::Match::BetControls::BetSizeChange.Raise(2);
    EXPECT_EQ(particles->StartColor(), Qt::white);
    EXPECT_DOUBLE_EQ(particles->SimulationSpeed(), 0.4);
}

TEST_F(EffectsTest, TimelinesTakeTurnsAndSignalOnlyToAReceiverThatIsOn) {
    QQuickItem* item = Place(R"(Item {
        id: me
        property string played
        TimelineRepeat { timeline1: first; timeline2: second; interval: 1 }
        SignalReceiver { id: receiver; onReceived: me.played += "b" }
        Timeline { id: first; ScriptAction { script: me.played += "a" } }
        Timeline { id: second; ScriptAction { script: receiver.Receive() } }
    })");
    Wait(3.5);
    // The turns come after 1, 2 and 3 seconds: first, second, first.
    EXPECT_EQ(item->property("played").toString(), "aba");
    Tap("BottomBar/ShopButton");
    Wait(2);
    // Two more turns pass at 4 and 5 seconds. The second timeline still takes its turn, but the
    // receiver is off once the shop is open, so its "b" is lost and only an "a" is added.
    EXPECT_EQ(item->property("played").toString(), "abaa");
}

TEST_F(EffectsTest, RewardIconsFlyOneAfterAnother) {
    QQuickItem* item = Place(R"(Item {
        Item { id: from; objectName: "From"; x: 500; y: 900 }
        Item { id: to; x: 100; y: 100 }
        VFX_From_To {
            iconPrefab: Component { Icon { name: "gem" } }
            originDestination: from; destination: to; amount: 3; time: 1; spread: 1; offset: Qt.point(0, 0.5)
        }
    })");
    const QQuickItem* origin = Engine::Find(item, "From");
    Engine::Find<UI::VFX_From_To>(item)->FromTo();
    Wait(0.33);
    // Looks at 0.33, 0.71, 1.09 and 1.47 seconds, and must find 0, 1, 2 and 3 icons.
    for (int icons = 0; icons <= 3; ++icons) {
        EXPECT_EQ(origin->childItems().size(), icons);
        Wait(0.38);
    }
    const QQuickItem* first = origin->childItems().first();
    // The icons are children of the start item, so the centre is mapped to the common parent
    // first. The target lies at 100, 100, and the vertical offset of 0.5 raises the arrival point
    // by 50.
    EXPECT_EQ(first->mapToItem(item, first->boundingRect().center()), QPointF(100, 50));
    Wait(2);
    EXPECT_THAT(origin->childItems(), testing::IsEmpty());
}

TEST_F(EffectsTest, EmotesPlayTheirClipsOnTime) {
    const QString clips = R"(Animator {
        PauseAnimation { objectName: "cardIdle" }
        PauseAnimation { objectName: "Flare_Burn" }
        PauseAnimation { objectName: "Flare_FadeOut" }
        PauseAnimation { objectName: "GG_Shake" }
        PauseAnimation { objectName: "GG_fadeoff" }
    })";
    QQuickItem* card = Place("Item { AnimController { cardEmote: true }" + clips + "}");
    QQuickItem* flare = Place(R"(Item {
        Item { id: sparks; objectName: "Sparks" }
        Item { id: red; objectName: "Flame" }
        Item { id: blue; objectName: "Flame" }
        AnimController { flareEmote: true; sparks: sparks; flareObjects: [red, blue] })" +
                              clips + "}");
    QQuickItem* panel = Place("Item { EmotePanel { emotePrefab: Component { Item {" + clips + "} } } }");
    Engine::Find<UI::AnimController>(flare)->FlareEmote();
    Engine::Find<UI::EmotePanel>(panel)->GGButton();
    // Joins the states in the order card, flare, panel. An animator that plays nothing adds an
    // empty string, which explains the leading space in the first comparison.
    const auto states = [&] {
        QStringList playing;
        for (QQuickItem* emote : {card, flare, panel})
            playing << Engine::FindInChildren<Engine::Animator>(emote)->State();
        return playing.join(' ');
    };

    FastForward(5);
    EXPECT_EQ(states(), " Flare_Burn GG_Shake");
    // Two flames were given and only one is found, so a flare shows just one of them. The sparks
    // stay hidden while it burns and are visible once it fades out.
    EXPECT_EQ(All("Flame").size(), 1);
    EXPECT_FALSE(Engine::Find(flare, "Sparks")->isVisible());
    FastForward(16);
    EXPECT_EQ(states(), "cardIdle Flare_FadeOut GG_fadeoff");
    EXPECT_TRUE(Engine::Find(flare, "Sparks")->isVisible());
}

} // namespace
