/*
 * Kills a process in the middle of saving, again and again, and checks that the save folder still
 * loads a whole and recent record. The writer is a forked child that reports its progress through
 * shared memory. After each kill the parent loads the folder and compares the result with the
 * record that the write's number stands for, and the next writer goes on from there.
 */
#include "Base/Json.h"
#include "Infrastructure/LocalSaveRepository.h"
#include "Screens/WellPlayedSave.h"
#include "Soak/Dice.h"
#include "Soak/Soak.h"
#include "Support/TempFolder.h"
#include "Support/TestDevice.h"

#include <fmt/core.h>

#include <atomic>
#include <csignal>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Vesperloom {

namespace {

namespace fs = std::filesystem;

constexpr int LongestLifeMicroseconds = 4000;

/// In memory that the writer shares with its killer.
struct WriterProgress {
    std::atomic<bool> Writing = false;
    std::atomic<int> LastFinished = 0;
};

/// The coins count the writes. The length varies, so that a mix of two writes is not a record.
SaveData RecordOfWrite(int number)
{
    SaveData save;
    WellPlayedSave(save);
    save.Coins = number;
    // Write 0 has no runs. The size is worked out from the number alone, so the parent can rebuild
    // any record to compare.
    save.RunHistory.resize(number * 37 % (save.RunHistory.size() + 1));
    return save;
}

[[noreturn]] void WriteUntilKilled(const fs::path& folder, WriterProgress& progress)
{
    // The kernel kills the writer if its parent ends first, since the loop below has no end of its
    // own.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    MemoryKeyStore keys;
    LocalSaveRepository repository(folder, keys);
    // Goes on from what the last writer left, so the numbers keep rising over all the kills.
    for (int number = repository.Load().Coins + 1;; ++number) {
        const SaveData save = RecordOfWrite(number);
        // Set once the record is built, so that the writer's life is counted from the save and not
        // from the preparation.
        progress.Writing = true;
        repository.Save(save);
        // Comes after the save returns. A kill between the two leaves a record on disk that is one
        // ahead of this number.
        progress.LastFinished = number;
    }
}

void KillAWriter(const fs::path& folder, WriterProgress& progress, std::chrono::microseconds life)
{
    // The last writer left this set, and the wait below would end before the new one had started
    // to write.
    progress.Writing = false;
    const pid_t writer = fork();
    Require(writer >= 0, "No writer could be started.");
    if (writer == 0)
        WriteUntilKilled(folder, progress);

    int status = 0;
    while (!progress.Writing) {
        // With WNOHANG, waitpid gives 0 for as long as the child is running.
        Require(waitpid(writer, &status, WNOHANG) == 0, "The writer died before its first write.");
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    std::this_thread::sleep_for(life);
    kill(writer, SIGKILL);
    // Reaps the child, and makes sure that it is gone before the folder is read.
    waitpid(writer, &status, 0);
    Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "The writer died before it was killed.");
}

bool HoldsADraft(const fs::path& folder)
{
    return std::ranges::any_of(fs::directory_iterator(folder),
                               [](const fs::directory_entry& file) { return file.path().extension() == ".tmp"; });
}

} // namespace

void RunKills(int seed, int kills)
{
    void* shared = mmap(nullptr, sizeof(WriterProgress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Require(shared != MAP_FAILED, "No memory could be shared.");
    auto& progress = *new (shared) WriterProgress;

    Dice dice(seed);
    const TempFolder folder;
    MemoryKeyStore keys;
    // Gives the first load a record even if the first writer finishes nothing, and matches the
    // zero in LastFinished.
    LocalSaveRepository(folder.Path(), keys).Save(RecordOfWrite(0));

    int lost = 0;
    int leavingDrafts = 0;
    for (int done = 0; done < kills; ++done) {
        KillAWriter(folder.Path(), progress, std::chrono::microseconds(dice.Below(LongestLifeMicroseconds)));
        leavingDrafts += HoldsADraft(folder.Path());
        const SaveData loaded = LocalSaveRepository(folder.Path(), keys).Load();
        // If write 41 had finished, a load of 41 or 42 passes and 40 counts as lost. The record
        // must also match its number in every field.
        if (loaded.Coins < progress.LastFinished || ToJson(loaded) != ToJson(RecordOfWrite(loaded.Coins))) {
            TraceFault(fmt::format("Write {} had finished, but the load gave write {} or a damaged record.",
                                   progress.LastFinished.load(), loaded.Coins));
            ++lost;
        }
    }
    // Without a finished write, a count of no losses would prove nothing.
    Require(progress.LastFinished > 0, "No write ever finished.");
    PrintFigure("kills_leaving_drafts", leavingDrafts);
    PrintFigure("kills", kills);
    PrintFigure("kills_lost", lost);
}

} // namespace Vesperloom
