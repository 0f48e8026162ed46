/*
 * Provides a wallet whose signing key lives on this device. The key store holds two entries: a
 * seed, from which the key pair is derived again at each log-in, and a mark that the player has
 * authorized the wallet. Logging in needs both steps to succeed, and signing works only after
 * that. Disconnecting drops the keys from memory, while deauthorizing also removes the mark; the
 * seed stays in both cases.
 */
#include "Desktop/DeviceWalletSdk.h"

#include "Base/Base64.h"
#include "Solana/PublicKey.h"

#include <sodium.h>

namespace Vesperloom {

namespace {

// Needs libsodium to be started, which LoginAsync does before it can get here.
std::string NewSeed()
{
    std::uint8_t seed[crypto_sign_SEEDBYTES];
    randombytes_buf(seed, sizeof seed);
    return EncodeBase64(seed);
}

// Holds an address and the secret key derived from a stored seed. The same seed gives the same
// pair, which is why storing the seed is enough.
class KeyPair {
public:
    explicit KeyPair(const std::string& storedSeed)
    {
        const auto seed = DecodeBase64(storedSeed);
        // Text that is not Base64 and a seed of the wrong length are both refused, since the next
        // call reads exactly crypto_sign_SEEDBYTES bytes.
        if (!seed || seed->size() != crypto_sign_SEEDBYTES)
            throw std::runtime_error("the stored key is damaged");
        crypto_sign_seed_keypair(address.Bytes.data(), secret, seed->data());
    }

    // Wipes the secret from memory; each copy of a KeyPair wipes its own.
    ~KeyPair() { sodium_memzero(secret, sizeof secret); }

    const PublicKey& Address() const { return address; }

    std::vector<std::uint8_t> Sign(const std::vector<std::uint8_t>& message) const
    {
        std::vector<std::uint8_t> signature(crypto_sign_BYTES);
        // The length output is null because a detached signature here has a fixed size,
        // crypto_sign_BYTES.
        crypto_sign_detached(signature.data(), nullptr, message.data(), message.size(), secret);
        return signature;
    }

private:
    PublicKey address;
    std::uint8_t secret[crypto_sign_SECRETKEYBYTES];
};

class DeviceWalletClient final : public IWalletClient, public TaskOwner {
public:
    explicit DeviceWalletClient(IKeyStore& keyStore) : keyStore(keyStore) {}

    Task<std::string> LoginAsync() override
    {
        // Returns 1 when the library is already running, so only a negative result is a failure.
        if (sodium_init() < 0)
            throw std::runtime_error("The signing library could not be started.");
        try {
            const KeyPair opened(FindOrMakeSeed());
            keyStore.Store(DeviceWalletSdk::AuthorizationKey, "yes");
            // Set last: if the seed or the mark cannot be stored, the exception leaves keys as
            // they were.
            keys = opened;
        } catch (const std::runtime_error& failure) {
            throw std::runtime_error(
                std::string("This device's wallet needs the system's key store, and could not be opened: ") +
                failure.what());
        }
        co_return keys->Address().ToString();
    }

    Task<std::vector<std::uint8_t>> SignMessageAsync(std::vector<std::uint8_t> message) override
    {
        if (!keys)
            throw std::runtime_error("This device's wallet is not logged in.");
        co_return keys->Sign(message);
    }

    Task<> DeauthorizeAsync() override
    {
        keys.reset();
        // Only the mark is removed, so a later log-in finds the old seed and gives the same
        // address.
        keyStore.Remove(DeviceWalletSdk::AuthorizationKey);
        co_return;
    }

    Task<> DisconnectAsync() override
    {
        keys.reset();
        co_return;
    }

private:
    /// A store that is locked or failing throws, so a key is made only where there is known to be none.
    std::string FindOrMakeSeed()
    {
        if (const auto stored = keyStore.Find(DeviceWalletSdk::SeedKey))
            return *stored;
        const std::string seed = NewSeed();
        // Stored before it is used, so a failing store ends the log-in instead of giving out an
        // address whose key would be lost.
        keyStore.Store(DeviceWalletSdk::SeedKey, seed);
        return seed;
    }

    IKeyStore& keyStore;
    std::optional<KeyPair> keys;
};

} // namespace

std::unique_ptr<IWalletClient> DeviceWalletSdk::CreateWalletClient(const WalletClientOptions&)
{
    // Clients share the key store but not the opened keys, so each must log in before it signs.
    return std::make_unique<DeviceWalletClient>(keyStore);
}

Task<bool> DeviceWalletSdk::HasCachedSessionAsync()
{
    try {
        // Only the presence of the mark counts; its text is not compared.
        return CompletedTask(keyStore.Find(AuthorizationKey).has_value());
    } catch (const std::runtime_error&) {
        // Every start asks this. A guest has no use for a key store, and a log-in will say what is wrong with it.
        return CompletedTask(false);
    }
}

Task<> DeviceWalletSdk::ClearCachedSessionAsync()
{
    return DeviceWalletClient(keyStore).DeauthorizeAsync();
}

Task<std::string> DeviceWalletSdk::ReverseLookupSkrAsync(std::string)
{
    return CompletedTask(std::string());
}

} // namespace Vesperloom
