#pragma once

#include "Base/Strings.h"
#include "Base/Task.h"

#include <string>

namespace Vesperloom {

enum class WalletIdentitySource { None, SkrDomain, SolDomain };

/// The name under which a wallet is shown, if it has one.
struct WalletIdentityResolution {
    std::string Domain;
    WalletIdentitySource Source = WalletIdentitySource::None;

    static WalletIdentityResolution None() { return {}; }

    bool HasDomain() const { return Source != WalletIdentitySource::None && !IsBlank(Domain); }
    bool operator==(const WalletIdentityResolution&) const = default;
};

/// Finds the name of a wallet.
class IWalletIdentityResolver {
public:
    virtual ~IWalletIdentityResolver() = default;

    virtual Task<WalletIdentityResolution> ResolveAsync(std::string walletAddress,
                                                        CancellationToken cancellation = {}) = 0;
};

/// Knows no names.
class UnavailableWalletIdentityResolver final : public IWalletIdentityResolver {
public:
    Task<WalletIdentityResolution> ResolveAsync(std::string, CancellationToken = {}) override
    {
        return CompletedTask(WalletIdentityResolution::None());
    }
};

} // namespace Vesperloom
