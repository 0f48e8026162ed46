/*
 * Runs the save repository against real files in a temporary folder and an in-memory key store,
 * then checks the migration of old saves and the local day change. An Installation keeps its
 * folder, keys and log while Launch replaces the repository, so what a later launch returns comes
 * from disk or the key store, not from memory. The tests put damaged files, blocked paths or a
 * killed process in the way, then compare the files, the log and the next launch. Session tokens
 * take a separate path: they belong in the key store, and the folder is searched for them.
 */
#include "Base/Files.h"
#include "Base/Json.h"
#include "Infrastructure/LocalClock.h"
#include "Infrastructure/LocalSaveRepository.h"
#include "Infrastructure/SaveMigrationService.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"
#include "Support/TestDevice.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Vesperloom {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const std::string SaveFile = "vesperloom-save.json";
const std::string BackupFile = "vesperloom-save.backup.json";
const std::string Token = "secret-token";

/// A data folder and a key store that outlive the launches of the game.
struct Installation {
    // Members are built in this order and destroyed in reverse: Folder needs Temp to exist, and
    // Repository goes before the keys and the folder it was given.
    TempFolder Temp;
    fs::path Folder = Temp.Path();
    MemoryKeyStore Keys;
    LogCapture Log;
    std::optional<LocalSaveRepository> Repository;

    // emplace destroys the previous repository and builds a new one on the same folder and keys,
    // which is what makes a relaunch. Save and SaveAtPause dereference Repository, so a test has
    // to call Launch first.
    SaveData Launch() { return Repository.emplace(Folder, Keys).Load(); }
    void Save(const SaveData& data) { Repository->Save(data); }
    void SaveAtPause(const SaveData& data) { Repository->SaveAtPause(data); }
    void Put(const std::string& name, std::string_view text) const { WriteFile(Folder / name, text); }
    std::string Text(const std::string& name) const { return ReadFile(Folder / name); }
    int CoinsIn(const std::string& name) const { return FromJson<SaveData>(Text(name)).Coins; }

    std::vector<std::string> FilesHolding(std::string_view text) const
    {
        std::vector<std::string> names;
        // Lists the folder itself, not its subfolders, in an unspecified order, hence the
        // unordered matchers in the tests.
        for (const auto& file : fs::directory_iterator(Folder)) {
            if (ReadFile(file).find(text) != std::string::npos)
                names.push_back(file.path().filename());
        }
        return names;
    }

    std::vector<std::string> Files() const { return FilesHolding(""); }
};

TEST(SaveRepository, KeepsTheLastWriteAndTheOneBefore)
{
    Installation game;
    // Three missing levels: loading must not create them, and the first save must.
    game.Folder /= "not/made/yet";
    EXPECT_EQ(game.Launch().RemoveCharges, 3);
    EXPECT_FALSE(fs::exists(game.Folder));

    game.Save({.Coins = 1});
    EXPECT_THAT(game.Files(), UnorderedElementsAre(SaveFile));
    game.Save({.Coins = 2});
    EXPECT_EQ(game.Launch().Coins, 2);
    // A repository that has loaded nothing still has to keep what is on disk: 3 goes into the save
    // and 2, not 1, into the backup.
    LocalSaveRepository(game.Folder, game.Keys).Save({.Coins = 3});
    EXPECT_THAT(game.Files(), UnorderedElementsAre(SaveFile, BackupFile));
    EXPECT_EQ(game.CoinsIn(SaveFile), 3);
    EXPECT_EQ(game.CoinsIn(BackupFile), 2);
    EXPECT_EQ(game.Log.Count(""), 0);
}

TEST(SaveRepository, SetsAnUnreadableSaveAsideAndKeepsTheGoodBackup)
{
    // Texts that fail in different ways: cut short, an array or null in place of an object, a
    // string where a number belongs, a number above the int maximum of 2147483647, a block of zero
    // bytes, and nesting deep enough to exhaust a parser that recurses without limit.
    const std::string damaged[] = {R"({"Coins": 9)",
                                   "[]",
                                   "null",
                                   R"({"Coins": "9"})",
                                   R"({"Coins": 3000000000})",
                                   std::string(100, '\0'),
                                   R"({"x":)" + std::string(100000, '[')};
    for (const auto& text : damaged) {
        // Shortened because the last text is over 100000 characters long.
        SCOPED_TRACE(text.substr(0, 30));
        Installation game;
        game.Put(SaveFile, text);
        // The null Profile must not make the backup unreadable as well.
        game.Put(BackupFile, R"({"Coins": 7, "Profile": null})");
        EXPECT_EQ(game.Launch().Coins, 7);
        EXPECT_EQ(game.Log.Count("Vesperloom could not read vesperloom-save.json: "), 1);

        // The damaged text goes to a file of its own instead of the backup, so the last good
        // state, 7, is still there after 8 is written.
        game.Save({.Coins = 8});
        EXPECT_EQ(game.CoinsIn(SaveFile), 8);
        EXPECT_EQ(game.CoinsIn(BackupFile), 7);
        EXPECT_EQ(game.Text(SaveFile + ".unreadable"), text);
    }
}

