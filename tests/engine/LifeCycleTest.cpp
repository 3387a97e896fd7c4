/*
 * Drives the engine's object life cycle and scene changes through a recording component and
 * compares the calls it wrote down, in order. Scenes are built from QML text, changed through the
 * engine's functions and advanced by `Step`, so each expectation covers the frames between two
 * calls of `Probe::TakeDiary`, which empties the diary. The first tests look at single objects,
 * later ones at scene loads, including those made in slices in the background. The diary, the list
 * of made probes and their count are static and shared by all tests; the fixture clears the first
 * two but not the count.
 */
#include "engine/Runtime.h"
#include "engine/scene/Presence.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "tests/engine/Probe.h"
#include "tests/support/driver/Driver.h"

#include <QFile>
#include <QQmlEngine>

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// An unnamed item stands between "a" and "b", and "c" starts invisible, so one tree covers
// nesting, lookup by name and an inactive object. The root's own probe is declared last, yet its
// calls are expected first.
constexpr auto kFamily = R"(import Probes
    Item { objectName: "a"
        Item { Item { objectName: "b"; Probe {} } }
        Item { objectName: "c"; visible: false; Probe {} }
        Probe {}
    })";

class LifeCycle : public Driver {
protected:
    // Registering also empties the diary and the list of made probes, so nothing written in an
    // earlier test leaks into this one.
    LifeCycle() { Probe::Register(); }

    // Writes a scene file whose root is named after the scene and carries a probe of its own,
    // which makes one probe more than `rows` brings.
    void RegisterScene(const QString& name, const QString& rows = {}) {
        QFile file(DataFolder() + "/" + name + ".qml");
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        // Both arguments are put in by one call, so a "%1" or "%2" inside `rows` would stay as it
        // is.
        file.write(
            QString("import QtQuick; import Pitchhaven.Engine; import Probes; Item { objectName: '%1'; Probe {} %2 }")
                .arg(name, rows)
                .toUtf8());
        // The text reaches the disk at the latest when `file` goes out of scope, which is before a
        // caller can load the scene.
        Scenes::Register(name, QUrl::fromLocalFile(file.fileName()));
    }
};

TEST_F(LifeCycle, RunsInTreeOrderAndSkipsInactiveObjects) {
    QQuickItem* root = Load(kFamily);
    // Creation and enabling come in pairs, object by object from the root down; "c" is created
    // although it is invisible, but not enabled.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("a.created", "a.enabled", "b.created", "b.enabled", "c.created"));

    Find<Probe>(root)->WantAfterFrame();
    Find<Probe>(root, "b")->WantEveryFrame();
    Find<Probe>(root, "c")->WantEveryFrame();
    Step();
    // First calls come before the per-frame ones, and after-frame calls come last. "c" asked for
    // frames too but gets none, not even its first.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("a.first", "b.first", "b.every", "a.after"));

    SetActive(root, false);
    Step(3);
    // Three frames pass, yet there is one disabling each and no frame call.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("a.disabled", "b.disabled"));
    // Switching an ancestor off leaves the object's own flag alone, which is why it comes back by
    // itself below.
    EXPECT_TRUE(IsActiveSelf(Find(root, "b")));

    SetActive(root, true);
    Destroy(root);
    Step();
    // Destruction waits until the frame's calls are done, so `b.every` and `a.after` still happen.
    // The first-frame call isn't repeated after enabling again, and "c" is destroyed without a
    // disabling because it was never enabled.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("a.enabled", "b.enabled", "b.every", "a.after", "a.disabled",
                                                "a.destroyed", "b.disabled", "b.destroyed", "c.destroyed"));
    EXPECT_EQ(TryFindOfType<Probe>(), nullptr);
}

TEST_F(LifeCycle, AnObjectGetsNoFrameCallInTheFrameThatMadeIt) {
    // A delay of 0 makes the callback run inside the next `Step`, so the second object is born in
    // the middle of a frame.
    Find<Probe>(Load("import Probes\nItem { Probe {} }"))->After(0, [this] {
        Find<Probe>(Load("import Probes\nItem { objectName: 'late'; Probe {} }"))->WantAfterFrame();
        // Drops the creation and enabling calls, so the check after this frame sees frame calls
        // only.
        Probe::TakeDiary();
    });
    Step();
    EXPECT_THAT(Probe::TakeDiary(), IsEmpty());
    Step();
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("late.first", "late.after"));
}

