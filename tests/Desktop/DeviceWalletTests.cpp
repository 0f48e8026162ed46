/*
 * Checks that a device wallet's identity lives in its key store and nowhere else. Each login
 * builds a fresh sdk over a store that the test supplies, so an address can repeat only through
 * what that store kept. Stores that fail on reading or on writing stand in for a broken device,
 * and login must then throw instead of making up a new identity.
 */
#include "Desktop/DeviceWalletSdk.h"
#include "Support/TestDevice.h"

#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string LogIn(IKeyStore& keys)
{
    return DeviceWalletSdk(keys).CreateWalletClient({})->LoginAsync().Result();
}

TEST(DeviceWallet, KeepsItsOwnAddressThroughLogOut)
{
    MemoryKeyStore keys, otherDevice;
    const std::string address = LogIn(keys);
    DeviceWalletSdk sdk(keys);
    EXPECT_TRUE(sdk.HasCachedSessionAsync().Result());
    sdk.ClearCachedSessionAsync().Result();
    EXPECT_FALSE(sdk.HasCachedSessionAsync().Result());
    // Clearing the session must leave the seed in the store, or this login would give another
    // address.
    EXPECT_EQ(LogIn(keys), address);
    EXPECT_NE(LogIn(otherDevice), address);
}

TEST(DeviceWallet, NeverReplacesAKeyThatItCannotRead)
{
    struct WriteOnlyStore : MemoryKeyStore {
        std::optional<std::string> Find(const std::string&) override { throw std::runtime_error("it is locked"); }
    } locked;
    MemoryKeyStore damaged;
    // The cast gives both pointers one type, without which the braced list could not be deduced.
    for (MemoryKeyStore* keys : {static_cast<MemoryKeyStore*>(&locked), &damaged}) {
        keys->Secrets[DeviceWalletSdk::SeedKey] = "AQI=";
        const auto before = keys->Secrets;
        EXPECT_THAT([&] { LogIn(*keys); }, ThrowsMessage<std::runtime_error>(HasSubstr("key store")));
        // Overwriting a seed that cannot be read at the moment would lose its address for good.
        EXPECT_EQ(keys->Secrets, before);
        EXPECT_FALSE(DeviceWalletSdk(*keys).HasCachedSessionAsync().Result());
    }
}

TEST(DeviceWallet, GivesOutNoAddressWhoseKeyItCouldNotKeep)
{
    struct ReadOnlyStore : MemoryKeyStore {
        void Store(const std::string&, const std::string&) override { throw std::runtime_error("it is full"); }
    } keys;
    EXPECT_THAT([&] { LogIn(keys); }, ThrowsMessage<std::runtime_error>(HasSubstr("it is full")));
}

} // namespace
} // namespace Vesperloom
