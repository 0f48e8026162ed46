#include "Base/Files.h"
#include "Core/SaveData.h"
#include "Engine/Host/SecretServiceKeyStore.h"
#include "Infrastructure/LocalSaveRepository.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

/// The repository as one start of the game makes it.
struct Installation {
    explicit Installation(const TempFolder& folder) : Keys(folder.Path()), Saves(folder.Path(), Keys) {}

    SecretServiceKeyStore Keys;
    LocalSaveRepository Saves;
};

TEST(SecretService, CarriesTheSessionTokenAcrossStartsAndNoFileHoldsIt)
{
    const LogCapture log;
    const TempFolder folder, otherFolder;
    SaveData save;
    save.Wallet.SessionToken = "moth-dust-7";
    Installation(folder).Saves.Save(save);
    Installation(folder).Saves.Save(save);

    EXPECT_EQ(Installation(folder).Saves.Load().Wallet.SessionToken, "moth-dust-7");
    EXPECT_EQ(Installation(otherFolder).Saves.Load().Wallet.SessionToken, "");
    for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_THAT(ReadFile(file), testing::Not(testing::HasSubstr("moth-dust"))) << file;

    save.Wallet.Clear();
    Installation(folder).Saves.Save(save);
    EXPECT_EQ(Installation(folder).Keys.Find(LocalSaveRepository::SessionTokenKey), std::nullopt);
    EXPECT_THAT(log.Warnings, testing::IsEmpty());
}

} // namespace
} // namespace Vesperloom
