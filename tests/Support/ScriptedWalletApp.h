/*
 * Stands between the game and a device wallet that signs with keys held in memory, so that a test
 * can replace single answers. Install makes this object the host's Solana SDK, and each client
 * made from it wraps a real one. A client looks at the overrides on each call, so a test can set
 * or clear them after the client exists.
 */
#pragma once

#include "Desktop/DeviceWalletSdk.h"
#include "Infrastructure/PlatformSdks.h"
#include "Support/TestGame.h"

namespace Vesperloom {

/// A wallet app that really signs, and that can be made to fail or to keep the game waiting.
class ScriptedWalletApp final : public ISolanaSdk, public Rig {
public:
    /// Each of these, when set, answers in the place of the real operation.
    std::optional<Task<std::string>> Login;
    std::optional<Task<std::vector<std::uint8_t>>> Signature;
    std::optional<Task<>> Deauthorization;
    std::optional<Task<std::string>> SkrName;

    MemoryKeyStore WalletKeys;
    std::vector<WalletClientOptions> ClientsMade;

    // The task has already failed when it is returned, so an override such as Login can hold it
    // and each call then reports the same error.
    template <class T = void>
    static Task<T> Failure(const char* message)
    {
        const TaskCompletionSource<T> source;
        source.TrySetException(std::make_exception_ptr(std::runtime_error(message)));
        return source.GetTask();
    }

    void Install(Host& host, ResourceChanges&) override { host.Sdks->Solana = this; }

    std::unique_ptr<IWalletClient> CreateWalletClient(const WalletClientOptions& options) override
    {
        ClientsMade.push_back(options);
        return std::make_unique<Client>(*this, device.CreateWalletClient(options));
    }

    Task<bool> HasCachedSessionAsync() override { return device.HasCachedSessionAsync(); }
    Task<> ClearCachedSessionAsync() override { return device.ClearCachedSessionAsync(); }
    Task<std::string> ReverseLookupSkrAsync(std::string) override
    {
        // The address is not looked at: a set SkrName answers for every wallet, and otherwise the
        // task is already complete with an empty name.
        return SkrName.value_or(CompletedTask(std::string()));
    }

private:
    struct Client final : IWalletClient {
        Client(ScriptedWalletApp& app, std::unique_ptr<IWalletClient> real) : App(app), Real(std::move(real)) {}

        Task<std::string> LoginAsync() override { return App.Login ? *App.Login : Real->LoginAsync(); }
        Task<> DisconnectAsync() override { return Real->DisconnectAsync(); }
        Task<> DeauthorizeAsync() override
        {
            return App.Deauthorization ? *App.Deauthorization : Real->DeauthorizeAsync();
        }
        Task<std::vector<std::uint8_t>> SignMessageAsync(std::vector<std::uint8_t> message) override
        {
            return App.Signature ? *App.Signature : Real->SignMessageAsync(std::move(message));
        }

        // Refers to the app instead of copying its overrides, so a client must not outlive the app
        // that made it.
        ScriptedWalletApp& App;
        std::unique_ptr<IWalletClient> Real;
    };

    // Declared after WalletKeys, because it is constructed from that store and must be destroyed
    // before it.
    DeviceWalletSdk device{WalletKeys};
};

} // namespace Vesperloom
