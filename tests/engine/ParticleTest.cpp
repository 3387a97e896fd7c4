/*
 * Runs a particle emitter through short scripted spans of time and checks its signals, its
 * particle list and the scene graph it draws. `Make` builds the scene and turns each signal into a
 * character, so one string compare covers both number and order. The second fixture also renders
 * every frame and walks the emitter's paint node, matching drawn quads to particles by position.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleNode.h"
#include "tests/support/driver/Driver.h"

#include <QAbstractAnimation>
#include <QImage>
#include <QSGGeometryNode>
#include <QTemporaryDir>
#include <private/qquickitem_p.h>

namespace Testing {
namespace {

using Engine::ParticleEmitter;

class Particles : public Driver {
protected:
    // The emitter, the counter it may fly to and the signal log are set up here; call it before
    // using `emitter`, which is null until then.
    void Make(const QString& settings) {
        root = Load(QStringLiteral(R"(Item { width: 1080; height: 1920
            Item { id: counter; objectName: "counter"; x: 800; y: 20; width: 100; height: 60 }
            ParticleEmitter { objectName: "emitter"; x: 500; y: 1500; %1 } })")
                        .arg(settings));
        emitter = Engine::Find<ParticleEmitter>(root, "emitter");
        QObject::connect(emitter, &ParticleEmitter::firstArrived, [this] { signalled += 'F'; });
        QObject::connect(emitter, &ParticleEmitter::arrived, [this] { signalled += 'a'; });
        QObject::connect(emitter, &ParticleEmitter::finished, [this] { signalled += '.'; });
    }

    // Tells whether the emitter does work each frame: its child animation is its clock and should
    // rest when there is nothing to move.
    bool Ticks() const { return emitter->findChild<QAbstractAnimation*>()->state() == QAbstractAnimation::Running; }

    QQuickItem* root = nullptr;
    ParticleEmitter* emitter = nullptr;
    // 'F' for the first arrival, 'a' for every arrival and '.' for the end.
    std::string signalled;
};

TEST_F(Particles, FlyToAMovingTargetAndReportTheirArrival) {
    // One particle at the start and one each at 0.1, 0.2 and 0.3 seconds make four, which is why
    // "Faaaa." is expected below.
    Make("target: counter; burst: 1; rate: 10; duration: 0.35; style { life: 1; speed: 600 }");
    EXPECT_FALSE(Ticks());
    emitter->Play();
    Wait(0.5);
    Get("counter")->setX(100);
    // At 0.98 seconds the first particle is just short of its life of 1, so nothing has arrived
    // yet.
    Wait(0.48);
    EXPECT_EQ(signalled, "");
    // The counter's centre after the move is (100 + 50, 20 + 30) = (150, 50); the first particle
    // must be heading there and not to the old place.
    EXPECT_LT(QLineF(emitter->mapToItem(root, emitter->Poses().at(0).centre), QPointF(150, 50)).length(), 200);

    Wait(0.5);
    // The last particle, born at 0.3, arrives at 1.3, and by now 1.48 seconds have passed.
    EXPECT_EQ(signalled, "Faaaa.");
    EXPECT_FALSE(Ticks());

    emitter->Play();
    Step();
    StepBy(30);
    EXPECT_EQ(signalled, "Faaaa.Faaaa.") << "one long frame loses no particle";
}

TEST_F(Particles, NeverArriveOnceDeactivatedOrWithoutTheirTarget) {
    Make("target: counter; burst: 3; playOnShow: true");
    Wait(0.5);
    Engine::SetActive(root, false);
    // Playing an inactive emitter must not start its clock.
    emitter->Play();
    EXPECT_FALSE(Ticks());
    Wait(2);
    EXPECT_EQ(signalled, "");

    Engine::SetActive(root, true);
    // Showing the emitter starts a fresh burst of three; those cut off by the deactivation neither
    // come back nor arrive.
    EXPECT_EQ(emitter->Poses().size(), 3U);
    Engine::Destroy(Get("counter"));
    Wait(2);
    // Without a target the particles still end, so only the finish is reported.
    EXPECT_EQ(signalled, ".");
}

TEST_F(Particles, ALoopRestsWhileFadedOutAndFollowsSpeedAndColour) {
    Make("loop: true; rate: 10; playOnShow: true; style.life: 100");
    emitter->SetSimulationSpeed(4);
    Wait(1);
    // Ten a second at four times the speed give 40 in one second, and with a life of 100 none has
    // died.
    EXPECT_NEAR(emitter->Poses().size(), 40, 2);

    root->setOpacity(0);
    Step(2);
    EXPECT_FALSE(Ticks());

    root->setOpacity(1);
    emitter->SetStartColor(Qt::red);
    Wait(1);
    // A particle keeps the colour it was born with: the front of the list is the oldest, still
    // white, and the back the newest, in red.
    EXPECT_EQ(emitter->Poses().front().tint, qRgb(255, 255, 255));
    EXPECT_EQ(emitter->Poses().back().tint, qRgb(255, 0, 0));

    emitter->Stop();
    // Stopping ends the supply, but the emitter counts as playing until its last particle is gone.
    EXPECT_TRUE(emitter->IsPlaying());
    // 30 seconds at speed 4 are 120 of simulated time, more than the life of 100.
    StepBy(30);
    EXPECT_EQ(signalled, ".");
}

TEST_F(Particles, MayBeDestroyedWhileFadedOut) {
    Make("burst: 1");
    // The emitter's clock rests while it is faded out, so its destruction must not depend on a
    // tick.
    root->setOpacity(0);
    const QPointer<QQuickItem> doomed = emitter;
    Engine::Destroy(emitter);
    Step();
    EXPECT_TRUE(doomed.isNull());
}

/// Reads what an emitter's node draws.
class DrawnParticles : public Particles {
protected:
    /// A picture file for the emitter's style.
    QString Picture() {
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(QColor(255, 255, 255, 200));
        EXPECT_TRUE(picture.save(folder.filePath("dot.png")));
        return QUrl::fromLocalFile(folder.filePath("dot.png")).toString();
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            // The node is brought up to date by rendering, so a step alone would leave the old
            // picture to be read.
            Step();
            Render();
        }
    }

    /// For each geometry that draws, in drawing order, the indices in `poses` of its quads' particles (-1 for a quad
    /// that is none of them).
    std::vector<std::vector<std::ptrdiff_t>> Drawn(const std::vector<Engine::ParticlePose>& poses) {
        // Finds a particle by the first corner of its quad, since the vertices carry no index of
        // their own.
        const auto indexOf = [&](QPointF corner) {
            for (std::size_t index = 0; index < poses.size(); ++index) {
                const Engine::ParticlePose& pose = poses[index];
                // The transform turns the corner about the particle's centre first and then moves
                // it there.
                const QPointF first = QTransform::fromTranslate(pose.centre.x(), pose.centre.y())
                                          .rotate(pose.rotation)
                                          .map(QPointF(-pose.width / 2, -pose.height / 2));
                if (QLineF(first, corner).length() < 0.01)
                    return std::ptrdiff_t(index);
            }
            return std::ptrdiff_t(-1);
        };
        std::vector<std::vector<std::ptrdiff_t>> groups;
        // Carries the product of all opacity nodes on the way down, so geometry below a fully
        // transparent node is left out. It is a `std::function` because it calls itself.
        const std::function<void(QSGNode*, double)> walk = [&](QSGNode* node, double opacity) {
            if (node->type() == QSGNode::OpacityNodeType)
                opacity *= static_cast<QSGOpacityNode*>(node)->opacity();
            if (node->type() == QSGNode::GeometryNodeType && opacity > 0) {
                const QSGGeometry* geometry = static_cast<QSGGeometryNode*>(node)->geometry();
                std::vector<std::ptrdiff_t> group;
                // A quad is two triangles of three vertices, and the first of the six is the
                // corner that `indexOf` looks for.
                for (int vertex = 0; vertex < geometry->vertexCount(); vertex += 6) {
                    const QSGGeometry::TexturedPoint2D& corner = geometry->vertexDataAsTexturedPoint2D()[vertex];
                    group.push_back(indexOf({corner.x, corner.y}));
                }
                // Callers read the front of each group, so none may be empty.
                if (!group.empty())
                    groups.push_back(group);
            }
            for (QSGNode* child = node->firstChild(); child; child = child->nextSibling())
                walk(child, opacity);
        };
        walk(QQuickItemPrivate::get(emitter)->paintNode, 1);
        return groups;
    }

    // Lives as long as the test, because the picture is read after `Picture` has returned; its
    // destructor removes the folder.
    QTemporaryDir folder;
};

TEST_F(DrawnParticles, DrawEachPictureAndOpacityAsOneGeometryOldestFirst) {
    Make(QString("burst: 60; rate: 40; duration: 1; style { picture: '%1'; tints: ['red', 'blue', 'white']; "
                 "size: 40; life: 1.2; fadeOut: 0.8; speed: 300; spin: 90 }")
             .arg(Picture()));
    emitter->Play();
    Frames(40);
    const std::vector<Engine::ParticlePose> poses = emitter->Poses();
    ASSERT_GT(poses.size(), 60U);
    const auto groups = Drawn(poses);

    // Every particle that can be seen is drawn once, by far fewer geometries than particles, and each geometry starts
    // later in the emitter's list than the one drawn before it, as its particles do.
    std::vector<std::ptrdiff_t> drawn;
    for (const auto& group : groups) {
        EXPECT_TRUE(std::ranges::is_sorted(group));
        drawn.insert(drawn.end(), group.begin(), group.end());
    }
    // Opacity is drawn in steps, so a particle whose opacity rounds to step 0 is rightly missing
    // from the drawing.
    const auto seen = std::ranges::count_if(poses, [](const Engine::ParticlePose& pose) {
        return std::lround(pose.opacity * Engine::ParticleNode::kOpacitySteps) > 0;
    });
    EXPECT_EQ(std::ssize(drawn), seen);
    // No quad lies where no particle is.
    EXPECT_EQ(std::ranges::count(drawn, -1), 0);
    EXPECT_LT(std::ssize(groups), seen / 3);
    EXPECT_TRUE(std::ranges::is_sorted(groups, {}, [](const auto& group) { return group.front(); }));
}

TEST_F(DrawnParticles, DrawALaterShellOverEveryEarlierOne) {
    // Shells of one colour, a fading one under a fresh one, as a firework sets them off.
    constexpr int kFragments = 40;
    Make(QString("burst: 1; style { picture: '%1'; fragments: %2; size: 40; life: 2; lifeVariation: 0.5; fadeOut: 0.6; "
                 "speed: 300 }")
             .arg(Picture())
             .arg(kFragments));
    emitter->Play();
    // Two further shells join the first burst, each 24 frames after the one before, making three
    // of 40 fragments.
    for (int shell = 1; shell < 3; ++shell) {
        Frames(24);
        emitter->Emit(1);
    }
    Frames(6);
    const std::vector<Engine::ParticlePose> poses = emitter->Poses();
    // All 120 fragments must still be listed, or dividing an index by 40 would name the wrong
    // shell.
    ASSERT_EQ(std::ssize(poses), 3 * kFragments);

    std::vector<std::ptrdiff_t> shells;
    for (const auto& group : Drawn(poses)) {
        // Fragment 85 belongs to shell 85 / 40 = 2. Unknown quads are kept apart, as -1 / 40 would
        // be 0 and pass for the first shell.
        for (const std::ptrdiff_t particle : group)
            shells.push_back(particle < 0 ? -1 : particle / kFragments);
    }
    // Only the newest shell is sure to be drawn whole; fragments of the older ones may have faded
    // out.
    EXPECT_EQ(std::ranges::count(shells, 2), kFragments);
    EXPECT_EQ(std::ranges::count(shells, -1), 0);
    EXPECT_TRUE(std::ranges::is_sorted(shells));
}

} // namespace
} // namespace Testing
