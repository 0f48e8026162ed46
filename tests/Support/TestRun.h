#pragma once

#include "Support/Bot.h"
#include "Support/TestGame.h"

namespace Vesperloom {

/// The whole game in the game scene, with a run just started.
class TestRun : public TestGame {
public:
    /// The arena follows the request's mode. A daily run's modifiers are those of the device's date.
    explicit TestRun(RunRequest request = RunRequest::Classic(1), TestGameOptions gameOptions = {});

    GameSessionController& Session() const { return CurrentSession(); }

    /// The creatures in the container, oldest first.
    std::vector<MergePiece*> Pile() const;

    /// Puts a creature on the floor.
    MergePiece& Place(int level, float x, bool golden = false);

    Vec2 OnScreen(Vec2 world) const;

    /// Waits for a creature to drop, and taps at that world x.
    void DropAt(float x);
};

} // namespace Vesperloom