TEST_F(LifeCycle, AFrameVisitsNoObjectThatIsHiddenOrAsksForNoCall) {
    constexpr int kRows = 1000;
    QQuickItem* root = Load(QString(R"(import Probes
        Item { Repeater { model: %1; Item { Probe {} } }
            Item { objectName: "hidden"; visible: false; Repeater { model: %1; Item { Probe {} } } } })")
                                .arg(kRows));
    // The lookup reaches inactive objects as well, so the hidden rows hold a wish for frames while
    // they are off.
    for (Probe* probe : FindAllInChildren<Probe>(Find(root, "hidden")))
        probe->WantEveryFrame();
    Step();
    // Throws away the creation calls and the visible rows' first-frame calls, which would
    // otherwise fill the diary checked next.
    Probe::TakeDiary();

    Step(3);
    EXPECT_THAT(Probe::TakeDiary(), IsEmpty());
    // The visible thousand ask for nothing and the hidden thousand are inactive, so the schedule
    // itself is empty, which a silent diary alone wouldn't prove.
    EXPECT_EQ(World::Get().Scheduled(), 0U);

    SetActive(Find(root, "hidden"), true);
    Step();
    EXPECT_EQ(World::Get().Scheduled(), std::size_t{kRows});
    // The rows also write their enabling and first frame here, hence the filter.
    EXPECT_EQ(Probe::TakeDiary().filter(".every").size(), kRows);
}

TEST_F(LifeCycle, AThrowingComponentIsLoggedAndSparesTheOthers) {
    // Must stand before `Load`, because the "faulty" probe already throws when it is created.
    log.Expect("probe fault");
    Load("import Probes\nItem { objectName: 'faulty'; Probe {} Item { objectName: 'b'; Probe {} } }");
    Step();
    EXPECT_THAT(Probe::TakeDiary().filter("b."), ElementsAre("b.created", "b.enabled", "b.first"));
}

TEST_F(LifeCycle, ComponentsMadeAndDeletedByARepeaterAreFollowed) {
    QQuickItem* root = Load(R"(import Probes
        Item { id: root; property int count: 0
            Repeater { model: root.count; Item { objectName: "row"; Probe {} } } })");
    root->setProperty("count", 2);
    Step();
    ASSERT_EQ(FindAllOfType<Probe>().size(), 2);
    // Leaves one row wanting frames when the Repeater deletes it, so a reference kept to it would
    // be used in the two frames that follow.
    FindOfType<Probe>()->WantEveryFrame();
    root->setProperty("count", 0);
    Step(2);
    EXPECT_THAT(FindAllOfType<Probe>(), IsEmpty());
}

TEST_F(LifeCycle, ChildrenChangesAreReportedOnceTheChildIsWhole) {
    // The row is only a Component property here, so no row exists until the test instantiates it.
    QQuickItem* root = Load(R"(import Probes
        Item { objectName: "list"; Probe {} property Component row: Item { objectName: "row"; Probe {} } })");
    Find<Probe>(root)->WantChildrenChanged();
    Step();
    Probe::TakeDiary();
    Destroy(Instantiate(root->property("row").value<QQmlComponent*>(), root));
    // The parent hears of the child after the child's own creation and enabling, and once rather
    // than for each step of its making.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("row.created", "row.enabled", "list.children"));
    Step();
    // The row was marked for destruction at once but still lives through this frame's first call;
    // the parent is told again after it is gone.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("row.first", "row.disabled", "row.destroyed", "list.children"));
}

TEST_F(LifeCycle, PathsLookThroughUnnamedItemsOnlyAndNameWhatIsMissing) {
    QQuickItem* root = Load(R"(Item { objectName: "Owner"
        Row { Item { objectName: "Button"; Column { Item { objectName: "Text" } } } } })");
    // The path skips the Row and the Column. Two steps up from the text, past the Column, is the
    // button.
    EXPECT_EQ(Find(root, "Button/Text")->parentItem()->parentItem()->objectName(), "Button");
    // "Button" has a name, so it may not be left out of the path.
    EXPECT_THAT([&] { Find(root, "Text"); }, ThrowsMessage<MissingObject>(HasSubstr(R"("Text" below "Owner")")));
}

TEST_F(LifeCycle, PresenceFollowsEveryAncestorsOpacity) {
    QQuickItem* root = Load("Item { Item { Item { objectName: 'leaf'; property bool seen: Presence.shown } } }");
    root->setOpacity(0);
    EXPECT_FALSE(Find(root, "leaf")->property("seen").toBool());
    // Half transparent still counts as shown; only the zero above hides the leaf.
    root->setOpacity(0.5);
    EXPECT_TRUE(Find(root, "leaf")->property("seen").toBool());
}

TEST_F(LifeCycle, ScenesChangeAtTheFramesEndAndKeepPersistentObjects) {
    Scenes::KeepAcrossScenes(Load("import Probes\nItem { objectName: 'kept'; Probe {} }"));
    RegisterScene("One");
    RegisterScene("Two");
    Scenes::Load("One");
    Step(2);
    Probe::TakeDiary();

    Scenes::Load("Two");
    // Asking for a scene changes nothing until the frame ends.
    EXPECT_EQ(Scenes::Active().name, "One");
    Step();
    // The old scene is gone before the new one is created, and the persistent object is told of
    // the load before the new scene's own objects. "Two" has no first-frame call yet, since it was
    // made at this frame's end.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("One.disabled", "One.destroyed", "Two.created", "Two.enabled",
                                                "kept.loaded", "Two.loaded"));
}

