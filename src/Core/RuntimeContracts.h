#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vesperloom {

class JsonArchive;

// The numbers of these enumerations are stored in the save and in the configuration, so they never change.

enum class RunMode { Classic, Daily, DropLimit };
enum class ArenaVariant { Classic, CrystalTower };
enum class RunState { Preparing, Aiming, Dropping, Resolving, Danger, Paused, GameOver };
enum class GameplayStatType { RunStarted, PieceCreated, Merge, Awakening, ScoreChanged, Combo, RunCompleted };
enum class RewardType { Coins, RemoveCharge, RerollCharge, Theme };
enum class RewardSource { Other, Run, RunMission, DailyChallenge, LoginReward, Achievement };
enum class DailyTrialType { Score, Merges, Awakenings };

/// A set of daily rules.
enum class DailyModifier { None = 0, HeavyGravity = 1, LightGravity = 2, RapidDrops = 4, SmallDropPool = 8 };

constexpr DailyModifier operator|(DailyModifier a, DailyModifier b)
{
    return static_cast<DailyModifier>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasModifier(DailyModifier set, DailyModifier modifier)
{
    return (static_cast<int>(set) & static_cast<int>(modifier)) != 0;
}

/// "Classic", "Daily" or "DropLimit": how a run's mode travels in GameplayStatEvent::PieceId.
std::string RunModeName(RunMode mode);
std::optional<RunMode> ParseRunMode(std::string_view name);

/// What a run is asked to be.
struct RunRequest {
    static constexpr int DefaultMaxDrops = 80;

    RunMode Mode = RunMode::Classic;
    int Seed = 0;
    bool AllowBoosters = false;
    /// 0 means no limit.
    int MaxDrops = 0;
    ArenaVariant Arena = ArenaVariant::Classic;
    DailyModifier Modifiers = DailyModifier::None;
    float GoldenChance = 0;

    static RunRequest Classic(int seed, float goldenChance = 0);
    static RunRequest Daily(int seed, DailyModifier modifiers = DailyModifier::None, float goldenChance = 0);
    static RunRequest DropLimit(int seed, int maxDrops = DefaultMaxDrops, float goldenChance = 0);

    bool operator==(const RunRequest&) const = default;
};

/// What a finished run produced.
struct RunResult {
    std::string RunId;
    RunMode Mode = RunMode::Classic;
    int Score = 0;
    int HighestLevel = 0;
    /// Awakenings included.
    int MergeCount = 0;
    int AwakeningCount = 0;
    int DropCount = 0;
    int BestCombo = 0;
    int EarnedCoins = 0;
    int DurationSeconds = 0;
};

/// One statistic of a run. Make it with designated initializers: what an event does not report keeps its default.
struct GameplayStatEvent {
    GameplayStatType Type = GameplayStatType::RunStarted;
    std::string RunId;
    /// The creature's id for PieceCreated and Merge, empty for Combo, and otherwise the name of the run's mode.
    std::string PieceId;
    int Amount = 1;
    int Level = 0;
    int Score = 0;
    int Combo = 0;
    int DurationSeconds = 0;
    int MergeCount = 0;
    int AwakeningCount = 0;
    int DropCount = 0;
    /// Always Classic for RunStarted and PieceCreated.
    Vesperloom::RunMode RunMode = Vesperloom::RunMode::Classic;

    static GameplayStatEvent Create(GameplayStatType type, std::string runId, int amount = 1, int level = 0,
                                    int score = 0, int combo = 0, std::string pieceId = "", int durationSeconds = 0,
                                    int mergeCount = 0, int awakeningCount = 0, int dropCount = 0,
                                    Vesperloom::RunMode runMode = Vesperloom::RunMode::Classic);

    bool operator==(const GameplayStatEvent&) const = default;
};

/// One reward: coins, booster charges or a world.
struct RewardGrant {
    RewardType Type = RewardType::Coins;
    int Amount = 0;
    /// The world's id; empty for every other type.
    std::string ContentId;

    static RewardGrant Coins(int amount) { return {RewardType::Coins, amount}; }
    static RewardGrant Remove(int amount) { return {RewardType::RemoveCharge, amount}; }
    static RewardGrant Reroll(int amount) { return {RewardType::RerollCharge, amount}; }
    static RewardGrant Theme(std::string id) { return {RewardType::Theme, 1, std::move(id)}; }

    void Fields(JsonArchive& field);
    bool operator==(const RewardGrant&) const = default;
};

} // namespace Vesperloom
