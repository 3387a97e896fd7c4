#include "engine/particles/ParticleEmitter.h"
#include "tests/support/driver/Driver.h"

#include <QAbstractAnimation>

namespace Testing {
namespace {

using Engine::ParticleEmitter;

class Particles : public Driver {
protected:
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

    bool Ticks() const { return emitter->findChild<QAbstractAnimation*>()->state() == QAbstractAnimation::Running; }

    QQuickItem* root = nullptr;
    ParticleEmitter* emitter = nullptr;
    std::string signalled;
};

TEST_F(Particles, FlyToAMovingTargetAndReportTheirArrival) {
    Make("target: counter; burst: 1; rate: 10; duration: 0.35; style { life: 1; speed: 600 }");
    EXPECT_FALSE(Ticks());
    emitter->Play();
    Wait(0.5);
    Get("counter")->setX(100);
    Wait(0.48);
    EXPECT_EQ(signalled, "");
    EXPECT_LT(QLineF(emitter->mapToItem(root, emitter->Poses().at(0).centre), QPointF(150, 50)).length(), 200);

    Wait(0.5);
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
    emitter->Play();
    EXPECT_FALSE(Ticks());
    Wait(2);
    EXPECT_EQ(signalled, "");

    Engine::SetActive(root, true);
    EXPECT_EQ(emitter->Poses().size(), 3U);
    Engine::Destroy(Get("counter"));
    Wait(2);
    EXPECT_EQ(signalled, ".");
}

TEST_F(Particles, ALoopRestsWhileFadedOutAndFollowsSpeedAndColour) {
    Make("loop: true; rate: 10; playOnShow: true; style.life: 100");
    emitter->SetSimulationSpeed(4);
    Wait(1);
    EXPECT_NEAR(emitter->Poses().size(), 40, 2);

    root->setOpacity(0);
    Step(2);
    EXPECT_FALSE(Ticks());

    root->setOpacity(1);
    emitter->SetStartColor(Qt::red);
    Wait(1);
    EXPECT_EQ(emitter->Poses().front().tint, qRgb(255, 255, 255));
    EXPECT_EQ(emitter->Poses().back().tint, qRgb(255, 0, 0));

    emitter->Stop();
    EXPECT_TRUE(emitter->IsPlaying());
    StepBy(30);
    EXPECT_EQ(signalled, ".");
}

TEST_F(Particles, MayBeDestroyedWhileFadedOut) {
    Make("burst: 1");
    root->setOpacity(0);
    const QPointer<QQuickItem> doomed = emitter;
    Engine::Destroy(emitter);
    Step();
    EXPECT_TRUE(doomed.isNull());
}

} // namespace
} // namespace Testing
