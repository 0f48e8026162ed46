#pragma once

#include "Core/DeterministicRandomSource.h"
#include "Gameplay/GameSessionController.h"
#include "Support/TestEngine.h"

namespace Vesperloom {

/// The session of the game scene, which must be the active one.
GameSessionController& CurrentSession();

/// Plays the game scene as a player does: it looks at the pile, and presses and lets go of the real pointer.
class Bot {
public:
    enum class Style {
        Random,
        /// Aims for an equal creature that it can reach, and else for a low spot.
        TwinSeeking,
    };

    /// Game time from one drop to the next, at the least.
    double SecondsPerDrop = 1;

    Bot(Style playStyle, int seed) : style(playStyle), random(seed) {}

    /// Gives the input for one frame. Call it before each, from a loop of your own.
    void Act();

    /// Runs frames until the run is over or has had that many drops. Throws when the game stops taking drops.
    void Play(TestEngine& engine, int drops = std::numeric_limits<int>::max(),
              double frameSeconds = TestEngine::FrameSeconds);

private:
    float ChooseX(const GameSessionController& session);

    Style style;
    DeterministicRandomSource random;
    std::optional<Vec2> pressedAt;
    double nextDropTime = 0;
};

} // namespace Vesperloom
