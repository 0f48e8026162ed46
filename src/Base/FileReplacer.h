#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace Vesperloom {

/// Renames one file over another without waiting for the disk.
///
/// Most of a plain rename's time goes into freeing the old file, above all when that is still being written out. A file
/// is not freed while it is open, so this holds it open across the rename and lets a worker close it.
class FileReplacer {
public:
    /// As std::filesystem::rename: done when it returns, or it throws.
    void Replace(const std::filesystem::path& finished, const std::filesystem::path& target);

private:
    void CloseLater(int descriptor);
    void Work(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any queued;
    std::vector<int> replaced;
    std::jthread worker;
};

} // namespace Vesperloom
