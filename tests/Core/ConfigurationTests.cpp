/*
 * Checks configuration records at their edges: what a catalog keeps and falls back to, what a
 * lookup gives without a match, and when settings count as complete. The catalogs are parsed from
 * inline JSON, with AssetsNamedByPath as their loader, so no asset files are needed. The other
 * tests fill their records directly and change one value at a time, or a few, to see the answer
 * turn.
 */
#include "Base/Json.h"
#include "Core/BackendConfigSO.h"
#include "Core/CreatureSkinCatalogSO.h"
#include "Core/LegalConfigSO.h"
#include "Core/MonetizationConfigSO.h"
#include "Core/PieceCatalogSO.h"
#include "Core/ThemeCatalogSO.h"
#include "Core/WalletIdentityContracts.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Vesperloom {
namespace {

/// Every path but "missing" is an asset whose id is that path.
struct AssetsNamedByPath : AssetResolver {
    SpriteRef LoadSprite(std::string_view) override { return nullptr; }

    AssetRef<void> LoadRecord(std::string_view path, const std::type_info&, Parser parse) override
    {
        // fmt turns doubled braces into single ones, so the path "moon" is parsed from {"Id":
        // "moon"}.
        return path == "missing" ? nullptr : parse(fmt::format(R"({{"Id": "{}"}})", path), *this);
    }
};

TEST(Catalogs, SkipMissingAssetsAndFallBackToTheFirst)
{
    AssetsNamedByPath assets;
    const auto themes = FromJson<ThemeCatalogSO>(R"({"themes": ["missing", "moon", "default"]})", &assets);
    EXPECT_EQ(themes.Count(), 2);
    // The theme called "default" wins, although "moon" comes before it in the list.
    EXPECT_EQ(themes.Default()->Id, "default");
    // Ids are compared with their case, so "Moon" does not find "moon".
    EXPECT_EQ(themes.GetById("Moon"), nullptr);
    EXPECT_EQ(ThemeCatalogSO().Default(), nullptr);

    const auto sets = FromJson<CreatureSkinCatalogSO>(R"({"sets": ["missing", "core", " "]})", &assets);
    EXPECT_EQ(sets.Default()->Id, "core");
    // A blank id finds nothing, even with a blank path in the list.
    EXPECT_EQ(sets.GetById(" "), nullptr);
}

TEST(Lookups, GiveTheFirstMatchOrAFallback)
{
    const PieceCatalogSO pieces({{.Id = "early", .Level = 2}, {.Id = "late", .Level = 2}});
    EXPECT_EQ(pieces.GetByLevel(2)->Id, "early");
    EXPECT_EQ(pieces.GetByLevel(3), nullptr);
    EXPECT_EQ(pieces.GetById("Early"), nullptr);

    const MonetizationConfigSO ads;
    EXPECT_EQ(ads.PlacementName(RewardedPlacement::LoginRewardDouble), "login_reward_double");
    EXPECT_EQ(ads.PlacementName(static_cast<RewardedPlacement>(7)), "creature_skin_unlock");

    using enum WalletIdentitySource;
    // A domain needs both a name that is not blank and a source other than None; the two cases
    // after this each lack one.
    EXPECT_TRUE((WalletIdentityResolution{"moth.skr", SkrDomain}).HasDomain());
    EXPECT_FALSE((WalletIdentityResolution{" \t", SolDomain}).HasDomain());
    EXPECT_FALSE((WalletIdentityResolution{"moth.sol", None}).HasDomain());
}

TEST(BackendConfig, NeedsAnHttpsAddressAndAKey)
{
    BackendConfigSO config;
    config.Configure(" HTTPS://game.example:8443// ", " key ", 300);
    // The spaces and both trailing slashes are gone, while the capitals of the scheme stay. The
    // timeout of 300 seconds is cut to 60.
    EXPECT_EQ(config.FunctionUrl(), "HTTPS://game.example:8443/functions/v1/vesperloom-api");
    EXPECT_EQ(config.PublicApiKey(), "key");
    EXPECT_EQ(config.TimeoutSeconds(), 60);

    // The colons inside the brackets belong to the IPv6 host and must not be read as a port. A
    // timeout of 0 is raised to 3.
    config.Configure("https://[::1]:8443", "key", 0);
    EXPECT_TRUE(config.IsConfigured());
    EXPECT_EQ(config.TimeoutSeconds(), 3);

    config.Configure("https://game.example", " ");
    EXPECT_FALSE(config.IsConfigured());
    // Each fails in its own way: empty, not https, no scheme, no host, a space in the host, a port
    // above 65535. The key is good throughout, so the address alone decides.
    for (const char* url : {"", "http://game.example", "game.example", "https://", "https://a b", "https://a:99999"}) {
        config.Configure(url, "key");
        EXPECT_EQ(config.FunctionUrl(), "") << url;
    }
}

TEST(ReleaseConfig, IsCompleteOnlyWithEveryValue)
{
    MonetizationConfigSO ads{.AndroidAppKey = "app", .RewardedAdUnitId = "unit"};
    EXPECT_TRUE(ads.HasLevelPlayConfiguration());
    EXPECT_FALSE(ads.HasAdMobConfiguration());
    // One blank placement is enough to undo a configuration that was complete a moment ago.
    ads.CreatureSkinUnlockPlacement = " ";
    EXPECT_FALSE(ads.HasLevelPlayConfiguration());

    LegalConfigSO legal{"Publisher", "HTTPS://a", "https://b", "https://c", "help"};
    EXPECT_TRUE(legal.HasValidReleaseValues());
    // A space in front is not trimmed here, unlike in BackendConfigSO, and spoils the address.
    legal.PrivacyPolicyUrl = " https://b";
    EXPECT_FALSE(legal.HasValidReleaseValues());
}

} // namespace
} // namespace Vesperloom
