/*
 * Draws creature levels by weight and keeps two results, the current one and the preview.
 * Initialize filters the catalog to the unlocked levels and fills both; Advance and RerollCurrent
 * then draw one at a time. All draws share the streak state and the random source, so an added or
 * reordered draw changes everything after it.
 */
#include "Gameplay/NextPieceQueue.h"

namespace Vesperloom {

namespace {
constexpr float HighestGoldenChance = 0.15f;
}

void NextPieceQueue::Initialize(const PieceCatalogSO& catalog, std::unique_ptr<IRandomSource> randomSource,
                                int maxLevel, int maximumSameLevelStreak, float rareGoldenChance)
{
    random = std::move(randomSource);
    // A limit below 1 is raised to 1, which already forbids repeats while another level is
    // available.
    maxSameDropStreak = std::max(1, maximumSameLevelStreak);
    goldenChance = std::clamp(rareGoldenChance, 0.0f, HighestGoldenChance);

    unlocked.clear();
    for (const PieceDefinition& piece : catalog.Pieces()) {
        if (piece.Level >= 1 && piece.Level <= maxLevel)
            unlocked.push_back({piece.Level, piece.SpawnWeight});
    }

    // Reset before the draws below, which read and update the streak.
    lastDrawnLevel = NoLevel;
    sameLevelStreak = 0;
    current = Draw(NoLevel);
    next = Draw(NoLevel);
}

int NextPieceQueue::HighestUnlockedLevel() const
{
    // Falls back to 1, the level an empty draw also yields.
    return unlocked.empty() ? 1 : std::ranges::max(unlocked, {}, &Chance::Level).Level;
}

bool NextPieceQueue::IsLevelUnlocked(int level) const
{
    return std::ranges::find(unlocked, level, &Chance::Level) != unlocked.end();
}

void NextPieceQueue::Advance()
{
    current = next;
    next = Draw(NoLevel);
}

bool NextPieceQueue::CanRerollCurrent() const
{
    return std::ranges::any_of(unlocked,
                               [&](Chance chance) { return chance.Weight > 0 && chance.Level != current.Level; });
}

bool NextPieceQueue::RerollCurrent()
{
    if (!CanRerollCurrent())
        return false;
    current = Draw(current.Level);
    return true;
}

std::vector<NextPieceQueue::Chance> NextPieceQueue::Candidates(int excludedLevel) const
{
    std::vector<Chance> candidates = unlocked;
    std::erase_if(candidates, [&](Chance chance) { return chance.Weight <= 0 || chance.Level == excludedLevel; });
    // Applies only while two or more entries remain, so a sole available level may repeat past the
    // limit.
    if (candidates.size() >= 2 && sameLevelStreak >= maxSameDropStreak)
        std::erase_if(candidates, [&](Chance chance) { return chance.Level == lastDrawnLevel; });
    return candidates;
}

NextPieceQueue::Drawn NextPieceQueue::Draw(int excludedLevel)
{
    const std::vector<Chance> candidates = Candidates(excludedLevel);
    // Gives a plain level 1 without using the random source or changing the streak.
    if (candidates.empty())
        return {};

    int total = 0;
    for (const Chance& chance : candidates)
        total = SaturatingAdd(total, chance.Weight);

    auto chosen = candidates.begin();
    // Walks through the weights: with 5, 3 and 2, a roll of 6 becomes 1 after the first entry and
    // picks the second. The roll must stay below the total, or the walk would pass the end.
    for (int roll = random->Next(0, total); roll >= chosen->Weight; ++chosen)
        roll -= chosen->Weight;

    // Rolled even at a chance of 0, so that players with and without golden creatures get the same levels.
    const bool golden = random->NextFloat() < goldenChance;

    sameLevelStreak = chosen->Level == lastDrawnLevel ? sameLevelStreak + 1 : 1;
    lastDrawnLevel = chosen->Level;
    return {chosen->Level, golden};
}

} // namespace Vesperloom
