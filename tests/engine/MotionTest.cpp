/*
 * Checks placement, canvas scaling, tweens, QML animations and the test driver's own input against
 * numbers worked out by hand. Each test loads a small QML tree, changes it through the engine and
 * reads the resulting item properties. Time moves by `Wait` alone, so animation values can be
 * predicted up to a frame's tolerance.
 */
#include "engine/Input.h"
#include "engine/geometry/RectTransform.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "tests/support/driver/Driver.h"

#include <QQuickWindow>

namespace Testing {
namespace {

using namespace Engine;
using Geometry = Driver;
using Motion = Driver;
using Controls = Driver;

TEST_F(Geometry, RectanglesCountUpwardsFromTheirAnchors) {
    QQuickItem* root = Load(R"(Item { width: 1080; height: 1920
        Item { objectName: "box"; width: 100; height: 40; RectTransform {} } })");
    QQuickItem* box = Find(root, "box");
    auto* rect = Find<RectTransform>(box);

    rect->SetAnchoredPosition({10, 200});
    // The anchor and pivot start in the middle and y counts upwards: the box's centre lands at
    // (540 + 10, 960 - 200) = (550, 760), and half its size less gives (500, 740).
    EXPECT_EQ(box->position(), QPointF(500, 740));
    // World positions count from the parent's centre here, a hundred units to one.
    EXPECT_EQ(rect->WorldPosition(), QPointF(0.1, 2));
    rect->SetWorldPosition({0, -1});
    EXPECT_EQ(rect->AnchoredPosition(), QPointF(0, -100));

    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({20, -150});
    rect->SetOffsetMax({-30, -50});
    root->setWidth(500);
    // The box now stretches along the top edge: left 20, right 500 - 30 = 470, top 50 and bottom
    // 150, hence 450 by 100.
    EXPECT_EQ(QRectF(box->position(), box->size()), QRectF(20, 50, 450, 100));

    rect->SetPivot({0, 0});
    // Items count downwards, so (0, 100) is the lower left corner of the 100 high box, the point
    // of pivot (0, 0). Scaling must leave it in place.
    const QPointF corner = box->mapToItem(root, {0, 100});
    rect->SetScale({2, 3});
    EXPECT_EQ(box->mapToItem(root, {0, 100}), corner);
}

TEST_F(Geometry, TheCanvasFitsAnyWindow) {
    Load("Item {}");
    const QQuickItem* canvas = Runtime::Current().Canvas();
    ResizeWindow(405, 945);
    // A narrow window keeps the width of 1080 and grows the height: 945 * 1080 / 405 = 2520.
    EXPECT_EQ(canvas->size(), QSizeF(1080, 2520));
    ResizeWindow(720, 960);
    // A wide one keeps 1080 by 1920 at half size and leaves (720 - 540) / 2 = 90 on either side.
    EXPECT_EQ(canvas->mapRectToScene(canvas->boundingRect()), QRectF(90, 0, 540, 960));
}

TEST_F(Motion, ALaterTweenTakesOverAndNoneOutlivesItsTarget) {
    QQuickItem* item = Load("Item {}");
    int completed = 0;
    const auto count = [&] { ++completed; };
    Tweens::Property(item, "x", 100, {.seconds = 1, .ease = QEasingCurve::Linear, .onComplete = count});
    Tweens::Property(item, "x", 0, {.seconds = 1, .ease = QEasingCurve::Linear, .delay = 0.5, .onComplete = count});
    Wait(1);
    // The first tween has reached 50 when the second takes over after half a second; half of the
    // second's way back to 0 gives 25.
    EXPECT_NEAR(item->x(), 25, 1);
    Wait(0.5);
    EXPECT_EQ(item->x(), 0);

    Tweens::Property(item, "y", 1, {.seconds = 1, .onComplete = count});
    Destroy(item);
    Wait(2);
    // Only the second tween on x completed: the one it replaced and the one whose target was
    // destroyed never report.
    EXPECT_EQ(completed, 1);
}

TEST_F(Motion, QmlAnimationsAndTimersFollowGameTime) {
    QQuickItem* item = Load(R"(Item { id: root
        Timer { running: true; interval: 30000; onTriggered: root.y = 1 }
        Animator { id: animator
            NumberAnimation { objectName: "Slide"; target: root; property: "x"; to: 100; duration: 2000 / animator.speed }
        } })");
    auto* animator = Find<Animator>(item);
    animator->SetSpeed(2);
    animator->Play("Slide");
    Wait(0.5);
    // At speed 2 the slide lasts 2000 / 2 = 1000 ms, so half a second covers half of the 100.
    EXPECT_NEAR(item->x(), 50, 4);
    EXPECT_THROW(animator->Play("Jump"), MissingObject);
    Wait(29);
    // 29.5 seconds of game time have passed, just short of the timer's 30.
    EXPECT_EQ(item->y(), 0);
    Wait(1);
    EXPECT_EQ(item->y(), 1);
}

TEST_F(Controls, LettersTypedIntoAFieldAreNoShortcuts) {
    QQuickItem* field = Load("TextInput { width: 400; height: 100 }");
    int shortcuts = 0;
    QObject::connect(&Runtime::Current(), &Runtime::frameStarted, field,
                     [&] { shortcuts += Input::KeyDown(Qt::Key_B); });
    // Pressed before the field is typed into, so this one counts as a shortcut; the two in "bob"
    // must not.
    Key(Qt::Key_B, "b");
    Type(field, "bob");
    EXPECT_EQ(Text(field), "bob");
    EXPECT_EQ(shortcuts, 1);
}

TEST_F(Controls, TheDriverCannotTapWhatAPlayerCannot) {
    Load(R"(Item {
        MouseArea { objectName: "covered"; width: 100; height: 100 }
        MouseArea { objectName: "cover"; width: 100; height: 100 }
        MouseArea { objectName: "faded"; y: 200; width: 100; height: 100; opacity: 0 }
        MouseArea { objectName: "outside"; y: 3000; width: 100; height: 100 } })");
    // "cover" lies exactly over "covered" as the later sibling, so it takes the tap and the one
    // beneath is refused.
    Tap("cover");
    for (const char* name : {"faded", "outside", "covered"})
        EXPECT_THROW(Tap(name), std::runtime_error) << name;
}

} // namespace
} // namespace Testing
