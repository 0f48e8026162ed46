/*
 * Checks the leaderboard's local, world and weekly tabs through the labels and objects on screen.
 * Local rows come from the run history in the save, online rows from a scripted backend shared
 * through a fixture. A test sets or holds the backend's answer before it taps a tab, since the tap
 * sets off the request. It then lets the network settle and steps the game before reading the
 * rows.
 */
#include "Base/Json.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Ui/UiText.h"
#include "Meta/WalletSyncService.h"
#include "Support/TestBackend.h"

#include <gtest/gtest.h>

#include <climits>

namespace Vesperloom {

namespace {

/// The home screen with the leaderboard open, and one player on each online board.
class OnlineBoards : public testing::Test {
protected:
    void SetUp() override
    {
        backend.SetBoard({{1, TestBackend::Wallet(1), "Moss", 3, 1'234'567, 9, 6}});
        // The blank name and the rank of 5 on the only weekly row show that the label falls back
        // to PLAYER, and that the rank comes from the server and not from the row's position.
        backend.SetWeeklyBoard({{5, TestBackend::Wallet(2), " ", 0, 1'200, 31, 4}});
        game.Tap("Leaderboard");
    }

    void Load(std::string_view tab)
    {
        game.Tap(tab);
        game.WaitForNetwork();
        game.Step();
    }

    // Declared before the game, which holds a pointer to it. Members are destroyed in reverse
    // order, so the game goes first.
    TestBackend backend;
    TestGame game{{.scene = SceneNames::Home, .rigs = {&backend}}};
};

} // namespace

TEST(LocalBoard, ListsTheTwentyBestRuns)
{
    TestGame game({.scene = SceneNames::Home, .save = [](SaveData& save) {
                       for (int run = 1; run <= 25; ++run) {
                           // Scores rise from 100 to 2,500, so the last run added must come out on
                           // top. Run 24 lands in row 2 with level 0, which is why that row alone
                           // is checked for having no creature.
                           save.RunHistory.push_back(
                               {std::to_string(run), RunMode::DropLimit, run * 100, run == 24 ? 0 : 7, 80, 0, 90, 3});
                       }
                   }});
    game.Tap("Leaderboard");

    EXPECT_EQ(game.Text("RunHistory_1/Score"), "2,500");
    EXPECT_EQ(game.Text("RunHistory_1/Details"), "DROPLIMIT  -  L7");
    EXPECT_EQ(game.Text("RunHistory_1/Stats"), "80 MERGES  -  COMBO x3");
    EXPECT_TRUE(game.IsShown("RunHistory_1/Creature"));
    EXPECT_FALSE(game.IsShown("RunHistory_2/Creature"));
    EXPECT_EQ(game.Text("RunHistory_20/Rank"), "#20");
    EXPECT_FALSE(game.IsShown("RunHistory_21"));
}

TEST(Leaderboard, TellsANewOfflinePlayerWhyEachBoardIsEmpty)
{
    TestGame game({.scene = SceneNames::Home});
    game.Tap("Leaderboard");
    EXPECT_EQ(game.Text("EmptyTitle"), "YOUR FIRST RECORD AWAITS");
    game.Tap("WorldTab");
    EXPECT_EQ(game.Text("WorldLoading"), "ONLINE BOARD NOT CONFIGURED");
    game.Tap("WeeklyTab");
    EXPECT_EQ(game.Text("WeeklyLoading"), "ONLINE LEAGUE NOT CONFIGURED");
    EXPECT_EQ(game.Text("Footer"), "YOUR LOCAL RUNS ARE SAFE");
}

TEST_F(OnlineBoards, ShowTheServersRowsAndTheWalletsNames)
{
    // The looked-up name replaces "Moss" and the separate wallet label disappears. The weekly
    // row's wallet has no such name, so it keeps its shortened address.
    backend.NameWallet(TestBackend::Wallet(1), "moss.skr");
    Load("WorldTab");
    EXPECT_FALSE(game.IsShown("WorldLoading"));
    EXPECT_EQ(game.Text("WorldRank_1/Player"), "moss.skr");
    EXPECT_FALSE(game.IsShown("WorldRank_1/Wallet"));
    EXPECT_EQ(game.Text("WorldRank_1/Score"), "1,234,567");
    EXPECT_EQ(game.Text("WorldRank_1/Stats"), "L9  -  COMBO x6");

    Load("WeeklyTab");
    EXPECT_EQ(game.Text("WeeklyRank_1/Rank"), "#5");
    EXPECT_EQ(game.Text("WeeklyRank_1/Player"), "PLAYER");
    EXPECT_EQ(game.Text("WeeklyRank_1/Wallet"), WalletSyncService::ShortenAddress(TestBackend::Wallet(2)));
    EXPECT_EQ(game.Text("WeeklyRank_1/Awakenings"), "1,200");
    EXPECT_EQ(game.Text("WeeklyRank_1/Stats"), "31 RUNS  -  BEST 4");
}

TEST_F(OnlineBoards, NameThePlayersOwnRowWithoutAnotherLookUp)
{
    ASSERT_TRUE(game.Await(game.App().Wallet().ConnectAsync()));
    const std::string own = game.App().Wallet().WalletAddress();
    backend.NameWallet(own, "tide.skr");
    // The space before the address checks that the player's own row is still recognised when the
    // server's text is padded.
    backend.SetBoard({{1, " " + own, "Tide"}});
    // The wallet got its name after connecting, so the game restarts to pick it up while account
    // requests still work.
    game.Restart();
    game.WaitForNetwork();

    // From here an account request would fail. The name on the row can therefore only come from
    // what the game already knows, and the unchanged count shows that it did not even ask.
    backend.Script("account", {503, ""});
    const auto lookUps = backend.Calls("account").size();
    game.Tap("Leaderboard");
    Load("WorldTab");
    EXPECT_EQ(game.Text("WorldRank_1/Player"), "tide.skr");
    EXPECT_EQ(backend.Calls("account").size(), lookUps);
}

TEST_F(OnlineBoards, TellAnEmptyAnswerFromAFailedOne)
{
    // Only a good answer without entries counts as an empty board. A refusal is an error even if
    // it carries a row, and so are a body that is not JSON and a failing status.
    const struct {
        PeerAnswer answer;
        const char *shown, *footer;
    } cases[] = {
        {{200, R"({"ok":true})"}, "WorldEmptyTitle", "GLOBAL SCORES  -  WALLET VERIFIED"},
        {{200, R"({"ok":false,"entries":[{"rank":1}]})"}, "WorldError", "TRY AGAIN LATER"},
        {{200, "<html>"}, "WorldError", "TRY AGAIN LATER"},
        {{503, ""}, "WorldError", "TRY AGAIN LATER"},
    };
    for (const auto& [answer, shown, footer] : cases) {
        SCOPED_TRACE(answer.Body);
        backend.Script("board", answer);
        // The same tab is tapped for each case, so tapping it while it is open has to fetch again
        // for the second answer to show.
        Load("WorldTab");
        EXPECT_TRUE(game.IsShown(shown));
        EXPECT_FALSE(game.IsShown("WorldLoading"));
        EXPECT_EQ(game.Text("Footer"), footer);
    }
}

TEST_F(OnlineBoards, KeepOutlandishEntriesInsideTheirRows)
{
    // One name far too long, one mixing scripts and writing directions, one with line breaks and a
    // tab, and a marker that is swapped for broken bytes below.
    const std::string names[] = {std::string(100'000, 'W'), "Премудрая Василиса 花園の守り手 حارس الحديقة",
                                 "a\nb\nc\nd\ne\tf", "BROKEN"};
    GlobalLeaderboardPayload board{true};
    for (int extreme = INT_MAX; const std::string& name : names) {
        board.entries.push_back({extreme, name, name, extreme, extreme, extreme, extreme});
        // Flipping all bits turns INT_MAX into INT_MIN and back, so the rows alternate between
        // 2147483647 and -2147483648 in each numeric field.
        extreme = ~extreme;
    }
    // The invalid UTF-8 goes in after the JSON is written, so it reaches the game raw. The loop is
    // needed because the marker stands in both the name and the wallet, and it ends because the
    // replacement does not contain the marker.
    std::string body = ToJson(board);
    while (body.find("BROKEN") != body.npos)
        body.replace(body.find("BROKEN"), 6, "Bad\xff\xc3(\xe2\x82");
    backend.Script("board", {200, body});
    Load("WorldTab");

    for (std::size_t row = 1; row <= std::size(names); ++row) {
        for (const char* label : {"Rank", "Player", "Wallet", "Score", "Stats"}) {
            const std::string path = "WorldRank_" + std::to_string(row) + "/" + label;
            auto& text = game.Get<UiText>(path);
            EXPECT_LE(text.Layout().Bounds().Width(), text.Rect().Size().X + 0.5f) << path;
            EXPECT_EQ(text.Layout().Lines().size(), 1u) << path;
            // Counts bytes of the stored text: the 100,000-letter name must really be cut, not
            // merely clipped when drawn.
            EXPECT_LT(text.Text().size(), 200u) << path;
        }
    }
    // There is nothing to compare here; drawing these texts just has to get through.
    game.Draw();
}

TEST_F(OnlineBoards, TakeNoMoreRowsThanTheyAskedFor)
{
    GlobalLeaderboardPayload flood{true};
    // Each row has its own wallet, so looking up names for rows that are not shown would push the
    // account calls past 20.
    for (int rank = 1; rank <= 3'000; ++rank)
        flood.entries.push_back({rank, TestBackend::Wallet(rank), "Moss"});
    backend.Script("board", {200, ToJson(flood)});
    Load("WorldTab");

    EXPECT_TRUE(game.IsShown("WorldRank_20"));
    EXPECT_FALSE(game.IsShown("WorldRank_21"));
    EXPECT_LE(backend.Calls("account").size(), 20u);
}

TEST_F(OnlineBoards, DropWhatArrivesAfterThePlayerHasLeft)
{
    // The taps that take the player away, and an object that proves the new place is showing. The
    // first two stay inside the leaderboard, and the next two close it and move on.
    const struct {
        std::vector<const char*> taps;
        const char* thenShown;
    } waysOut[] = {
        {{"LocalTab"}, "EmptyTitle"},
        {{"WeeklyTab"}, "WeeklyRank_1"},
        {{"ModalPanel/Close", "Navigation/Shop"}, "RemoveItem"},
        {{"ModalPanel/Close", "Play"}, "ContainerPhysics"},
        {{}, "ContainerPhysics"}, // The scene ends with the board still open.
    };
    backend.NameWallet(TestBackend::Wallet(1), "moss.skr");
    // First while the board itself loads, then while a row's name is looked up.
    for (const char* held : {"board", "account"}) {
        for (const auto& [taps, thenShown] : waysOut) {
            SCOPED_TRACE(std::string(held) + ", then " + thenShown);
            game.Restart();
            // The backend keeps its log across restarts, so the wait below has to compare with the
            // count at this point and not with zero.
            const auto callsBefore = backend.Calls(held).size();
            backend.Hold(held);
            game.Tap("Leaderboard");
            game.Tap("WorldTab");
            // Leaving any earlier could mean that no request was under way, and the case would
            // prove nothing.
            game.WaitUntil([&] { return backend.Calls(held).size() > callsBefore; });

            for (const char* target : taps)
                game.Tap(target);
            if (taps.empty())
                game.LoadScene(SceneNames::Game);
            // The held answer is released only now that the player is elsewhere. The wait and the
            // two steps give it every chance to turn up where it should not.
            backend.Behave();
            game.WaitForNetwork();
            game.Step(2);
            EXPECT_TRUE(game.IsShown(thenShown));
            EXPECT_FALSE(game.IsShown("WorldRank_1") || game.IsShown("WorldError"));
        }
    }
}

} // namespace Vesperloom
