#pragma once

#include <optional>
#include <string>

namespace Vesperloom {

/// The platform's protected store for small secrets. Every operation throws std::runtime_error when the store is
/// missing, locked or failing.
class IKeyStore {
public:
    virtual ~IKeyStore() = default;

    virtual std::optional<std::string> Find(const std::string& key) = 0;
    virtual void Store(const std::string& key, const std::string& secret) = 0;

    /// Removing a key that is not there is no failure.
    virtual void Remove(const std::string& key) = 0;
};

} // namespace Vesperloom
