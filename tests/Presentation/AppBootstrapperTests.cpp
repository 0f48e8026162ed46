/*
 * Checks what the bootstrapper does over the life of the app: repairing equipment and loading core
 * assets at the start, releasing art at scene changes, preparing runs, and saving when the player
 * leaves. The tests start a whole game, bring about one of these moments through the engine or a
 * scene load, and look at the save on disk, the key store or the loaded textures. Since the disk
 * is compared with memory, it matters when each reading is taken.
 */
#include "Core/SceneNames.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/SceneManager.h"
#include "Infrastructure/LocalSaveRepository.h"
#include "Support/TestRun.h"

#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

TEST(AppBootstrapper, ReplacesEquipmentThatIsUnknownOrNotOwned)
{
    // Being owned is not enough: the third row owns ids that no catalog knows and still falls
    // back. The last row keeps its choices although it adds nothing to the unlocked lists.
    const struct {
        bool owned;
        std::string world, set, keptWorld, keptSet;
    } cases[] = {
        {true, "moonlight", "core", "moonlight", "core"},
        {false, "moonlight", "core", "default", "competitive"},
        {true, "atlantis", "dragons", "default", "competitive"},
        {false, "default", "plain", "default", "plain"},
    };
    for (const auto& row : cases) {
        TestGame game({.save = [&](SaveData& save) {
            save.EquippedThemeId = row.world;
            save.EquippedCreatureSkinId = row.set;
            if (row.owned) {
                save.UnlockedThemeIds.push_back(row.world);
                save.UnlockedCreatureSkinIds.push_back(row.set);
            }
        }});
        // Read from disk, so the replacement has to be stored and not only made in memory.
        EXPECT_EQ(game.SaveOnDisk().EquippedThemeId, row.keptWorld);
        EXPECT_EQ(game.SaveOnDisk().EquippedCreatureSkinId, row.keptSet);
    }
}

TEST(AppBootstrapper, LetsTheArtOfAWorldGoAtTheSceneChangeAfterThePlayerPutsItAway)
{
    TestGame game(
        {.scene = SceneNames::Home, .save = [](SaveData& save) { save.UnlockedThemeIds.push_back("moonlight"); }});
    // The reference is used again after the world is put away: the texture object stays, and only
    // its decoded picture goes.
    const Texture& first = game.App().CurrentTheme().HomeBackground->GetTexture();
    // The picture is decoded by the time it has been drawn, so there is something to let go.
    game.Draw();
    ASSERT_TRUE(first.IsDecoded());
    // A scene change alone, with the same world equipped, must not release its art.
    game.LoadScene(SceneNames::Game);
    EXPECT_TRUE(first.IsDecoded());

    // Equipping only changes the save; the art is exchanged at the scene load that follows.
    game.App().Save().EquippedThemeId = "moonlight";
    game.LoadScene(SceneNames::Home);
    game.Draw();
    EXPECT_FALSE(first.IsDecoded());
    EXPECT_TRUE(game.App().CurrentTheme().HomeBackground->GetTexture().IsDecoded());
}

TEST(AppBootstrapper, OffersGoldenCreaturesInEveryModeOnlyAfterAnAwakening)
{
    TestGame game;
    // Pointers to the three prepare methods, so that each mode meets the same two cases.
    for (const auto prepare : {&AppBootstrapper::PrepareClassicRun, &AppBootstrapper::PrepareDailyRun,
                               &AppBootstrapper::PrepareDropLimitRun}) {
        for (const int awakenings : {0, 1}) {
            game.App().Save().Lifetime.TotalAwakenings = awakenings;
            (game.App().*prepare)();
            // The chance is zero before the first awakening and 0.018 after it, whichever mode is
            // prepared.
            EXPECT_FLOAT_EQ(game.App().PendingRunRequest().GoldenChance, awakenings ? 0.018f : 0);
        }
    }
}

