/*
 * Checks against a real keyring that the session token and the device wallet outlive a start of
 * the game and stay apart for different data folders. Most steps build a new Installation on the
 * same folder, so nothing can pass between them in memory. The last test locks the keyring and
 * checks that the failure is reported.
 */
#include "Base/Files.h"
#include "Core/SaveData.h"
#include "Desktop/DeviceWalletSdk.h"
#include "Engine/Host/SecretServiceKeyStore.h"
#include "Infrastructure/LocalSaveRepository.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

/// What uses the key store, as one start of the game makes it.
struct Installation {
    explicit Installation(const TempFolder& folder) : Keys(folder.Path()), Saves(folder.Path(), Keys) {}

    // Declared first because the other two members are built with it, and members are initialised
    // in the order of declaration.
    SecretServiceKeyStore Keys;
    LocalSaveRepository Saves;
    DeviceWalletSdk Wallet{Keys};

    std::string LogIn() { return Wallet.CreateWalletClient({})->LoginAsync().Result(); }
};

TEST(SecretService, CarriesTheSessionTokenAcrossStartsAndNoFileHoldsIt)
{
    const LogCapture log;
    const TempFolder folder, otherFolder;
    SaveData save;
    save.Wallet.SessionToken = "moth-dust-7";
    Installation(folder).Saves.Save(save);
    // The second save meets a token that is already in the keyring.
    Installation(folder).Saves.Save(save);

    EXPECT_EQ(Installation(folder).Saves.Load().Wallet.SessionToken, "moth-dust-7");
    // Both folders use the same keyring, so this shows that entries are kept apart by folder.
    EXPECT_EQ(Installation(otherFolder).Saves.Load().Wallet.SessionToken, "");
    for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_THAT(ReadFile(file), testing::Not(testing::HasSubstr("moth-dust"))) << file;

    // Saving an empty token has to remove the entry. Find tells a missing entry, nullopt, from one
    // that holds an empty string.
    save.Wallet.Clear();
    Installation(folder).Saves.Save(save);
    EXPECT_EQ(Installation(folder).Keys.Find(LocalSaveRepository::SessionTokenKey), std::nullopt);
    EXPECT_THAT(log.Warnings, testing::IsEmpty());
}

TEST(SecretService, KeepsTheDeviceWalletAcrossStartsAndLogOuts)
{
    const TempFolder folder, otherFolder;
    // Each temporary Installation ends with its statement, so every line here acts as a start of
    // its own.
    const std::string address = Installation(folder).LogIn();
    EXPECT_TRUE(Installation(folder).Wallet.HasCachedSessionAsync().Result());
    Installation(folder).Wallet.ClearCachedSessionAsync().Result();
    EXPECT_FALSE(Installation(folder).Wallet.HasCachedSessionAsync().Result());

    EXPECT_NE(Installation(otherFolder).LogIn(), address);
    // Clearing the session ends the login but keeps the wallet, so the next login gives the same
    // address.
    EXPECT_EQ(Installation(folder).LogIn(), address);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// Last, because nothing here can unlock the keyring again.
TEST(SecretService, ALockedKeyringIsNotTakenForAnEmptyOne)
{
    // Skips before anything is touched, so that an ordinary run does not lock the user's own
    // keyring.
    if (!std::getenv("THROWAWAY_KEYRING"))
        GTEST_SKIP() << "This locks the keyring. Run it through with-keyring.sh.";
    const TempFolder folder;
    Installation game(folder);
    // Puts a wallet in the keyring before it is locked, so there is something that a later lookup
    // could wrongly report as missing.
    game.LogIn();
    ASSERT_EQ(std::system("dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets "
                          "org.freedesktop.Secret.Service.Lock "
                          "array:objpath:/org/freedesktop/secrets/collection/login >/dev/null"),
              0);

    // A nullopt here would look like a device that has no wallet yet, so the lookup has to throw.
    EXPECT_THROW(game.Keys.Find(DeviceWalletSdk::SeedKey), std::runtime_error);
    EXPECT_THAT([&] { game.LogIn(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("key store")));
    // Unlike the login, this question gets a plain no when the keyring is locked, and does not
    // throw.
    EXPECT_FALSE(game.Wallet.HasCachedSessionAsync().Result());
}

} // namespace
} // namespace Vesperloom

// libsecret loses a few bytes of each item that it fails to open in a locked keyring. The leak is known by
// libsecret's frames, which the leak checker only records when it unwinds slowly.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:secret_item_new_for_dbus_path\n";
}
