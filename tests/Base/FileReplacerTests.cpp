/*
 * Replaces one file a hundred times, then checks its content and that no descriptor has leaked.
 */
#include "Base/FileReplacer.h"

#include "Base/Files.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace Vesperloom {

TEST(FileReplacer, ReplacesAtOnceAndLeavesNoFileOpen)
{
    // The listing holds a descriptor of its own, but both counts include it.
    const auto openFiles = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const TempFolder folder;
    const auto draft = folder.Path() / "draft";
    const auto target = folder.Path() / "target";
    const auto openBefore = openFiles();
    {
        FileReplacer replacer;
        for (int version = 1; version <= 100; ++version) {
            WriteFile(draft, std::to_string(version));
            replacer.Replace(draft, target);
            ASSERT_EQ(ReadFile(target), std::to_string(version));
        }
        // The last replacement used up the draft, so there is nothing left to move, and the target
        // must stay at 100.
        EXPECT_THROW(replacer.Replace(draft, target), std::filesystem::filesystem_error);
    }
    EXPECT_EQ(ReadFile(target), "100");
    EXPECT_EQ(openFiles(), openBefore);
}

} // namespace Vesperloom