TEST(SaveRepository, FallsBackSilentlyFromAnEmptySave)
{
    Installation game;
    game.Put(SaveFile, " \n");
    game.Put(BackupFile, R"({"Coins": 7})");
    // Launch runs first, being the argument, so Repository exists when Save uses it. The blank
    // file must not be moved into the backup, where it would replace the 7.
    game.Save(game.Launch());
    EXPECT_EQ(game.CoinsIn(SaveFile), 7);
    EXPECT_EQ(game.CoinsIn(BackupFile), 7);
    EXPECT_EQ(game.Log.Count(""), 0);
}

TEST(SaveRepository, StartsOverWithoutDestroyingTwoUnreadableFiles)
{
    Installation game;
    game.Put(SaveFile, "newer");
    game.Put(BackupFile, "older");
    EXPECT_EQ(game.Launch().Coins, 0);
    game.Save({.Coins = 1});
    // The second save needs the backup's place for 1, so it would destroy the older text had that
    // not been set aside.
    game.Save({.Coins = 2});
    EXPECT_EQ(game.Text(SaveFile + ".unreadable"), "newer");
    EXPECT_EQ(game.Text(BackupFile + ".unreadable"), "older");
    EXPECT_EQ(game.Launch().Coins, 2);
}

TEST(SaveRepository, LosesNothingWhicheverFileOperationFails)
{
    // Folder puts a directory where a file belongs, so opening it for writing or renaming a file
    // onto it fails. FullDisk links to /dev/full, which can be opened but refuses writes for lack
    // of space.
    enum Obstacle { Folder, FullDisk };
    const struct {
        const char* operation;
        std::string file;
        Obstacle obstacle;
    } cases[] = {
        {"open the save's draft", SaveFile + ".tmp", Folder},
        {"write the save's draft", SaveFile + ".tmp", FullDisk},
        {"open the backup's draft", BackupFile + ".tmp", Folder},
        {"write the backup's draft", BackupFile + ".tmp", FullDisk},
        {"replace the backup", BackupFile, Folder},
        {"replace the save", SaveFile, Folder},
    };
    for (const auto& [operation, file, obstacle] : cases) {
        SCOPED_TRACE(operation);
        Installation game;
        game.Launch();
        game.Save({.Coins = 1});
        game.Save({.Coins = 2});

        const fs::path blocked = game.Folder / file;
        // Clears the name for the obstacle. Removing a path that does not exist is no error, which
        // covers the drafts.
        fs::remove(blocked);
        if (obstacle == Folder)
            fs::create_directories(blocked / "occupied");
        else
            fs::create_symlink("/dev/full", blocked);
        game.Save({.Coins = 3});
        EXPECT_EQ(game.Log.Count("Vesperloom save failed: "), 1);
        // When the save itself is blocked, its file with 2 was deleted above and the backup held
        // 1. Loading 2 then requires that the repository put its last saved state into the backup
        // before it failed to replace the save.
        EXPECT_EQ(LocalSaveRepository(game.Folder, game.Keys).Load().Coins, 2);

        fs::remove_all(blocked);
        // With the way clear, the same repository recovers without a relaunch. The failed 3 leaves
        // no trace: the backup holds 2, the last state written in full, and no draft remains.
        game.Save({.Coins = 4});
        EXPECT_THAT(game.Files(), UnorderedElementsAre(SaveFile, BackupFile));
        EXPECT_EQ(game.CoinsIn(SaveFile), 4);
        EXPECT_EQ(game.CoinsIn(BackupFile), 2);
    }
}

TEST(SaveRepository, NeverOverwritesAnUnreadableSaveThatCannotBeMoved)
{
    Installation game;
    game.Put(SaveFile, "damaged");
    game.Put(BackupFile, R"({"Coins": 7})");
    // A folder with something in it occupies the name the damaged save would be moved to.
    fs::create_directories(game.Folder / (SaveFile + ".unreadable") / "occupied");
    // The write is refused as a whole, since putting 7 in the save's place would destroy the
    // damaged text. The next launch falls back to the backup again.
    game.Save(game.Launch());
    EXPECT_EQ(game.Log.Count("Vesperloom save failed: "), 1);
    EXPECT_EQ(game.Text(SaveFile), "damaged");
    EXPECT_EQ(game.Launch().Coins, 7);
}

