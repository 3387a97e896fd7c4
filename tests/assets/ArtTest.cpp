/*
 * Checks the artwork: that the SVG files load and avoid elements on a fixed list, and that the
 * particle effects draw something and then vanish. The effect test runs once per edition, loads
 * each emitter onto a plain stage, and compares screenshots from before, during and after play.
 */
#include "config/GameConfig.h"
#include "engine/particles/ParticleEmitter.h"
#include "tests/support/driver/Driver.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace Testing {
namespace {

using Art = Driver;

TEST_F(Art, EveryPictureKeepsToWhatQtDraws) {
    // The word boundary keeps longer names out: "<text" matches but "<textPath" does not. Closing
    // tags do not match either, as a slash follows their bracket.
    const QRegularExpression ignoredByQt(R"(<(filter|mask|clipPath|pattern|symbol|style|text)\b)");
    for (const char* folder : {":/assets", ":/qml/Pitchhaven"}) {
        QDirIterator pictures(folder, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
        // Without this check a misspelt or empty folder would pass, since the loop would never
        // run.
        EXPECT_TRUE(pictures.hasNext()) << folder;
        while (pictures.hasNext()) {
            QFile file(pictures.next());
            SCOPED_TRACE(file.fileName().toStdString());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray source = file.readAll();
            EXPECT_TRUE(QSvgRenderer(source).isValid());
            // Comparing the captured text, rather than asking for a match, makes a failure print
            // the tag that caused it.
            EXPECT_EQ(ignoredByQt.match(QString::fromUtf8(source)).captured(), "");
        }
    }
}

class Effects : public Driver, public testing::WithParamInterface<Config::GameType> {
    void SetUp() override { Config::GameConfig::SelectEdition(GetParam()); }
    // The selected edition is global state, so it is put back for the tests that follow.
    void TearDown() override { Config::GameConfig::SelectEdition(Config::GameType::Tirn); }
};

TEST_P(Effects, EveryKitEffectDrawsAndLeavesNothingBehind) {
    for (const QString effect :
         {"Burst", "CoinFountain", "Confetti", "Fireworks", "RewardFlight", "Snow", "Sparkles"}) {
        SCOPED_TRACE(effect.toStdString());
        QQuickItem* stage = Load(QStringLiteral(R"(import Pitchhaven.Kit
            Rectangle { anchors.fill: parent; color: Theme.bar
                %1 { objectName: "Effect"; anchors.centerIn: parent; width: 400; height: 100 } })")
                                     .arg(effect));
        auto* emitter = Get<Engine::ParticleEmitter>("Effect");
        // The reference picture has to be taken before Play. The last comparison is exact, so
        // nothing else on the stage may move or change colour.
        const QImage empty = Screenshot("effect-" + effect);
        emitter->Play();
        Wait(0.4);
        EXPECT_TRUE(Screenshot("effect-" + effect) != empty);
        emitter->Stop();
        // Stop may leave particles in flight, so the final picture waits until the emitter reports
        // that it has finished.
        WaitUntil([&] { return !emitter->IsPlaying(); });
        EXPECT_TRUE(Screenshot("effect-over") == empty);
        // The next effect uses the same object name, so this stage must be gone before Get looks
        // for it again.
        Engine::Destroy(stage);
        Step();
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, Effects,
                         testing::Values(Config::GameType::Tirn, Config::GameType::Talsena,
                                         Config::GameType::Drovaline),
                         [](const auto& test) { return Config::EditionName(test.param).toStdString(); });

} // namespace
} // namespace Testing
