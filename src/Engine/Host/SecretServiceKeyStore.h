#pragma once

#include "Engine/Host/IKeyStore.h"

#include <filesystem>

namespace Vesperloom {

/// The desktop's Secret Service. Entries belong to one data folder, as a phone's belong to one installation.
class SecretServiceKeyStore final : public IKeyStore {
public:
    explicit SecretServiceKeyStore(const std::filesystem::path& dataFolder) : folder(dataFolder) {}

    std::optional<std::string> Find(const std::string& key) override;
    void Store(const std::string& key, const std::string& secret) override;
    void Remove(const std::string& key) override;

private:
    std::string folder;
};

} // namespace Vesperloom
