/*
 * Checks the audio service, the synthesised clips and the looped music by having the real mixer
 * render into memory and measuring the samples that come out. SoundRig holds the service and moves
 * it between scenes, Listen takes the next stretch of output, and Peak, Pitch and Deviation boil
 * that stretch down to numbers. Rendering moves the mixer on, so each Listen picks up where the
 * one before it ended, and the music tests rely on this to know which second of the track they
 * should hear. Where the request for a sound matters more than its samples, a SoundCapture records
 * name, pitch and volume.
 */
#include "Base/Files.h"
#include "Engine/Audio/VorbisReader.h"
#include "Engine/Scene/SceneManager.h"
#include "Infrastructure/AudioService.h"
#include "Infrastructure/SoundSynthesis.h"
#include "Support/SoundCapture.h"
#include "Support/TestGame.h"

#include <complex>
#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

// Frames per second of the rendered sound. Left and right samples alternate, so one second takes 2
// * Rate floats.
constexpr int Rate = AudioDevice::LoopbackSampleRate;
constexpr auto MusicFile = "Vesperloom/Audio/Music/ArcaneGardenLoop.ogg";

/// The service on an object that outlives scenes, with the real mixer rendering into memory.
struct SoundRig : TestEngine {
    // A function passed in replaces the default one altogether, so such a rig has no loopback
    // unless the function asks for it.
    explicit SoundRig(std::function<void(Host&)> configure = [](Host& host) { host.Sound = AudioOutput::Loopback; })
        : TestEngine(std::move(configure))
    {
        // Audio is a reference into this object, which therefore has to survive the scene loads
        // done by Enter.
        Audio.Object().KeepAcrossScenes();
    }

    // Loads an empty scene, so that its name is the one thing the service can react to, then runs
    // a frame for the change to take effect.
    void Enter(const std::string& scene)
    {
        Engine::Scenes().Register(scene, [](SceneManager&) {});
        Engine::Scenes().Load(scene);
        Step();
    }

    // The base class is built before this member, so the engine is already there when its scenes
    // are asked for an object.
    AudioService& Audio = Engine::Scenes().CreateObject("App").AddComponent<AudioService>();
};

// Returns the next stretch of output as interleaved stereo and moves the mixer on by as much.
std::vector<float> Listen(double seconds)
{
    return Engine::Audio().Render(seconds);
}

