#include "Base/FileReplacer.h"

#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace Vesperloom {

namespace {

/// A disk that falls further behind makes the caller wait, so that it cannot use up the process's descriptors.
constexpr std::size_t MostFilesWaiting = 32;

} // namespace

void FileReplacer::Replace(const std::filesystem::path& finished, const std::filesystem::path& target)
{
    const int old = open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    std::error_code failure;
    rename(finished, target, failure);
    if (old >= 0)
        CloseLater(old);
    if (failure)
        throw std::filesystem::filesystem_error("cannot rename", finished, target, failure);
}

void FileReplacer::CloseLater(int descriptor)
{
    const std::scoped_lock lock(mutex);
    if (replaced.size() == MostFilesWaiting) {
        close(descriptor);
        return;
    }
    if (!worker.joinable())
        worker = std::jthread([this](std::stop_token stop) { Work(stop); });
    replaced.push_back(descriptor);
    queued.notify_one();
}

void FileReplacer::Work(std::stop_token stop)
{
    std::unique_lock lock(mutex);
    while (queued.wait(lock, stop, [this] { return !replaced.empty(); })) {
        const std::vector<int> batch = std::exchange(replaced, {});
        lock.unlock();
        for (const int descriptor : batch)
            close(descriptor);
        lock.lock();
    }
}

} // namespace Vesperloom
