#pragma once

#include <filesystem>

namespace Vesperloom {

/// Keeps a data folder to one running copy of the game. The system lets go of it however the process ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// A folder that cannot be locked at all, as on some network drives, does not count as taken.
    bool IsTakenByAnother() const { return takenByAnother; }

private:
    int descriptor;
    bool takenByAnother;
};

} // namespace Vesperloom