// The largest distance from zero in either channel. An empty span gives 0.
float Peak(std::span<const float> sound)
{
    float peak = 0;
    for (const float sample : sound)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The strongest frequency in the left channel, to the hertz.
int Pitch(std::span<const float> stereo)
{
    // Multiplies the left channel by a turning unit vector and sums it up. A wave of the same
    // frequency adds up in step, while others largely cancel themselves out.
    const auto strength = [&](int frequency) {
        std::complex<double> sum;
        for (std::size_t frame = 0; frame < stereo.size() / 2; ++frame)
            sum += std::polar(1.0, 2.0 * Pi * frequency * frame / Rate) * static_cast<double>(stereo[2 * frame]);
        return std::abs(sum);
    };
    std::pair<double, int> strongest;
    // Pairs compare by strength first, so the loudest of 100 to 699 Hz wins and a tie goes to the
    // higher frequency. Pure silence therefore yields 699, not 0.
    for (int frequency = 100; frequency < 700; ++frequency)
        strongest = std::max(strongest, {strength(frequency), frequency});
    return strongest.second;
}

std::vector<float> DecodeMusic()
{
    // Room for 120 seconds of stereo, cut down afterwards to the count that Read reports. The
    // track has to fit, because the tests take the size of the result as the length of the loop.
    std::vector<float> music(2 * Rate * 120);
    music.resize(VorbisReader(Engine::GetHost().ResourceFolder / MusicFile).Read(music));
    return music;
}

/// How far what was heard strays from the looped music at its volume. The mixer's short fades are left out.
float Deviation(const std::vector<float>& heard, const std::vector<float>& music, double fromSeconds)
{
    // Rounds to a whole frame before doubling, so the offset always lands on a left sample and the
    // channels can't be swapped.
    const std::size_t offset = 2 * std::lround(fromSeconds * Rate);
    float worst = 0;
    // The first 512 values, or 256 frames, are skipped as the place where a fade may still run.
    // The index into the music wraps round, so a stretch across the loop point can be compared
    // too.
    for (std::size_t index = 512; index < heard.size(); ++index)
        worst = std::max(worst, std::abs(heard[index] - 0.15f * music[(offset + index) % music.size()]));
    return worst;
}

TEST(AudioService, PlaysEachSoundAtItsPitchAndVolume)
{
    // Out-of-range arguments are included on purpose. Levels 0 and 12 end up as Merge_1 and
    // Merge_11. The merge pitches fit 0.92 plus 0.035 per combo step: combo 10 gives 1.27, combo
    // 11 would give 1.305 but stops at 1.28, and -3 counts as 0.
    const struct {
        void (*play)(IAudioService&);
        std::string name;
        float pitch, volumeScale;
    } cases[] = {
        {[](IAudioService& audio) { audio.PlayMerge(0, -3); }, "Merge_1", 0.92f, 1},
        {[](IAudioService& audio) { audio.PlayMerge(5, 10); }, "Merge_5", 1.27f, 1},
        {[](IAudioService& audio) { audio.PlayMerge(12, 11); }, "Merge_11", 1.28f, 1},
        {[](IAudioService& audio) { audio.PlayUi(1.08f); }, "UiTap", 1.08f, 0.45f},
        {[](IAudioService& audio) { audio.PlayDrop(); }, "DropPlop", 1, 0.72f},
        {[](IAudioService& audio) { audio.PlayImpact(2); }, "SoftImpact", 0.82f, 0.34f},
        {[](IAudioService& audio) { audio.PlayImpact(-1); }, "SoftImpact", 1.12f, 0.12f},
        {[](IAudioService& audio) { audio.PlayShopOpen(); }, "ShopBell", 1, 0.72f},
    };
    SoundRig rig;
    for (const auto& [play, name, pitch, volumeScale] : cases) {
        SCOPED_TRACE(name);
        const SoundCapture sounds;
        // Off comes first and on second, within one capture. A single recorded sound at the end
        // proves that the switched-off service did not even ask for one.
        for (const bool on : {false, true}) {
            rig.Audio.SetEnabled(on);
            play(rig.Audio);
            EXPECT_EQ(Peak(Listen(0.6)) > 0.001f, on);
        }
        ASSERT_EQ(sounds.Played.size(), 1u);
        EXPECT_EQ(sounds.Played[0].Name, name);
        EXPECT_NEAR(sounds.Played[0].Pitch, pitch, 1e-5);
        // 0.34 is the volume shared by these sounds and volumeScale is the share of each, so a UI
        // tap is asked for at 0.34 * 0.45 = 0.153.
        EXPECT_NEAR(sounds.Played[0].Volume, 0.34f * volumeScale, 1e-5);
        // Two impacts follow each other in the table, and an impact that comes too soon after the
        // last is dropped. A tenth of a second is longer than that gap.
        rig.Run(0.1);
    }
}

TEST(AudioService, AChimeComesOutOfTheMixerAtThePitchOfItsLevelAndCombo)
{
    // Frequency and duration are those of the clip at pitch 1. They grow by 24 Hz and 0.003
    // seconds a level: the 8 levels from 3 to 11 lead from 214 to 406 Hz and from 0.189 to 0.213
    // seconds.
    const struct {
        int level, combo;
        double frequency, duration, pitch;
    } cases[] = {{3, 0, 214, 0.189, 0.92}, {3, 10, 214, 0.189, 1.27}, {11, 2, 406, 0.213, 0.99}};

    SoundRig rig;
    for (const auto& [level, combo, frequency, duration, pitch] : cases) {
        rig.Audio.PlayMerge(level, combo);
        const std::vector<float> heard = Listen(0.3);
        // Finds the sample at a fraction of the chime as heard. A higher pitch also shortens it:
        // at combo 10 the 0.189 seconds shrink to 0.189 / 1.27, about 0.149.
        const auto at = [&](double fraction) {
            return heard.begin() + 2 * std::lround(fraction * duration / pitch * Rate);
        };

        // A third of the way through its glide from 1.12 to 0.76, the chime passes its nominal frequency.
        EXPECT_NEAR(Pitch({at(0.25), at(0.43)}), frequency * pitch, frequency * 0.015) << level << " x" << combo;
        // Sound in the last twentieth and silence just past the end pin the length from both
        // sides, so a chime played at the wrong speed fails here as well.
        EXPECT_GT(Peak({at(0.95), at(1)}), 0.001f);
        EXPECT_LT(Peak({at(1.02), heard.end()}), 1e-4f);
    }
}

TEST(AudioService, SoundsOverlapUntilTheSwitchCutsThemOff)
{
    SoundRig rig;
    rig.Audio.PlayShopOpen();
    const float alone = Peak(Listen(0.6));
    // The rendered peak equals the peak of the clip times the two volumes, so the mixer adds no
    // gain of its own.
    EXPECT_NEAR(alone, Peak(SoundSynthesis::CreateShopBell().Samples) * 0.34f * 0.72f, 0.001f);

    rig.Audio.PlayShopOpen();
    rig.Audio.PlayShopOpen();
    // Both bells start in the same render, so their waves lie exactly on top of each other and the
    // peak doubles.
    EXPECT_NEAR(Peak(Listen(0.25)), 2 * alone, 0.001f);

    rig.Audio.SetEnabled(false);
    // Just 0.25 seconds of the bells have been heard, so they are still sounding when the switch
    // goes off. This short stretch takes in the fade; after it the output must be exactly zero.
    Listen(0.03);
    EXPECT_EQ(Peak(Listen(0.1)), 0);
}

TEST(AudioService, ADroppedImpactDoesNotDelayTheNext)
{
    SoundRig rig(nullptr);
    const SoundCapture sounds;
    // With game time standing still, the gap between impacts can pass only if it is measured by a
    // clock that ignores the time scale.
    Engine::Time().SetScale(0);
    // The impacts come at 0, 0.02 and 0.04 seconds. The second is dropped. The third is 0.04 after
    // the first but just 0.02 after the dropped one, so it would be lost too if a dropped impact
    // restarted the gap.
    for (const float intensity : {0.0f, 0.5f, 1.0f}) {
        rig.Audio.PlayImpact(intensity);
        rig.Step(1, 0.02);
    }
    EXPECT_THAT(sounds.Pitches("SoftImpact"), testing::ElementsAre(testing::FloatEq(1.12f), testing::FloatEq(0.82f)));
}

TEST(AudioService, StartsWithTheSavedSoundSetting)
{
    // Both values are tried, since a service that ignored the save would still match one of them
    // by its default.
    for (const bool on : {false, true}) {
        const TestGame game({.save = [on](SaveData& save) { save.Settings.SoundEnabled = on; }});
        EXPECT_EQ(game.App().Audio().Enabled(), on);
    }
}

TEST(SoundSynthesis, GivesTheKnownSamples)
{
    using namespace SoundSynthesis;
    // Each clip is pinned by its length, its sample 60 and its middle sample. The lengths fit
    // 22050 samples a second, rounded up: 0.183 * 22050 = 4035.15 gives 4036.
    const struct {
        AudioClip clip;
        std::size_t length;
        float early, late;
    } cases[] = {
        {CreateMergeChime("Chime", 166, 0.183f), 4036, -0.04292f, -0.04011f},
        {CreateTone("Tone", 540, 0.055f), 1213, 0.06045f, -0.07376f},
        {CreatePlop("Plop", 118, 0.13f, 0.32f), 2867, -0.06461f, 0.06223f},
        {CreateShopBell(), 11466, -0.05144f, -0.00470f},
    };
    for (const auto& [clip, length, early, late] : cases) {
        // Has to stop the test on a mismatch, because the next two lines index into the samples on
        // the strength of this length.
        ASSERT_EQ(clip.Samples.size(), length) << clip.Name;
        EXPECT_NEAR(clip.Samples[60], early, 3e-4) << clip.Name;
        EXPECT_NEAR(clip.Samples[length / 2], late, 3e-4) << clip.Name;
    }
}

TEST(Music, PlaysAtHomeAndInARunAndKeepsItsPlaceWhileSwitchedOffOrMinimised)
{
    SoundRig rig;
    const std::vector<float> music = DecodeMusic();
    // Lets a fade run out before measuring. The 0.53 seconds rendered here must not move the music
    // on, which the offsets further down check.
    const auto expectSilence = [] {
        Listen(0.03);
        EXPECT_LT(Peak(Listen(0.5)), 1e-6f);
    };

    rig.Enter("00_Bootstrap");
    rig.Audio.SetEnabled(true);
    EXPECT_FALSE(rig.Audio.MusicPlaying());
    expectSilence();

    rig.Enter("10_Home");
    EXPECT_LT(Deviation(Listen(1), music, 0), 1e-4f);
    // Going from one scene with music to another carries on at second 1 instead of starting over.
    rig.Enter("20_Game");
    EXPECT_LT(Deviation(Listen(1), music, 1), 1e-4f);

    rig.Audio.SetEnabled(false);
    // The scene changes while the sound is off. The music must neither start because of it nor
    // lose its place at second 2.
    rig.Enter("10_Home");
    expectSilence();
    rig.Audio.SetEnabled(true);
    EXPECT_LT(Deviation(Listen(1), music, 2), 1e-4f);

    rig.GetEngine().SetPaused(true);
    // This bell is asked for during the pause. It must not be heard now, nor after resuming, where
    // it would spoil the comparison with the music.
    rig.Audio.PlayShopOpen();
    expectSilence();
    rig.GetEngine().SetPaused(false);
    EXPECT_LT(Deviation(Listen(1), music, 3), 1e-4f);

    // A scene without music ends the track for good, so the next one that has it begins at 0
    // rather than at second 4.
    rig.Enter("00_Bootstrap");
    expectSilence();
    rig.Enter("20_Game");
    EXPECT_LT(Deviation(Listen(1), music, 0), 1e-4f);
}

TEST(Music, NeitherClipsNorClicksWhereItLoops)
{
    SoundRig rig;
    const std::vector<float> music = DecodeMusic();
    EXPECT_GT(Peak(music), 0.3f);
    EXPECT_LT(Peak(music), 0.99f);

    rig.Enter("10_Home");
    // One full pass of the track plus two seconds, which takes the recording well past the loop
    // point.
    const std::vector<float> heard = Listen(music.size() / 2.0 / Rate + 2);
    EXPECT_LT(Deviation(heard, music, 0), 1e-4f);

    // A click is a sharper bend in the wave than the music has on either side of it.
    const auto sharpestBend = [&](std::size_t from, std::size_t to) {
        // Compares each sample with its neighbours in the same channel, hence the steps of 2. A
        // straight slope such as 0.1, 0.2, 0.3 gives 0, a spike such as 0.1, 0.5, 0.1 gives 0.8.
        // The range must leave two samples free at both ends of the recording.
        float sharpest = 0;
        for (std::size_t index = from; index < to; ++index)
            sharpest = std::max(sharpest, std::abs(heard[index - 2] - 2 * heard[index] + heard[index + 2]));
        return sharpest;
    };
    const std::size_t seam = music.size();
    // Looks at about a twentieth of a second on each side, leaving out the four values next to the
    // seam so that a click can't raise its own limit.
    const float nearby = std::max(sharpestBend(seam - Rate / 10, seam - 4), sharpestBend(seam + 4, seam + Rate / 10));
    EXPECT_LE(sharpestBend(seam - 4, seam + 4), nearby);
}

TEST(Music, IsDoneWithoutWhenMissingOrDamaged)
{
    const TempFolder resources;
    // The missing file has to come first, since both passes share the folder and the second one
    // puts the damaged file there.
    for (const bool damaged : {false, true}) {
        if (damaged) {
            create_directories((resources.Path() / MusicFile).parent_path());
            WriteFile(resources.Path() / MusicFile, "OggS and then nonsense");
        }
        SoundRig rig([&](Host& host) { host.ResourceFolder = resources.Path(); });
        const SoundCapture sounds;
        rig.Enter("10_Home");
        // Switching off and on again is a second chance to start the music, which must neither
        // succeed nor log another warning.
        rig.Audio.SetEnabled(false);
        rig.Audio.SetEnabled(true);
        rig.Audio.PlayDrop();
        EXPECT_FALSE(rig.Audio.MusicAvailable());
        EXPECT_FALSE(rig.Audio.MusicPlaying());
        EXPECT_EQ(sounds.Played.size(), 1u);
        // A missing file is passed over in silence; a damaged one is worth exactly one warning.
        EXPECT_EQ(rig.Logged.Warnings.size(), damaged ? 1u : 0u);
    }
}

TEST(Music, KeepsItsStateWithOrWithoutAnOutput)
{
    for (const AudioOutput output : {AudioOutput::None, AudioOutput::Device}) {
        testing::internal::CaptureStderr();
        {
            SoundRig rig([&](Host& host) { host.Sound = output; });
            rig.Enter("20_Game");
            EXPECT_TRUE(rig.Audio.MusicPlaying());
            rig.Audio.SetEnabled(false);
            EXPECT_FALSE(rig.Audio.MusicPlaying());
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

} // namespace
} // namespace Vesperloom
