#pragma once

#include <filesystem>

namespace Vesperloom {

/// An empty folder that is removed, with all that is in it, when this dies.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace Vesperloom
