/*
 * Damages saves, server answers, timestamps and name records at random and checks that their
 * readers refuse them or cope. Each trial makes one mutant from a sound sample, feeds it to the
 * real reader and often plays on with the result. Returning true or false tells whether the mutant
 * was accepted, and neither is a fault. An exception that leaves the trial is one. RunMutants
 * shares the mutants out among the trials and counts both.
 */
#include "Base/Base64.h"
#include "Base/Strings.h"
#include "Infrastructure/BackendAnswer.h"
#include "Infrastructure/LocalSaveRepository.h"
#include "Infrastructure/SaveMigrationService.h"
#include "Meta/CloudProfileMerger.h"
#include "Meta/CreatureSkinUnlockService.h"
#include "Meta/Progression.h"
#include "Meta/Timestamp.h"
#include "Meta/WalletSyncService.h"
#include "Screens/WellPlayedSave.h"
#include "Soak/Mutator.h"
#include "Soak/Player.h"
#include "Soak/Soak.h"
#include "Solana/SolanaRpc.h"
#include "Solana/WalletNames.h"
#include "Support/TestBackend.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

// Lies far ahead, so sessions do not expire, and has a fraction and an offset for the timestamp
// parser to read.
constexpr const char* Expiry = "2099-01-01T00:00:00.250+01:00";

const EconomyConfigSO& Economy()
{
    // Loaded on first use and then shared by all trials.
    static const auto economy = Shipped<EconomyConfigSO>("EconomyConfig");
    return economy;
}

/// A record with something in every field, of any schema.
SaveData SampleSave(Dice& dice)
{
    SaveData save;
    WellPlayedSave(save);
    // A balance that falls short of a booster, so that a shop which sold without the coins would go below zero.
    save.Coins = dice.Pick({0, Economy().RerollPrice - 1, Economy().RemovePrice - 1, save.Coins});
    save.SchemaVersion = dice.Pick({1, 6, 7, 9, SaveData::CurrentSchemaVersion});
    save.TutorialCompleted = true;
    save.Profile.LocalPlayerId = "0123456789abcdef0123456789abcdef";
    // The full history is kept in one of fifty samples, which leaves most of them short.
    save.RunHistory.resize(dice.OneIn(50) ? save.RunHistory.size() : 2);
    save.PieceProgress.resize(dice.Pick({2, 9}));
    save.RewardedUnlockProgress = {{"core", 1}};
    save.LastDailyCompletedDate = save.DailyProgressDate = "2025-03-14";
    save.Wallet = {TestBackend::Wallet(1), "", Expiry, true, {"run-1"}};
    return save;
}

/// Buys as the shop does, which must take the price from the balance or else change nothing.
void Buy(Progression& game, bool (CurrencyService::*tryBuy)(), int price)
{
    const int coins = game.Save.Coins;
    const bool bought = (game.Currency.*tryBuy)();
    // At a price of 100 and a balance of 99, the purchase must be refused and the 99 must stay.
    // With 100 coins it may be granted and must leave 0.
    Require(!bought || coins >= price, "A purchase was granted without the coins.");
    Require(game.Save.Coins == (bought ? coins - price : coins), "A purchase took other than its price.");
}

