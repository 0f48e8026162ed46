#include "Base/Files.h"
#include "Bench/Bench.h"
#include "Bench/BenchGame.h"
#include "Core/SceneNames.h"
#include "Infrastructure/LocalSaveRepository.h"
#include "Support/Bot.h"

namespace Vesperloom {

namespace {

constexpr std::size_t MergeFrames = 1000;

Figures MeasureSaves(BenchGame& game)
{
    const auto& folder = Engine::GetHost().DataFolder;
    const std::string bytes = ReadFile(folder / LocalSaveRepository::SaveFileName);
    const auto draft = folder / "bare.tmp";
    const auto file = folder / "bare.json";

    Samples saves;
    Samples bare;
    for (int round = 0; round < 200; ++round) {
        ++game.App().Save().Coins;
        saves.push_back(Milliseconds([&] { game.App().Persist(); }));
        bare.push_back(Milliseconds([&] {
            WriteFile(draft, bytes);
            rename(draft, file);
        }));
    }
    return {{"save_ms", Median(saves)}, {"save_ratio", Median(saves) / Median(bare)}};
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
