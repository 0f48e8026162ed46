#pragma once

#include <algorithm>
#include <cstdint>

namespace Vesperloom {

/// The clocks of the frame loop, in seconds. Scaled time stands still while the scale is 0; unscaled time is real time.
class GameTime {
public:
    static constexpr float FixedDelta = 1.0f / 60;

    /// A longer frame counts as this long, so that a stall never turns into a burst of catch-up steps.
    static constexpr double LongestFrame = 0.1;

    double Now() const { return now; }
    float Delta() const { return delta; }
    double UnscaledNow() const { return unscaledNow; }
    float UnscaledDelta() const { return unscaledDelta; }
    std::int64_t Frame() const { return frame; }

    /// The scale outlives scenes. A change shows from the next frame on.
    float Scale() const { return scale; }
    void SetScale(float value) { scale = value; }

    void BeginFrame(double elapsedSeconds)
    {
        const double counted = std::min(elapsedSeconds, LongestFrame);
        ++frame;
        unscaledNow += elapsedSeconds;
        unscaledDelta = static_cast<float>(counted);
        now += counted * scale;
        delta = static_cast<float>(counted * scale);
        stepsOwed += counted * scale * 60;
    }

    /// Takes one physics step's worth of the scaled time that has not been simulated yet, when there is as much.
    bool TakeStep()
    {
        constexpr double roundingSlack = 1e-4;
        if (stepsOwed < 1 - roundingSlack)
            return false;
        stepsOwed -= 1;
        return true;
    }

    /// How far the frame lies between the last physics step and the next.
    float StepFraction() const { return static_cast<float>(stepsOwed); }

private:
    double now = 0;
    double unscaledNow = 0;
    double stepsOwed = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
};

} // namespace Vesperloom
