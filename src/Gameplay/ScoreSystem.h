#pragma once

#include "Core/GameplayEventBus.h"
#include "Engine/Scene/Component.h"
#include "Gameplay/GameplayMath.h"
#include "Gameplay/MergeAward.h"

namespace Vesperloom {

/// Scores merges, keeps the run's counters and publishes them. They stay readable after game over.
class ScoreSystem : public Component {
public:
    Event<int> ScoreChanged;
    Event<MergeAward> MergeScored;

    void Initialize(const PieceCatalogSO& pieceCatalog, const GameBalanceSO& gameBalance, GameplayEventBus& events);

    int Score() const { return tally.Score; }
    /// Awakenings included.
    int MergeCount() const { return tally.MergeCount; }
    int AwakeningCount() const { return tally.AwakeningCount; }
    /// 0 until a creature has awakened.
    int FirstAwakeningDrop() const { return tally.FirstAwakeningDrop; }
    /// The highest level that a merge has made.
    int HighestLevel() const { return tally.HighestLevel; }
    int BestCombo() const { return combos.Best(); }

    void BeginRun(std::string id, RunMode mode = RunMode::Classic);

    /// Merges from now on count as caused by this drop.
    void BeginDrop(int dropSequence);

    MergeAward RegisterMerge(int resultLevel, Vec2 position, bool golden = false);
    MergeAward RegisterAwakening(int finalLevel, Vec2 position, bool golden = false);

private:
    struct Tally {
        int Score = 0;
        int MergeCount = 0;
        int AwakeningCount = 0;
        int FirstAwakeningDrop = 0;
        int HighestLevel = 1;
    };

    MergeAward Register(MergeAward award);
    void Publish(GameplayStatEvent stat) const;

    const PieceCatalogSO* catalog = nullptr;
    const GameBalanceSO* balance = nullptr;
    GameplayEventBus* eventBus = nullptr;
    std::string runId;
    RunMode runMode = RunMode::Classic;
    int activeDropSequence = 0;
    ComboSystem combos;
    Tally tally;
};

} // namespace Vesperloom
