#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole-file operations. Each throws std::system_error, with the file's name and the system's reason.

namespace Vesperloom {

std::string ReadFile(const std::filesystem::path& path);

/// Creates or empties the file and writes it, without waiting for the disk.
void WriteFile(const std::filesystem::path& path, std::string_view contents);

} // namespace Vesperloom