/// Puts every progression service to work on the record.
void PlayOn(Progression& game)
{
    // Before the run pays anything, so that the balance is still the one in the record.
    Buy(game, &CurrencyService::TryBuyRemove, game.Economy.RemovePrice);
    Buy(game, &CurrencyService::TryBuyReroll, game.Economy.RerollPrice);
    // Has the same run id as the events below and comes before them.
    game.Missions.BeginRun("run", 1, game.Save.HighestDiscoveredLevel(game.Pieces));
    using enum GameplayStatType;
    for (const auto type : {RunStarted, PieceCreated, Merge, Awakening, ScoreChanged, Combo, RunCompleted}) {
        // Piece events name a piece, and the others name the mode.
        const std::string subject = type == PieceCreated || type == Merge ? "blob_02" : RunModeName(RunMode::Daily);
        game.Bus.Publish(
            GameplayStatEvent::Create(type, "run", 1, 2, 50'000, 3, subject, 60, 40, 1, 50, RunMode::Daily));
    }
    game.Currency.TrySpendRemoveCharge();
    game.Currency.TrySpendRerollCharge();
    game.Daily.TryClaim();
    for (const auto& goal : game.Goals.GetProgress())
        game.Goals.TryClaim(goal.Id);
    // Claims once a day through a whole cycle. The day passes in the loop's own step, after each
    // claim.
    for (int day = 0; day < SaveData::LoginCycleDays; ++day, game.PassDays(1))
        game.Login.TryClaim();
    // The results of these two calls are dropped: they only have to cope with the record, and here
    // also with a negative count.
    game.History.GetBestRuns(-1);
    game.Save.Lifetime.TotalTrackedCoinsEarned();

    static const auto sets = Shipped<CreatureSkinCatalogSO>("CreatureSkinCatalog");
    CreatureSkinUnlockService(game.Save, &sets, game.Persist).TryRecordRewardedView("core");
}

// Only a JsonError means that the text was refused. Any other exception passes through and counts
// as a fault.
std::optional<SaveData> TryParse(std::string_view text)
{
    try {
        return FromJson<SaveData>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// Each trial makes one mutant, and says whether its reader accepted it.

bool TrySave(Dice& dice)
{
    const std::string backup = ToJson(SampleSave(dice));
    const std::string mutant = MutateJson(backup, dice);
    const TempFolder folder;
    WriteFile(folder.Path() / LocalSaveRepository::SaveFileName, mutant);
    // The backup is the sound text from which the mutant was made, so the load has something to
    // fall back on.
    WriteFile(folder.Path() / LocalSaveRepository::BackupFileName, backup);

    MemoryKeyStore keys;
    LocalSaveRepository repository(folder.Path(), keys);
    const SaveData loaded = repository.Load();
    const std::optional<SaveData> parsed = TryParse(mutant);
    // A mutant that parses must be loaded as it stands, and one that does not must give way to the
    // backup, with nothing in between.
    Require(ToJson(loaded) == (parsed ? ToJson(*parsed) : backup), "The load gave neither the save nor its backup.");

    Progression game(SaveMigrationService::Migrate(loaded, &Economy()));
    PlayOn(game);
    // The mutation may itself have made a balance negative, so only a record that was solvent when
    // loaded has to stay so.
    Require(IsSolvent(game.Save) || !IsSolvent(loaded), "A balance became negative.");

    repository.Save(game.Save);
    // A new repository reads the folder, so the comparison does not rest on anything the first one
    // may remember.
    Require(ToJson(LocalSaveRepository(folder.Path(), keys).Load()) == ToJson(game.Save),
            "What was written did not come back.");
    return parsed.has_value();
}

template <class Payload>
std::optional<Payload> ReadMutantOf(const Payload& payload, Dice& dice)
{
    // One response in ten is marked as failed although it has a body, and the reader must then not
    // report success.
    const WebResponse response{.Succeeded = !dice.OneIn(10), .Body = MutateJson(ToJson(payload), dice), .Error = "500"};
    const auto result = ReadBackendAnswer<Payload>(response);
    // A success needs both a successful response and a value, and a failure needs an error text.
    Require(result.Succeeded ? response.Succeeded && result.Value : !result.Error.empty(),
            "An answer gave neither a value nor an error.");
    return result.Value;
}

bool TryAnswer(Dice& dice)
{
    switch (dice.Below(5)) {
    case 0:
        return ReadMutantOf(SampleWorldBoard(), dice).has_value();
    case 1:
        return ReadMutantOf(SampleWeeklyBoard(), dice).has_value();
    case 2:
        return ReadMutantOf(WalletChallengePayload{true, "nonce", "Sign in", Expiry}, dice).has_value();
    case 3:
        return ReadMutantOf(BackendAckPayload{.error = "invalid_score"}, dice).has_value();
    default:
        const auto session = ReadMutantOf(WalletSessionPayload{true, "token", TestBackend::Wallet(1), Expiry}, dice);
        // A session counts as accepted only if its expiry and its wallet can be read too, not just
        // its JSON.
        return session && ParseTimestamp(session->expires_at) && PublicKey::Parse(session->wallet);
    }
}

bool TryCloudProfile(Dice& dice)
{
    Progression game(SampleSave(dice));
    // A copy, since the merge changes the game's own save.
    const SaveData before = game.Save;
    CloudProfileMerger merger(game.Save, game.Pieces, game.Profile);
    const CloudProfileData sent = merger.BuildCloudProfile();
    const auto answer = ReadMutantOf(CloudProfilePayload{true, sent}, dice);
    if (!answer || !answer->profile)
        return false;

    merger.ApplyCloudProfile(*answer->profile, sent);
    const CloudProfileData after = merger.BuildCloudProfile();
    // The merge may raise these values but not lower them, and it must leave the coins alone. The
    // levels must be sorted for std::ranges::includes: {1, 2, 3} sent and {1, 2, 3, 5} after
    // passes, while {1, 3, 5} fails.
    Require(game.Save.Coins == before.Coins && after.best_score >= sent.best_score &&
                after.total_merges >= sent.total_merges && after.runs_played >= sent.runs_played &&
                std::ranges::includes(after.discovered_levels, sent.discovered_levels),
            "A cloud profile took progress away.");
    Require(!IsBlank(after.display_name) && !HasControlCharacter(after.display_name),
            "A cloud profile left a name that cannot be shown.");
    PlayOn(game);
    Require(IsSolvent(game.Save), "A balance became negative.");
    return true;
}

bool TryTimestamp(Dice& dice)
{
    // Starts from a full timestamp, one without seconds or a bare date.
    return ParseTimestamp(MutateBytes(dice.Pick({Expiry, "2025-03-14 12:00", "9999-12-31"}), dice)).has_value();
}

// An empty name is a refusal and no fault. Any other must keep its suffix, be valid UTF-8 and hold
// no control characters.
bool IsName(const std::string& name, std::string_view suffix)
{
    Require(name.empty() || (name.ends_with(suffix) && name == ToValidUtf8(name) && !HasControlCharacter(name)),
            "A wallet was given a name that cannot be shown.");
    return !name.empty();
}

bool TryNameAccount(Dice& dice)
{
    const auto sound = TestBackend::MainDomainAccount(".skr", dice.OneIn(2) ? "tidewatcher" : AwkwardText(dice));
    const std::string account(sound.begin(), sound.end());
    // Three times in four the account's bytes are changed before they are encoded, so the Base64
    // and the JSON stay readable and the damage reaches the account reader. Otherwise the JSON
    // around a sound account is changed.
    const bool inTheData = !dice.OneIn(4);
    const std::string answer = R"({"result":{"context":{"slot":1},"value":{"data":[")" +
                               EncodeBase64(BytesOf(inTheData ? MutateBytes(account, dice) : account)) +
                               R"(","base64"],"lamports":1600800}},"id":1})";
    return IsName(ReadMainDomain(ReadAccountInfoAnswer(inTheData ? answer : MutateJson(answer, dice))), SkrSuffix);
}