/// Saves ever more coins, and reports each amount once it is written.
[[noreturn]] void SaveForever(Installation& game, int reportTo)
{
    // Starts from what is on disk, so the amounts go on rising from round to round.
    for (SaveData save = game.Launch();;) {
        ++save.Coins;
        game.Save(save);
        // Sent after Save returns, so a reported amount is a finished one. _exit leaves without
        // running the exit handlers inherited from the parent process.
        if (write(reportTo, &save.Coins, sizeof save.Coins) < 0)
            _exit(1);
    }
}

TEST(SaveRepository, KeepsTheLastFinishedWriteWhenTheProcessIsKilled)
{
    Installation game;
    for (int round = 0; round < 40; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            SaveForever(game, reports[1]);
        // The parent's copy of the write end must go: the draining loop below ends only when no
        // process holds that end open.
        close(reports[1]);

        int finished = 0;
        // Blocks until one save is finished, so the kill hits a process that is already writing.
        EXPECT_GT(read(reports[0], &finished, sizeof finished), 0);
        // Delays from 0 to 37 * 39 = 1443 microseconds spread the kill over different points of a
        // save.
        std::this_thread::sleep_for(std::chrono::microseconds(37 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Drains the pipe. The read that meets its end returns 0 and leaves finished at the last
        // amount reported.
        while (read(reports[0], &finished, sizeof finished) > 0) {
        }
        close(reports[0]);
        // The kill may fall after a save was completed but before it was reported, which leaves
        // one coin more on disk than finished.
        EXPECT_THAT(game.Launch().Coins, testing::AnyOf(finished, finished + 1));
    }
    EXPECT_EQ(game.Log.Count(""), 0);
}

TEST(SessionToken, LivesInTheKeyStoreWhichIsTouchedOnlyForAChange)
{
    Installation game;
    SaveData save = game.Launch();
    game.Save(save);
    save.Wallet.SessionToken = Token;
    game.Save(save);
    game.Save(save);
    // One call reads the token at launch and one stores it when it changes; the saves before and
    // after that make none.
    EXPECT_EQ(game.Keys.Calls, 2);
    EXPECT_THAT(game.FilesHolding(Token), IsEmpty());
    EXPECT_EQ(game.Launch().Wallet.SessionToken, Token);

    save.Wallet.Clear();
    game.Save(save);
    EXPECT_THAT(game.Keys.Secrets, IsEmpty());
}

TEST(SessionToken, AFailingKeyStoreCostsNeitherTheSaveNorTheStoredToken)
{
    Installation game;
    game.Keys.Secrets[LocalSaveRepository::SessionTokenKey] = Token;
    game.Keys.Failing = true;
    SaveData save = game.Launch();
    EXPECT_EQ(save.Wallet.SessionToken, "");
    game.Keys.Failing = false;
    // The launch could not read the token, and that must not pass for a logout: saving the same
    // data leaves the stored token in place.
    game.Save(save);
    game.SaveAtPause(save);
    EXPECT_EQ(game.Keys.Secrets[LocalSaveRepository::SessionTokenKey], Token);

    game.Keys.Failing = true;
    game.Save({.Coins = 5, .Wallet = {.SessionToken = "another-token"}});
    EXPECT_EQ(game.CoinsIn(SaveFile), 5);
    EXPECT_THAT(game.FilesHolding("another-token"), IsEmpty());
    // The store fails at the launch and again at the last save, yet one warning is logged for
    // both.
    EXPECT_EQ(game.Log.Warnings.size(), 1u);
    EXPECT_THAT(game.Log.Errors, IsEmpty());
}

TEST(SessionToken, AChangeTheKeyStoreRefusedIsOfferedAgainAtEachPauseAndAtTheNextChange)
{
    // A keyring that is locked as the wallet is linked, or as the player logs out, and unlocked later.
    const struct {
        std::string before, after;
    } cases[] = {{"", Token}, {Token, ""}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(after.empty() ? "removal" : "store");
        Installation game;
        SaveData save = game.Launch();
        save.Wallet.SessionToken = before;
        game.Save(save);

        save.Wallet.SessionToken = after;
        // The first save takes one failure and the first pause the other; the second pause
        // succeeds and the third has nothing left to offer. That makes 1 call after the saves and
        // 3 after the pauses.
        game.Keys.FailuresLeft = 2;
        game.Keys.Calls = 0;
        game.Save(save);
        game.Save(save);
        EXPECT_EQ(game.Keys.Calls, 1) << "a run's saves leave the store alone";
        game.SaveAtPause(save);
        game.SaveAtPause(save);
        game.SaveAtPause(save);
        EXPECT_EQ(game.Keys.Calls, 3) << "tried at each pause until it works, then left alone";
        EXPECT_EQ(game.Launch().Wallet.SessionToken, after);
        EXPECT_THAT(game.FilesHolding(Token), IsEmpty());
        EXPECT_EQ(game.Log.Warnings.size(), 1u);
    }

    Installation game;
    SaveData save = game.Launch();
    // No pause comes between here: the refused token is superseded, and an ordinary save offers
    // the new one because it is a change.
    game.Keys.FailuresLeft = 1;
    save.Wallet.SessionToken = "first-token";
    game.Save(save);
    save.Wallet.SessionToken = Token;
    game.Save(save);
    EXPECT_EQ(game.Launch().Wallet.SessionToken, Token);
}

TEST(SessionToken, LeavesEveryOldFileAtTheFirstWrite)
{
    // Ends inside the token, without a closing quote, so the token has to be found in text that
    // does not parse as JSON.
    const std::string cutShort = R"({"Coins": 7, "Wallet": {"SessionToken" : ")" + Token;
    const std::string whole = cutShort + R"("}})";
    for (const auto& saveText : {whole, cutShort, whole + "rubbish"}) {
        SCOPED_TRACE(saveText);
        Installation game;
        game.Put(SaveFile, saveText);
        game.Put(BackupFile, whole);
        game.Save(game.Launch());
        EXPECT_THAT(game.FilesHolding(Token), IsEmpty());
        // A readable save leaves two files, save and backup. An unreadable one adds the copy set
        // aside, which must lose its token but keep its coins.
        EXPECT_EQ(game.FilesHolding(R"("Coins": 7)").size(), saveText == whole ? 2u : 3u);
        EXPECT_EQ(game.Launch().Wallet.SessionToken, Token);
    }
}