TEST_F(LifeCycle, ABackgroundLoadIsHeldUntilAllowedAndALaterLoadAbandonsIt) {
    Load("Item {}");
    RegisterScene("One");
    RegisterScene("Two");
    const auto held = Scenes::LoadInBackground("One");
    // Has to come before the first `Step`, or the scene could be shown in it.
    held->AllowActivation(false);
    Step(5);
    EXPECT_EQ(held->Progress(), SceneLoad::kPrepared);
    EXPECT_THAT(Probe::TakeDiary(), IsEmpty());

    const auto later = Scenes::LoadInBackground("Two");
    // Permission that comes after a later load was started doesn't bring the held scene back.
    held->AllowActivation(true);
    WaitUntil([&] { return later->IsDone(); });
    EXPECT_TRUE(held->IsAbandoned());
    EXPECT_EQ(Scenes::Active().name, "Two");
}

TEST_F(LifeCycle, AHeldBackgroundSceneIsMadeApartAndComesToLifeWholeOnceShown) {
    constexpr int kRows = 3000;
    Load("Item {}");
    RegisterScene("Big", QString("Repeater { model: %1; Item { objectName: 'row'; Probe {} } }").arg(kRows));
    RegisterScene("Two");
    // The count is never reset between tests, so the checks below use the difference to this
    // value.
    const int before = Probe::alive;
    const auto held = Scenes::LoadInBackground("Big");
    held->AllowActivation(false);
    // The extra one is the probe on the scene's root.
    WaitUntil([&] { return Probe::alive == before + kRows + 1; });
    Step(2);
    EXPECT_THAT(Probe::TakeDiary(), IsEmpty());
    EXPECT_EQ(TryFindItem(Runtime::Current().SceneLayer(), "Big"), nullptr);
    // The list holds guarded pointers, which turn null when their probe is deleted, so each is
    // tested before its name is read.
    const auto big =
        std::ranges::find_if(Probe::made, [](const auto& probe) { return probe && probe->Name() == "Big"; });
    ASSERT_NE(big, Probe::made.end());
    QQuickItem* bigRoot = (*big)->Item();
    EXPECT_FALSE(Presence::Of(bigRoot)->Shown()) << "A scene that is being made apart counts as seen";

    held->AllowActivation(true);
    Step();
    EXPECT_TRUE(Presence::Of(bigRoot)->Shown());
    const QStringList diary = Probe::TakeDiary();
    ASSERT_FALSE(diary.isEmpty());
    EXPECT_EQ(diary.first(), "Big.created");
    EXPECT_EQ(diary.filter("row.created").size(), kRows);
    // The same count as while held: showing the scene brings the prepared objects to life and
    // makes no second set.
    EXPECT_EQ(Probe::alive, before + kRows + 1);
    EXPECT_EQ(Runtime::Current().Qml()->incubationController(), nullptr);

    // A load that is abandoned part-way leaves nothing of itself behind: also not a hidden page's dropdown, which
    // follows its own visibility, and sees it change as it is deleted out of the part-made scene.
    RegisterScene("Huge", "Item { visible: false; Dropdown {} }" + QString(" Item {}").repeated(kRows * 10));
    const auto abandoned = Scenes::LoadInBackground("Huge");
    abandoned->AllowActivation(false);
    // The engine has an incubation controller only while a scene is being made in slices, so this
    // stops with "Huge" part-made.
    WaitUntil([] { return Runtime::Current().Qml()->incubationController() != nullptr; });
    Scenes::Load("Two");
    Step();
    // Deferred deletions are normally left to the event loop; they are forced here so that the
    // counts below see their effect.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(abandoned->IsAbandoned());
    // The one left is the root probe of "Two"; the 3001 of "Big" and the one of "Huge" are gone.
    EXPECT_EQ(Probe::alive, before + 1);
    EXPECT_THAT(Probe::TakeDiary().filter("Two."), ElementsAre("Two.created", "Two.enabled", "Two.loaded"));
    EXPECT_EQ(Runtime::Current().Qml()->incubationController(), nullptr);
}

TEST_F(LifeCycle, ASceneThatFailsToBeMadeInSlicesIsMadeAtOnce) {
    Load("Item {}");
    RegisterScene("Flaky", "Fickle { things: [ QtObject {} ] }" + QString(" Item {}").repeated(1000));
    // Makes the attempt in slices fail. The flag is static, so it has to be open again before the
    // test ends.
    Fickle::open = false;
    const auto load = Scenes::LoadInBackground("Flaky");
    load->AllowActivation(false);
    // The failure doesn't show in the progress: the load still reports itself prepared and waits
    // for permission.
    WaitUntil([&] { return load->Progress() == SceneLoad::kPrepared; });
    Step(2);
    Fickle::open = true;
    load->AllowActivation(true);
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Scenes::Active().name, "Flaky");
    EXPECT_NE(TryFindItem(Runtime::Current().SceneLayer(), "Flaky"), nullptr);
    // A single creation call shows that the failed attempt left no trace in the diary.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Flaky.created", "Flaky.enabled", "Flaky.loaded"));
    EXPECT_EQ(Runtime::Current().Qml()->incubationController(), nullptr);
}

} // namespace
} // namespace Testing