bool TryPrimaryDomain(Dice& dice)
{
    const char* answer = R"({"s":"ok","result":{"domain":"1","reverse":"reef","stale":false}})";
    return IsName(ReadPrimaryDomain(MutateJson(answer, dice)), SolSuffix);
}

void Tour(TestGame& game)
{
    VisitEveryModal(game);
    RequirePlayable(game);
    FinishRun(game);
    // Late answers may still log something, so the network is waited for before the log is
    // checked. The shutdown ends the game and so comes last.
    game.WaitForNetwork();
    RequireCleanLog(game);
    RequireCleanShutDown(game);
}

bool TrySaveInTheGame(Dice& dice)
{
    // Several generations, because a tour takes as long as hundreds of the other trials.
    const std::string sample = ToJson(SampleSave(dice));
    std::string mutant = sample;
    for (int generation = 0; generation < 12; ++generation) {
        // Keeps a generation only if it still parses. So the final text parses too, which the last
        // line of this function relies on.
        if (std::string next = MutateJson(mutant, dice); TryParse(next))
            mutant = std::move(next);
    }
    TestGame game({.scene = SceneNames::Home, .screen = {180, 320}});
    // The first start provides the path of the save file, and the restart makes the game load what
    // is written there.
    WriteFile(game.SaveFile(), mutant);
    game.Restart();
    Tour(game);
    // A generation may also have parsed to the very record that it came from, with -0 in place of 0, say.
    return ToJson(*TryParse(mutant)) != sample;
}