TEST(AppBootstrapper, WritesTheSaveWhenThePlayerLeavesButNotWhenTheyReturn)
{
    TestGame game;
    Engine& engine = game.GetEngine();
    // Raises the coins in memory only, then lets something happen. If the disk shows the new
    // number afterwards, a write took place; each call uses a higher number, so an earlier write
    // cannot be mistaken for it.
    const auto writes = [&](const std::function<void()>& happening) {
        const int coins = ++game.App().Save().Coins;
        happening();
        return game.SaveOnDisk().Coins == coins;
    };
    EXPECT_TRUE(writes([&] { engine.SetFocused(false); }));
    EXPECT_FALSE(writes([&] { engine.SetFocused(true); }));
    EXPECT_TRUE(writes([&] { engine.SetPaused(true); }));
    EXPECT_FALSE(writes([&] { engine.SetPaused(false); }));
    // Comes last because it ends the game.
    EXPECT_TRUE(writes([&] { engine.Quit(); }));
}

TEST(AppBootstrapper, OffersARefusedTokenToTheKeyStoreOnlyAsThePlayerLeaves)
{
    TestRun game;
    Engine& engine = game.GetEngine();
    // Makes two merges and waits until they show on disk, which proves that the run has saved in
    // the meantime.
    const auto mergeTwice = [&] {
        const int merges = game.SaveOnDisk().Lifetime.TotalMerges;
        for (const int level : {1, 2}) {
            // The pair stands 1.8 radii apart, less than the 2 at which two equal circles would
            // just touch, so they overlap from the start.
            const float apart = 0.9f * game.App().PieceCatalog().GetByLevel(level)->Radius;
            game.Place(level, -apart);
            game.Place(level, apart);
        }
        ASSERT_TRUE(game.RunUntil([&] { return game.SaveOnDisk().Lifetime.TotalMerges >= merges + 2; }));
    };
    // The store has to fail before the token is persisted, so that the token is still waiting when
    // the run begins.
    game.Keys.Failing = true;
    game.App().Save().Wallet.SessionToken = "session-token";
    game.App().Persist();

    // The second round shows that a refused attempt does not use up the next one.
    for (int round = 0; round < 2; ++round) {
        game.Keys.Calls = 0;
        mergeTwice();
        EXPECT_EQ(game.Keys.Calls, 0) << "the saves of a run leave the store alone";
        engine.SetFocused(false);
        EXPECT_EQ(game.Keys.Calls, 1);
        engine.SetFocused(true);
        // Losing the focus paused the run, and regaining it does not continue it, so the next
        // merges need this tap.
        game.Tap("Resume");
    }

    // The token was kept through all the refusals, so quitting can still deliver it once the store
    // works.
    game.Keys.Failing = false;
    engine.Quit();
    EXPECT_EQ(game.Keys.Secrets[LocalSaveRepository::SessionTokenKey], "session-token");
}

TEST(AppBootstrapper, ASecondOneRemovesItself)
{
    TestGame game;
    const AppBootstrapper* first = &game.App();
    // Loading this scene again creates a second bootstrapper while the first is still alive.
    game.LoadScene(SceneNames::Bootstrap);
    EXPECT_EQ(AppBootstrapper::Instance(), first);
    // The first one is not under the scene's root either, so finding nothing here means that the
    // second has gone.
    EXPECT_EQ(Engine::Scenes().Root().Find("AppBootstrapper"), nullptr);
}

TEST(AppBootstrapper, GivesUpWithoutTouchingTheSaveWhenACoreAssetIsMissing)
{
    // The starting scene varies along with the missing asset, so the check cannot depend on
    // entering through one particular scene.
    const std::pair<const char*, std::string> cases[] = {
        {SceneNames::Bootstrap, "PieceCatalog"},
        {SceneNames::Home, "GameBalance"},
        {SceneNames::Game, "MissionCatalog"},
        {SceneNames::Bootstrap, "EconomyConfig"},
    };
    for (const auto& [scene, asset] : cases) {
        SCOPED_TRACE(asset);
        TestGame game({.scene = scene, .coins = 9, .resources = {{"Vesperloom/" + asset + ".json", {}}}});
        // Quitting normally writes the save, so this is the moment when an unfinished start could
        // overwrite it.
        game.GetEngine().Quit();

        const std::string message = "Vesperloom data assets are missing. Run Vesperloom > Build MVP Project.";
        EXPECT_THAT(std::exchange(game.Logged.Errors, {}), testing::ElementsAre(message));
        EXPECT_EQ(Engine::AbortReason(), message);
        EXPECT_EQ(game.SaveOnDisk().Coins, 9);
        EXPECT_EQ(game.SaveOnDisk().Profile.LocalPlayerId, "") << "a write would have stored a fresh id";
    }
}

} // namespace
} // namespace Vesperloom
