#pragma once

#include "Soak/Surroundings.h"

namespace Vesperloom {

/// What the monkeys of one process have done and seen between them.
struct MonkeyRecord {
    int Inputs = 0;
    /// By scene, modal and overlay: after how many inputs it was on screen.
    std::map<std::string, int> Reached;
    std::map<std::string, int> TapsByButton;
};

/// One random player on one newly installed game. Each has habits of its own: some never press back, some hardly
/// drop, which gets further than an even mix does.
class Monkey {
public:
    Monkey(int seed, MonkeyRecord& record);

    /// Goes on until the record has that many inputs. Throws at the first fault.
    void PlayUntil(int inputs);

private:
    struct Move {
        const char* Name;
        void (Monkey::*Make)();
        int Weight;
        /// Waiting and drawing, for instance, are not.
        bool IsInput = true;
    };

    static const Move Moves[];

    TestGameOptions ChooseOptions();
    void Step(int frames);
    Vec2 AnyPoint();
    void Survey();
    void Survey(const GameObject& parent);
    void RequireSoundSave();
    void CalmDown();

    void TapButton();
    void TapAnywhere();
    void TapField();
    void Drag();
    void HoldOrLetGo();
    void TurnWheel();
    void PressBack();
    void Type();
    void Resize();
    void ChangeFocus();
    void ChangeDate();
    void UpsetPeer();
    void MendPeers();
    void EndAd();
    void Restart();
    void Wait();
    void Stall();
    void Draw();
    void PileUp();

    Dice dice;
    MonkeyRecord& record;
    Surroundings surroundings{dice};
    TestGame game{ChooseOptions()};
    /// Each move as often as this monkey likes it.
    std::vector<const Move*> habits;
    /// As of the last survey.
    std::vector<const GameObject*> shownButtons;
    int bestScore = 0;
};

} // namespace Vesperloom