bool TryAnswersInTheGame(Dice& dice)
{
    TestBackend backend;
    FillBoards(backend);
    TestGame game({.scene = SceneNames::Home, .screen = {180, 320}, .rigs = {&backend}});
    // Half the time the answers are already damaged while the wallet connects, so linking may
    // fail. There is then no address to name.
    if (dice.OneIn(2))
        MutateAnswers(backend, dice.Seed(), 2);
    const bool linked = game.Await(game.App().Wallet().ConnectAsync());
    if (linked)
        backend.NameWallet(game.App().Wallet().WalletAddress(), dice.Pick({"tide.skr", "reef.sol"}));
    // Damages the answers again with a new seed, so the restart and the tour meet bad answers
    // whether or not the wallet was linked.
    MutateAnswers(backend, dice.Seed(), 1);
    game.Restart();
    Tour(game);
    return linked;
}

// The shares add up to 1000. The two trials that play a whole game get one each, because they are
// slow.
struct Trial {
    const char* Name;
    bool (*Try)(Dice&);
    /// Of every thousand mutants.
    int Share;
};

// clang-format off
constexpr Trial Trials[] = {
    {"save_in_game", TrySaveInTheGame, 1},
    {"answers_in_game", TryAnswersInTheGame, 1},
    {"save", TrySave, 248},
    {"answer", TryAnswer, 250},
    {"cloud_profile", TryCloudProfile, 150},
    {"timestamp", TryTimestamp, 50},
    {"name_account", TryNameAccount, 220},
    {"primary_domain", TryPrimaryDomain, 80},
};
// clang-format on

} // namespace

void RunMutants(int seed, int mutants)
{
    std::vector<const Trial*> rota;
    // Repeats each trial as often as its share: mutants 0 and 1 play in the game, 2 to 249 are
    // saves, 250 to 499 are answers, and 1000 starts the rota again.
    for (const Trial& trial : Trials)
        rota.insert(rota.end(), trial.Share, &trial);

    Dice seeds(seed);
    std::map<std::string, int> accepted;
    int faults = 0;
    for (int number = 0; number < mutants; ++number) {
        const Trial& trial = *rota[number % rota.size()];
        Trace(fmt::format("mutant {}: {}", number, trial.Name));
        // Each mutant has its own dice, so the number of draws in one trial does not change the
        // next, even after a fault.
        Dice dice(seeds.Seed());
        try {
            // The trial runs before its entry is made. One that refuses every mutant is printed
            // with 0, while one that throws every time has no accepted figure.
            accepted[trial.Name] += trial.Try(dice);
        } catch (const std::exception& fault) {
            TraceFault(fault.what());
            ++faults;
        }
    }
    for (const auto& [name, count] : accepted)
        PrintFigure("accepted_" + name, count);
    PrintFigure("mutants", mutants);
    PrintFigure("mutant_faults", faults);
}

} // namespace Vesperloom
