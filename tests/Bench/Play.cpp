#include "Base/FileReplacer.h"
#include "Base/Files.h"
#include "Bench/Bench.h"
#include "Bench/BenchGame.h"
#include "Core/SceneNames.h"
#include "Infrastructure/LocalSaveRepository.h"
#include "Support/Bot.h"

namespace Vesperloom {

namespace {

constexpr std::size_t MergeFrames = 1000;

/// What a save does to the disk, with no record to write out: the same bytes as the save and as its backup, each
/// finished beside its file and renamed over it in the save's order, and the old files let go by the same replacer.
class BareSave {
public:
    BareSave(const std::filesystem::path& folder, std::string savedBytes)
        : bytes(std::move(savedBytes)), save(folder / "bare.json"), backup(folder / "bare.backup.json"),
          saveDraft(folder / "bare.json.tmp"), backupDraft(folder / "bare.backup.json.tmp")
    {
        // So that the first round, like every save, has old files to replace.
        WriteFile(save, bytes);
        WriteFile(backup, bytes);
    }

    void Write()
    {
        WriteFile(saveDraft, bytes);
        WriteFile(backupDraft, bytes);
        replacer.Replace(backupDraft, backup);
        replacer.Replace(saveDraft, save);
    }

private:
    const std::string bytes;
    const std::filesystem::path save;
    const std::filesystem::path backup;
    const std::filesystem::path saveDraft;
    const std::filesystem::path backupDraft;
    FileReplacer replacer;
};

Figures MeasureSaves(BenchGame& game)
{
    const auto& folder = Engine::GetHost().DataFolder;
    BareSave bareSave(folder, ReadFile(folder / LocalSaveRepository::SaveFileName));

    Samples saves;
    Samples bare;
    for (int round = 0; round < 200; ++round) {
        ++game.App().Save().Coins;
        saves.push_back(Milliseconds([&] { game.App().Persist(); }));
        bare.push_back(Milliseconds([&] { bareSave.Write(); }));
    }
    return {{"save_ms", Median(saves)}, {"bare_save_ms", Median(bare)}, {"save_ratio", Median(saves) / Median(bare)}};
}

Samples MeasureMergeFrames(BenchGame& game)
{
    GameSessionController& session = CurrentSession();
    bool merged = false;
    const Subscription listening =
        session.Object().GetComponent<MergeResolver>()->MergeResolved.Subscribe([&](int) { merged = true; });

    Samples frames;
    for (int seed = 1; frames.size() < MergeFrames; ++seed) {
        session.StartRun(RunRequest::Classic(seed));
        Bot bot(Bot::Style::TwinSeeking, seed);
        while (session.State() != RunState::GameOver && frames.size() < MergeFrames) {
            bot.Act();
            const double work = MillisecondsOfWork([&] { game.Step(); });
            if (std::exchange(merged, false))
                frames.push_back(work);
        }
    }
    return frames;
}

} // namespace

Figures MeasurePlay()
{
    BenchGame game(SceneNames::Game);
    game.Step();

    const double mergeFrame = Percentile(MeasureMergeFrames(game), 99);
    Figures figures = MeasureSaves(game);
    figures["merge_frame_ratio"] = mergeFrame / 1000 / BenchGame::FrameSeconds;
    return figures;
}

} // namespace Vesperloom
