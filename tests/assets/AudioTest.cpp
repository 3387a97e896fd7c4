/*
 * Tests the sounds by pulling samples straight from the shared mixer. Listen both reads and moves
 * playback on, so the order and length of the calls decide which part of a clip a test hears. The
 * fixture also notes the file name and volume of each sound as it is played.
 */
#include "app/audio/AudioManager.h"
#include "engine/audio/AudioMixer.h"
#include "platform/Services.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/support/driver/Driver.h"

#include <QDir>

namespace Testing {
namespace {

using namespace App;
using Engine::AudioClip;

std::vector<float> Listen(double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * AudioClip::kSampleRate));
    Engine::AudioMixer::Shared().Mix(samples);
    return samples;
}

float Peak(const std::vector<float>& samples) {
    // The projection picks the sample farthest from zero but returns it with its sign, so -0.7
    // still needs the outer abs to give 0.7. The list must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

bool FallsSilent() {
    // A sound that was just stopped gets 20 ms to fade out; the half second after that must be
    // exactly zero. Each call therefore uses up 0.52 seconds of whatever is playing.
    Listen(0.02);
    return Peak(Listen(0.5)) == 0;
}

class Audio : public Driver {
protected:
    void SetUp() override {
        // The preference is set before the manager is loaded, so that the manager starts with its
        // effects on.
        Platform::Prefs().SetInt("_soundsSettings:FX", 1);
        audio = Engine::Find<AudioManager>(Load("import Pitchhaven.App\nItem { AudioManager {} }"));
        Engine::AudioSource::OnPlayed.Subscribe(audio, [this](const QUrl& clip, double volume) {
            played.append(clip.fileName());
            lastVolume = volume;
        });
        // The mixer is shared between tests, so a sound left over from an earlier one is caught
        // here.
        ASSERT_TRUE(FallsSilent());
    }

    Platform::Services services{{.productName = "audio"}};
    AudioManager* audio = nullptr;
    QStringList played;
    double lastVolume = 0;
};

TEST_F(Audio, EverySoundHasAClipOfItsOwnWithoutClippingOrClicks) {
    // These loops count from 0 to the enumerator named as the last one. An enumerator added behind
    // it needs a new bound here.
    for (int sound = 0; sound <= static_cast<int>(SpinSfx::GiftSent); ++sound)
        audio->PlaySpinSfx(static_cast<SpinSfx>(sound));
    for (int sound = 0; sound <= static_cast<int>(MenuSfx::Team); ++sound)
        audio->PlayMenuSfx(static_cast<MenuSfx>(sound));
    for (int sound = 0; sound <= static_cast<int>(EmojiSfx::Flare); ++sound)
        audio->PlayEmojiSfx(static_cast<EmojiSfx>(sound));
    audio->PlayMiscellaneousSfx(MiscellaneousSfx::LevelUp);
    audio->PlayMusic();
    // This works in both directions: a file that no call plays fails, and so does one that is
    // played twice.
    EXPECT_THAT(played, testing::UnorderedElementsAreArray(QDir(":/assets/sounds").entryList()));
    EXPECT_LE(Peak(Listen(1)), 1) << "all of them at once";
    EXPECT_THROW(audio->PlaySpinSfx(static_cast<SpinSfx>(99)), std::out_of_range);

    for (const QString& name : played) {
        const AudioClip clip(QUrl("qrc:/assets/sounds/" + name));
        std::vector<float> samples;
        for (std::size_t i = 0; i < clip.Length(); ++i)
            samples.push_back(clip.Sample(i));
        EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.2), testing::Lt(0.9))) << name.toStdString();
        // A clip whose ends differ by more than 0.01 would click where it starts, stops or loops.
        EXPECT_NEAR(samples.front(), samples.back(), 0.01) << name.toStdString();
    }
}

TEST_F(Audio, TheEffectsSwitchSparesWhatPlaysButAStopCutsEverything) {
    audio->PlaySpinSfx(SpinSfx::ShootApplause);
    EXPECT_DOUBLE_EQ(lastVolume, 0.8 * 0.8);
    audio->SwitchSfxSound(false);
    EXPECT_FALSE(FallsSilent());

    // The stop names an emoji sound, yet the applause must end as well. The level-up sound that
    // follows must stay unheard because the switch is still off.
    audio->StopEmojiSfx(EmojiSfx::Flare);
    audio->PlayMiscellaneousSfx(MiscellaneousSfx::LevelUp);
    EXPECT_TRUE(FallsSilent());
}

TEST_F(Audio, MusicLoopsThroughAFloodOfEffectsAndObeysItsSwitchAtOnce) {
    audio->PlayMusic();
    EXPECT_DOUBLE_EQ(lastVolume, 0.3);
    const std::vector<float> opening = Listen(2);
    audio->PlayMusic();
    Listen(2);
    for (int i = 0; i < 100; ++i)
        audio->PlayMenuSfx(MenuSfx::Click);
    audio->StopEmojiSfx(EmojiSfx::Card);
    // The second PlayMusic restarted the clip and two seconds of it have been heard, so the rest
    // of its length leads exactly back to the first sample. The clip must be longer than two
    // seconds, or this unsigned subtraction would wrap.
    std::vector<float> rest(AudioClip(QUrl("qrc:/assets/sounds/music.wav")).Length() - opening.size());
    Engine::AudioMixer::Shared().Mix(rest);
    EXPECT_TRUE(Listen(2) == opening) << "the restarted music plays once, and comes round to its opening";

    audio->SwitchMusicSound(false);
    EXPECT_TRUE(FallsSilent());
    audio->SwitchMusicSound(true);
    EXPECT_FALSE(FallsSilent());
    audio->StopMusic();
    EXPECT_TRUE(FallsSilent());
}

} // namespace
} // namespace Testing
