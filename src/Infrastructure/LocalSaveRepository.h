#pragma once

#include "Base/FileReplacer.h"
#include "Core/ISaveRepository.h"
#include "Engine/Host/IKeyStore.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Vesperloom {

/// Keeps the save as a JSON file, with the write before it as a backup, and the session token in the key store.
///
/// A file is only ever replaced by renaming a finished one over it, so the process may die at any moment. Neither
/// operation throws: a failure is logged, and the game goes on with the record in memory.
class LocalSaveRepository final : public ISaveRepository {
public:
    static constexpr const char* SaveFileName = "vesperloom-save.json";
    static constexpr const char* BackupFileName = "vesperloom-save.backup.json";
    static constexpr const char* SessionTokenKey = "vesperloom.session_token";

    LocalSaveRepository(const std::filesystem::path& dataFolder, IKeyStore& keyStore);

    /// The save, else the backup, else a new record. Changes no file.
    SaveData Load() override;
    void Save(const SaveData& data) override;
    /// Also offers the key store again a token that it failed to take, or to remove.
    void SaveAtPause(const SaveData& data) override;

private:
    struct UnreadableFile {
        std::filesystem::path Path;
        /// As much as could be read.
        std::string Text;
    };

    SaveData ReadNewestRecord();
    std::optional<SaveData> TryRead(const std::filesystem::path& path);
    void SetUnreadableFilesAside();
    void ReplaceFiles(std::string text);
    void Write(const SaveData& data, bool atPause);

    std::string FetchToken();
    void StoreToken(const std::string& token, bool atPause);
    void WarnOfKeyStoreOnce(const std::exception& failure);

    const std::filesystem::path folder;
    const std::filesystem::path savePath;
    const std::filesystem::path backupPath;
    const std::filesystem::path saveDraftPath;
    const std::filesystem::path backupDraftPath;
    IKeyStore& keyStore;
    std::mutex sync;
    FileReplacer replacer;

    bool filesExamined = false;
    std::vector<UnreadableFile> unreadableFiles;
    /// The last record read or written, without its token: the next backup. Empty while there is none.
    std::string lastGoodText;
    /// The token that the key store last gave or was offered.
    std::optional<std::string> lastToken;
    /// Whether the key store failed to take that token, or to remove it, the last time it was offered.
    bool tokenRefused = false;
    bool warnedOfKeyStore = false;
};

} // namespace Vesperloom
