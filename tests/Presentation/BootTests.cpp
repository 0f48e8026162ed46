/*
 * Runs the whole game from its bootstrap scene on simulated frames and checks the way from the
 * intro video through the loading screen to home. The tests measure how long each stage lasts,
 * then disturb one thing at a time: the video file, the player, the sound setting or the ad. The
 * timing helpers step the game until a condition holds, so each call begins where the last one
 * stopped.
 */
#include "Base/Files.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Host/SystemDevice.h"
#include "Engine/Scene/GameTime.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Video/VideoPlayer.h"
#include "Presentation/Boot/BootIntroController.h"
#include "Presentation/Boot/BootLoadingController.h"
#include "Support/ScriptedPhone.h"

#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* Clip = "Vesperloom/Boot/BootTitle.ogv";

bool IsHome()
{
    return Engine::Scenes().ActiveSceneName() == SceneNames::Home;
}

// Counts on the unscaled clock, so it also works with the time scale at 0. A condition that is not
// met fails the test but still returns the time spent.
double SecondsUntil(TestGame& game, const std::function<bool()>& condition)
{
    const double start = Engine::Time().UnscaledNow();
    EXPECT_TRUE(game.RunUntil(condition));
    return Engine::Time().UnscaledNow() - start;
}

double SecondsUntilLoading(TestGame& game)
{
    return SecondsUntil(game, [&] { return game.IsShown("BootLoadingCanvas"); });
}

TEST(Boot, LeadsThroughTheIntroAndTheLoadingScreenToHomeAndLeavesNothingBehind)
{
    TestGame game({.scene = SceneNames::Bootstrap});
    // With game time frozen, boot can only get through if it runs on unscaled time.
    Engine::Time().SetScale(0);
    EXPECT_NEAR(SecondsUntilLoading(game), VideoClip::Load("Vesperloom/Boot/BootTitle")->Length(), 0.1);
    EXPECT_FALSE(game.IsShown("BootVideoCanvas"));
    EXPECT_EQ(game.Text("LoadingPercent"), "0%");

    std::vector<std::string> statuses;
    const double loading = SecondsUntil(game, [&] {
        // Sampled each frame but stored only on a change, so the list holds the order of the
        // messages and not their length.
        if (const std::string status = game.Text("LoadingStatus"); statuses.empty() || statuses.back() != status)
            statuses.push_back(status);
        return IsHome();
    });
    // The sum is 1.53 seconds, so anything from 1.45 to 1.61 passes.
    EXPECT_NEAR(loading, 1.25 + 0.2 + 0.08, 0.08);
    EXPECT_THAT(statuses, ElementsAre("AWAKENING THE CREATURES", "PREPARING THE MAGICAL GARDEN", "ALMOST READY"));
    EXPECT_EQ(game.Text("LoadingPercent"), "100%") << "the screen covers the switch";

    game.Step(2);
    const GameObject& host = game.App().Object();
    EXPECT_TRUE(host.Children().empty());
    EXPECT_FALSE(host.GetComponent<BootIntroController>() || host.GetComponent<BootLoadingController>());
    EXPECT_EQ(game.Logged.Count("Boot intro"), 0);
}

TEST(Boot, AMissingOrDamagedVideoLeadsOnWithAWarning)
{
    const std::string whole = ReadFile(SystemDevice::ResourceFolder() / Clip);
    constexpr const char* notFound = "Boot intro not found at Resources/Vesperloom/Boot/BootTitle";
    // Without a value the clip is absent. Text that is no video counts as not found too, while the
    // first half of the real file gets as far as playback and fails there.
    const struct {
        std::optional<std::string> file;
        const char* warning;
    } cases[] = {
        {std::nullopt, notFound},
        {"no film at all", notFound},
        {whole.substr(0, whole.size() / 2), "Boot intro playback failed: "},
    };
    for (const auto& [file, warning] : cases) {
        TestGame game({.scene = SceneNames::Bootstrap, .resources = {{Clip, file}}});
        EXPECT_LT(SecondsUntil(game, IsHome), 5);
        EXPECT_THAT(game.Logged.Warnings,
                    Contains(AllOf(StartsWith(warning), EndsWith(". Continuing to the loading screen."))));
    }
}

TEST(Boot, AStalledVideoIsGivenUp)
{
    for (const bool prepared : {false, true}) {
        TestGame game({.scene = SceneNames::Bootstrap});
        ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("BootVideoCanvas"); }));
        // One frame decides which time limit applies: with it the stall ends after 8 seconds,
        // without it after 12 and with the preparing message.
        game.Step(prepared ? 1 : 0);
        game.Get<VideoPlayer>("BootVideoCanvas").SetEnabled(false);

        EXPECT_NEAR(SecondsUntilLoading(game), prepared ? 8 : 12, 0.1);
        EXPECT_EQ(game.Logged.Count("Boot intro timed out while preparing."), prepared ? 0 : 1);
    }
}

TEST(Boot, TheIntroIsSilentWhenSoundIsOff)
{
    // Loopback lets the test render the mix itself. The rig is passed by pointer, so it is
    // declared outside the loop to outlive both games.
    struct : Rig {
        void Install(Host& host, ResourceChanges&) override { host.Sound = AudioOutput::Loopback; }
    } speakers;

    for (const bool sound : {true, false}) {
        TestGame game({.scene = SceneNames::Bootstrap,
                       .save = [&](SaveData& save) { save.Settings.SoundEnabled = sound; },
                       .rigs = {&speakers}});
        float peak = 0;
        for (int frame = 0; frame < 60; ++frame) {
            game.Step();
            peak = std::max(peak, std::ranges::max(Engine::Audio().Render(TestGame::FrameSeconds)));
        }
        EXPECT_EQ(peak > 0.001f, sound) << peak;
    }
}

TEST(Boot, WaitsForAnAdButOnlyForEightSeconds)
{
    for (const bool adArrives : {true, false}) {
        PhoneGame game({.scene = SceneNames::Bootstrap});
        game.Ads.LoadsByItself = false;
        SecondsUntilLoading(game);
        EXPECT_THAT(game.Ads.Calls, IsEmpty()) << "nothing may interrupt the intro";

        game.Run(3);
        EXPECT_EQ(game.Text("LoadingStatus"), "PREPARING REWARDS");
        EXPECT_EQ(game.Text("LoadingPercent"), "92%");
        if (adArrives)
            game.Ads.FinishLoad();
        // Three seconds have already gone by. Without an ad 5.3 more make 8.3: the eight seconds
        // of waiting and the same 0.3 that it takes to leave once an ad has come.
        EXPECT_NEAR(SecondsUntil(game, IsHome), adArrives ? 0.3 : 5.3, 0.1);
    }
}

} // namespace
} // namespace Vesperloom
