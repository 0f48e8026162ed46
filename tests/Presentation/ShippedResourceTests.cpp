/*
 * Checks the shipped resources by reaching them as the game does, through its catalogues, skin
 * functions and scenes. The tests that start a game load a group of assets first and end in a
 * shared check that nothing was missed and no unexpected warning was logged. That check only sees
 * what has been asked for by then, so it has to come last. The final test needs no game and just
 * adds up file sizes.
 */
#include "Engine/Host/SystemDevice.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/ResourceStore.h"
#include "Engine/Scene/SceneManager.h"
#include "Presentation/Toolkit/GameUiKit.h"
#include "Presentation/Toolkit/GameUiSkin.h"
#include "Presentation/Toolkit/ManualUiHandle.h"
#include "Support/TestGame.h"

#include <gtest/gtest.h>

namespace Vesperloom {

namespace {

// Relative to the resource folder and without a closing slash, since it serves both as a prefix of
// missed paths and as a folder to walk.
constexpr const char* TemplateFolder = "Vesperloom/UI/Editable";
constexpr std::uintmax_t SizeBudget = 25'000'000;

/// A wrong path shows as a miss, but a key that a configuration asset leaves out or misspells shows only here.
void ExpectArt(std::string_view owner, std::initializer_list<SpriteRef> sprites)
{
    // Counts from one in the failure message, because a null sprite could not say which of the
    // list it was.
    int position = 0;
    for (const SpriteRef& sprite : sprites) {
        SCOPED_TRACE(testing::Message() << "sprite " << ++position << " of " << owner);
        // A fatal failure leaves only this function: the rest of this owner's sprites are skipped,
        // but the calling test goes on to the next owner.
        ASSERT_TRUE(sprite);
        sprite->GetTexture().Decode();
        EXPECT_FALSE(sprite->GetTexture().Coverage().empty()) << "is blank";
    }
}

void ExpectNoFallback(const TestGame& game)
{
    // Few screens need a layout template, and the font is fetched by the set-up where it can be.
    for (const std::string& missed : Engine::Resources().Misses())
        EXPECT_TRUE(missed.starts_with(TemplateFolder) || missed.starts_with("Vesperloom/Fonts/")) << missed;
    // Being without analytics is normal in a test, so that one warning is let through.
    for (const std::string& warning : game.Logged.Warnings)
        EXPECT_TRUE(warning.starts_with("GameAnalytics is disabled")) << warning;
}

} // namespace

TEST(ShippedResources, DressEveryWorldAndCreatureSet)
{
    TestGame game;
    const AppBootstrapper& app = game.App();

    // The counts matter because the loops below would pass without a word on a catalogue that came
    // up short or empty.
    EXPECT_EQ(app.ThemeCatalog().Count(), 2);
    for (const auto& world : app.ThemeCatalog().Themes()) {
        ExpectArt(world->Id, {world->Preview, world->HomeBackground, world->GameplayEnvironment, world->RemoveIcon,
                              world->RerollIcon});
    }

    EXPECT_EQ(app.CreatureSkinCatalog().Sets().size(), 3u);
    for (const auto& set : app.CreatureSkinCatalog().Sets())
        ExpectArt(set->Id, {set->Preview});
    for (const PieceDefinition& creature : app.PieceCatalog().Pieces())
        ExpectArt(creature.Id,
                  {app.ResolveCreatureBody(creature, "competitive"), app.ResolveCreatureBody(creature, "core")});
    ExpectNoFallback(game);
}

TEST(ShippedResources, HoldTheWholeSkinAndKit)
{
    using namespace GameUiSkin;
    TestGame game;

    ExpectArt("the skin", {Panel(), MediumPanel(), WidePanel(), UltraWidePanel(), TitleBanner(), Counter(),
                           GreenButton(), WideGreenButton(), UltraWideGreenButton(), YellowButton(), CloseButton(),
                           SquareButton(), NotificationMark(), DailyChallengeIllustration(), PopupPanel(),
                           WorldPreviewFrameWide(), RewardedAdIcon(), SolanaWalletIcon()});
    // Walks the icons by number and relies on Play being the last of them. A kind added after it
    // would not be visited until this bound moves.
    for (int kind = 0; kind <= static_cast<int>(PremiumIconKind::Play); ++kind)
        ExpectArt("icon " + std::to_string(kind), {Icon(static_cast<PremiumIconKind>(kind))});

    const UiKitCatalogSO& kit = GameUiKit::Catalog();
    ExpectArt("the kit",
              {kit.DailyCurrentSmall, kit.DailyCurrentWide, kit.DailyFutureSmall, kit.DailyFutureWide, kit.ClaimedCheck,
               kit.ShopCardOrange, kit.ShopCardPurple, kit.ShopCardBlue, kit.PurchaseButton, kit.ProfileStatMedallion});
    EXPECT_TRUE(Engine::Resources().FindFile("Vesperloom/Art/window_icon", ".png"));
    ExpectNoFallback(game);
}

TEST(ShippedResources, HaveOnlyReadableLayoutTemplates)
{
    TestGame game;
    const auto root = SystemDevice::ResourceFolder();
    for (const auto& file : std::filesystem::recursive_directory_iterator(root / TemplateFolder)) {
        if (!file.is_regular_file())
            continue;
        // Resources are asked for by their path below the root, with forward slashes and no
        // extension, so a file Test.json in this folder is loaded as Vesperloom/UI/Editable/Test.
        const auto path = file.path().lexically_relative(root).replace_extension();
        EXPECT_TRUE(Engine::Resources().Load<ManualUiHandle>(path.generic_string())) << path;
    }
    ExpectNoFallback(game);
}

// The scenes ask for the rest themselves: the film, the music, the shader, the arenas and the physics material.
TEST(ShippedResources, LetEverySceneStartAndDrawWithoutAFallback)
{
    // Begins at the very first scene, so that the start-up's own assets are asked for on the way
    // to the home scene.
    TestGame game({.scene = SceneNames::Bootstrap});
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("GeneratedHome"); }));
    game.Draw();

    // Each kind of run has to be prepared before the game scene loads, hence the loop over the two
    // methods that prepare one.
    for (const auto prepare : {&AppBootstrapper::PrepareClassicRun, &AppBootstrapper::PrepareDropLimitRun}) {
        (game.App().*prepare)();
        game.LoadScene(SceneNames::Game);
        game.Draw();
    }
    ExpectNoFallback(game);
}

TEST(ShippedResources, StayWithinTheirSizeBudget)
{
    std::uintmax_t bytes = 0;
    // Folders count as nothing, since a file size is only meaningful for a regular file.
    for (const auto& file : std::filesystem::recursive_directory_iterator(SystemDevice::ResourceFolder()))
        bytes += file.is_regular_file() ? file.file_size() : 0;
    EXPECT_LE(bytes, SizeBudget);
}

} // namespace Vesperloom