TEST(SaveMigration, AppliesEveryStepSinceTheStoredVersion)
{
    const EconomyConfigSO economy;
    // The step out of version 6 gives the views. The step out of 7 takes the completion date over
    // as the claimed date and lifts the best score from 400 to 1000. The step out of 9 copies
    // score to value after that lift, so 6 and 7 end with a value of 1000, but 8 and 9 with 400.
    const struct {
        int version, views;
        std::string claimed;
        int bestScore, bestValue;
    } cases[] = {
        {6, 2, "2025-01-05", 1000, 1000},
        {7, 0, "2025-01-05", 1000, 1000},
        {8, 0, "", 400, 400},
        {9, 0, "", 400, 400},
        {10, 0, "", 400, 0},
        {12, 0, "", 400, 0},
    };
    for (const auto& [version, views, claimed, bestScore, bestValue] : cases) {
        SCOPED_TRACE(version);
        const SaveData old{.SchemaVersion = version,
                           .UnlockedCreatureSkinIds = {"core"},
                           .LastDailyCompletedDate = "2025-01-05",
                           .DailyBestScore = 400};
        SaveData save = SaveMigrationService::Migrate(old, &economy);
        // Version 12 comes out as 11 too, with the checked fields left as they were.
        EXPECT_EQ(save.SchemaVersion, 11);
        EXPECT_EQ(save.GetOrCreateRewardedProgress("core").CompletedViews, views);
        EXPECT_EQ(save.LastDailyClaimedDate, claimed);
        EXPECT_EQ(save.DailyProgressDate, claimed);
        EXPECT_EQ(save.DailyBestScore, bestScore);
        EXPECT_EQ(save.DailyBestValue, bestValue);
    }
}

TEST(LocalClock, TurnsTheDayAtLocalMidnight)
{
    using namespace std::chrono;
    TestDevice device;
    device.ZoneOffset = 2h;
    // This is 21:59:59 UTC, or 23:59:59 at an offset of two hours, so the second added below
    // crosses local midnight while the UTC date stays 4 January.
    device.Now = sys_days(2025y / January / 4) + 22h - 1s;
    const LocalClock clock(device);
    EXPECT_EQ(clock.LocalDateKey(), "2025-01-04");
    device.Now += 1s;
    EXPECT_EQ(clock.LocalDateKey(), "2025-01-05");
}

} // namespace
} // namespace Vesperloom
