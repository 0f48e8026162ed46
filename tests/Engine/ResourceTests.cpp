/*
 * Checks how assets are found, shared, decoded ahead and reported when they are damaged. Each test
 * writes files into a temporary folder, loads them by name through a ResourceStore, and looks at
 * the returned references, the store's list of misses and the captured log. Decoding goes on in
 * the background, so the tests that watch it poll IsWarm with a time limit. The last test does the
 * same for preferences, which have a store of their own.
 */
#include "Base/Files.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/PreferenceStore.h"
#include "Engine/Resources/ResourceStore.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

#include <thread>

namespace Vesperloom {
namespace {

// A record that names a picture and another record, so loading it makes the store follow both
// kinds of reference.
struct Card {
    SpriteRef Art;
    AssetRef<Card> Next;

    void Fields(JsonArchive& field)
    {
        field("Art", Art);
        field("Next", Next);
    }
};

struct Resources : testing::Test {
    LogCapture log;
    // Declared before the store, which takes its path and is destroyed ahead of it.
    TempFolder folder;
    ResourceStore store{folder.Path(), true};
};

TEST_F(Resources, ARecordBringsTheAssetsItNamesAndEachLoadsOnce)
{
    Bitmap{8, 4}.SavePng(folder.Path() / "art.png");
    WriteFile(folder.Path() / "art.sprite.json", R"({"PixelsPerUnit": 2, "Border": {"Top": 1}})");
    // The two records name each other, so loading must recognise one that is already under way or
    // it would never end.
    WriteFile(folder.Path() / "first.json", R"({"Art": "art", "Next": "second"})");
    WriteFile(folder.Path() / "second.json", R"({"Art": "absent", "Next": "first"})");

    const auto first = store.Load<Card>("first");
    ASSERT_TRUE(first && first->Art && first->Next);
    // 8 x 4 pixels at 2 pixels per unit make 4 x 2 units, which shows that the settings file
    // beside the picture was read.
    EXPECT_EQ(first->Art->WorldSize(), (Vec2{4, 2}));
    EXPECT_EQ(first->Art->Border().Top, 1);
    EXPECT_EQ(first->Art, store.LoadSprite("art"));
    EXPECT_EQ(first->Next, store.Load<Card>("second"));
    // A file that is not there is noted as a miss, without a warning in the log.
    EXPECT_THAT(store.Misses(), testing::ElementsAre("absent.png"));
    EXPECT_THAT(log.Warnings, testing::IsEmpty());
}

TEST_F(Resources, DecodingAheadWaitsForTheGpuAfterAFewPicturesButAWarmUpDoesNot)
{
    const std::vector<std::string> names{"a", "b", "c", "d", "e"};
    for (const std::string& name : names)
        Bitmap{4, 4}.SavePng(folder.Path() / (name + ".png"));
    store.LoadAhead("");
    const auto decoded = [&] { return std::ranges::count_if(names, [&](auto& name) { return store.IsWarm(name); }); };
    // Waits up to two seconds for the condition, then 50 milliseconds more, so that a picture
    // decoded beyond the limit has time to show up.
    const auto settle = [&](auto done) {
        for (int wait = 0; wait < 200 && !done(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    };

    settle([&] { return decoded() == 2; });
    // Nothing here uploads the pictures, so decoding ahead stops after two of the five.
    EXPECT_EQ(decoded(), 2);
    const auto waiting = std::ranges::find_if(names, [&](auto& name) { return !store.IsWarm(name); });
    // An explicit request passes that limit, and brings the count to three without setting the
    // others going.
    store.WarmUp(*waiting);
    settle([&] { return store.IsWarm(*waiting); });
    EXPECT_TRUE(store.IsWarm(*waiting));
    EXPECT_EQ(decoded(), 3);
}

TEST_F(Resources, ArtThatARecordNamesIsDecodedAheadOnlyWhenAskedFor)
{
    Bitmap{4, 4}.SavePng(folder.Path() / "chosen.png");
    Bitmap{4, 4}.SavePng(folder.Path() / "loose.png");
    WriteFile(folder.Path() / "card.json", R"({"Art": "chosen"})");
    const auto warmSoon = [&](const char* name) {
        for (int wait = 0; wait < 200 && !store.IsWarm(name); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return store.IsWarm(name);
    };

    const auto card = store.Load<Card>("card");
    ASSERT_TRUE(card && card->Art);
    store.LoadSprite("loose");
    // Pictures are decoded in the order they come, so the record's would be ready first if it had been sent.
    EXPECT_TRUE(warmSoon("loose"));
    EXPECT_FALSE(store.IsWarm("chosen"));
    store.LoadAhead(card->Art);
    EXPECT_TRUE(warmSoon("chosen"));
}

TEST_F(Resources, AMalformedAssetIsLoggedOnceWithThePlaceAndCountsAsMissing)
{
    WriteFile(folder.Path() / "card.json", R"({"Art": 5})");
    WriteFile(folder.Path() / "art.png", "no picture");

    // The second round must find the failures remembered: both loads fail again, yet each file has
    // just one warning.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(store.Load<Card>("card"));
        EXPECT_FALSE(store.LoadSprite("art"));
    }
    EXPECT_THAT(log.Warnings, testing::ElementsAre("Resource card.json could not be read: expected a text at Art",
                                                   "Resource art.png could not be read: not a readable picture"));
}

TEST_F(Resources, PreferencesOutliveTheStoreAndADamagedFileCountsAsEmpty)
{
    // The temporary store is gone at the end of this statement, so the next line can find the
    // value only in the folder.
    PreferenceStore(folder.Path()).SetInt("seen", 1);
    EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("seen"), 1);

    WriteFile(folder.Path() / "preferences.json", "[{");
    // The stored 1 is lost with the broken file, and the caller's fallback of 7 comes back.
    EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("seen", 7), 7);
}

} // namespace
} // namespace Vesperloom
