#include "Base/Files.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/PreferenceStore.h"
#include "Engine/Resources/ResourceStore.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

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
    TempFolder folder;
    ResourceStore store{folder.Path(), true};
};

TEST_F(Resources, ARecordBringsTheAssetsItNamesAndEachLoadsOnce)
{
    Bitmap{8, 4}.SavePng(folder.Path() / "art.png");
    WriteFile(folder.Path() / "art.sprite.json", R"({"PixelsPerUnit": 2, "Border": {"Top": 1}})");
    WriteFile(folder.Path() / "first.json", R"({"Art": "art", "Next": "second"})");
    WriteFile(folder.Path() / "second.json", R"({"Art": "absent", "Next": "first"})");

    const auto first = store.Load<Card>("first");
    ASSERT_TRUE(first && first->Art && first->Next);
    EXPECT_EQ(first->Art->WorldSize(), (Vec2{4, 2}));
    EXPECT_EQ(first->Art->Border().Top, 1);
    EXPECT_EQ(first->Art, store.LoadSprite("art"));
    EXPECT_EQ(first->Next, store.Load<Card>("second"));
    EXPECT_THAT(store.Misses(), testing::ElementsAre("absent.png"));
    EXPECT_THAT(log.Warnings, testing::IsEmpty());
}

TEST_F(Resources, AMalformedAssetIsLoggedOnceWithThePlaceAndCountsAsMissing)
{
    WriteFile(folder.Path() / "card.json", R"({"Art": 5})");
    WriteFile(folder.Path() / "art.png", "no picture");

    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(store.Load<Card>("card"));
        EXPECT_FALSE(store.LoadSprite("art"));
    }
    EXPECT_THAT(log.Warnings, testing::ElementsAre("Resource card.json could not be read: expected a text at Art",
                                                   "Resource art.png could not be read: not a readable picture"));
}

TEST_F(Resources, PreferencesOutliveTheStoreAndADamagedFileCountsAsEmpty)
{
    PreferenceStore(folder.Path()).SetInt("seen", 1);
    EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("seen"), 1);

    WriteFile(folder.Path() / "preferences.json", "[{");
    EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("seen", 7), 7);
}

} // namespace
} // namespace Vesperloom
