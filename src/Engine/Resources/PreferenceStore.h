#pragma once

#include "Base/Json.h"

#include <filesystem>

namespace Vesperloom {

/// A few named integers that outlive the process. An unreadable file counts as empty; a failed write is logged.
class PreferenceStore {
public:
    explicit PreferenceStore(const std::filesystem::path& dataFolder);

    int GetInt(std::string_view key, int fallback = 0) const;

    /// Writes the file at once.
    void SetInt(std::string_view key, int value);

private:
    struct Entry {
        std::string Key;
        int Value = 0;

        void Fields(JsonArchive& field);
    };

    std::filesystem::path file;
    std::vector<Entry> entries;
};

} // namespace Vesperloom
