/*
 * Checks which vibration a haptic pulse turns into and which lifecycle events an app raises.
 * Pulses go to a scripted Java bridge that records them, with the plain vibration of the device as
 * the fallback. The lifecycle test drives focus, pause and quit through the engine and notes down
 * what the handler passes on.
 */
#include "Engine/Scene/SceneManager.h"
#include "Infrastructure/AndroidHapticsService.h"
#include "Infrastructure/AndroidLifecycleHandler.h"
#include "Support/ScriptedJavaBridge.h"
#include "Support/TestDevice.h"
#include "Support/TestEngine.h"

#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Haptics : testing::Test {
    ScriptedJavaBridge java;
    TestDevice device;
    // Declared last because it is built from the two members above.
    AndroidHapticsService haptics{java, device};
};

TEST_F(Haptics, PulsesByStrengthAndOnOldPhonesByDurationAlone)
{
    // Strength 7 has no enumerator and must come out as a heavy pulse.
    for (const int strength : {0, 1, 2, 7})
        haptics.Pulse(static_cast<HapticStrength>(strength));
    java.ApiLevel = 26;
    haptics.Pulse(HapticStrength::Medium);
    // API level 26 is the first that takes a strength. One below it, the same medium pulse keeps
    // just its duration of 32, with 0 as the strength.
    java.ApiLevel = 25;
    haptics.Pulse(HapticStrength::Medium);

    EXPECT_THAT(java.Vibrations,
                ElementsAre(LightPulse, MediumPulse, HeavyPulse, HeavyPulse, MediumPulse, Vibration{32, 0}));
    EXPECT_EQ(device.Vibrations, 0);
}

TEST_F(Haptics, FallsBackToThePlainVibrationUnlessSwitchedOff)
{
    // A Java call that throws and a phone without a vibrator each lead to one plain vibration,
    // which makes two.
    java.Throwing = {"createOneShot"};
    haptics.Pulse(HapticStrength::Light);
    java.Throwing.clear();
    java.HasVibrator = false;
    haptics.Pulse(HapticStrength::Light);
    EXPECT_EQ(device.Vibrations, 2);

    java.HasVibrator = true;
    // Java would work again here, so the unchanged counts show that the switch stops both ways of
    // vibrating.
    haptics.SetEnabled(false);
    haptics.Pulse(HapticStrength::Light);
    EXPECT_EQ(device.Vibrations, 2);
    EXPECT_THAT(java.Vibrations, IsEmpty());
}

TEST(AppLifecycle, TakesALostFocusForAPauseButRegainingItForNothing)
{
    TestEngine engine;
    auto& handler = Engine::Scenes().CreateObject("App").AddComponent<AndroidLifecycleHandler>();
    std::vector<std::string> heard;
    Subscriptions listening;
    listening += handler.PauseChanged.Subscribe([&](bool paused) { heard.push_back(paused ? "paused" : "resumed"); });
    listening += handler.QuitRequested.Subscribe([&] { heard.push_back("quit"); });

    // Losing focus and being paused each report "paused", so listeners have to cope with hearing
    // it twice in a row. Regaining focus adds nothing; the end of the pause is what reports
    // "resumed".
    engine.GetEngine().SetFocused(false);
    engine.GetEngine().SetPaused(true);
    engine.GetEngine().SetFocused(true);
    engine.GetEngine().SetPaused(false);
    engine.GetEngine().Quit();
    EXPECT_THAT(heard, ElementsAre("paused", "paused", "resumed", "quit"));
}

} // namespace
} // namespace Vesperloom
