/*
 * Creates a uniquely named folder in the system's temporary directory, and ignores errors when
 * removing it so the destructor cannot throw.
 */
#include "Support/TempFolder.h"

#include "Base/Strings.h"

namespace Vesperloom {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / ("vesperloom-" + NewGuid()))
{
    std::filesystem::create_directory(path);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Vesperloom
