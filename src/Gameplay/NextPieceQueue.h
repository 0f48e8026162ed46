#pragma once

#include "Core/IRandomSource.h"
#include "Core/PieceCatalogSO.h"

#include <memory>

namespace Vesperloom {

/// Decides which creature the player holds and which comes next. One seed always gives one sequence, so the order and
/// number of the draws from the random source are part of the daily challenge. Unusable until Initialize.
class NextPieceQueue {
public:
    void Initialize(const PieceCatalogSO& catalog, std::unique_ptr<IRandomSource> randomSource, int maxLevel,
                    int maximumSameLevelStreak = 3, float rareGoldenChance = 0);

    int CurrentLevel() const { return current.Level; }
    bool CurrentGolden() const { return current.Golden; }
    int NextLevel() const { return next.Level; }
    bool NextGolden() const { return next.Golden; }

    int HighestUnlockedLevel() const;
    bool IsLevelUnlocked(int level) const;

    /// The preview becomes the current creature, and a new preview is drawn.
    void Advance();

    bool CanRerollCurrent() const;

    /// Draws another level for the current creature, when there is one. The preview stays.
    bool RerollCurrent();

private:
    static constexpr int NoLevel = -1;

    struct Drawn {
        int Level = 1;
        bool Golden = false;
    };

    struct Chance {
        int Level;
        int Weight;
    };

    std::vector<Chance> Candidates(int excludedLevel) const;
    Drawn Draw(int excludedLevel);

    std::unique_ptr<IRandomSource> random;
    std::vector<Chance> unlocked;
    int maxSameDropStreak = 1;
    float goldenChance = 0;
    int lastDrawnLevel = NoLevel;
    int sameLevelStreak = 0;
    Drawn current;
    Drawn next;
};

} // namespace Vesperloom
