/*
 * Reads and writes the game's record as a pair of JSON files, while the session token travels
 * separately through the key store. Reading tries the save and then the backup, and remembers the
 * good text and any file it could not read. The next write uses both: unreadable files are moved
 * aside, the remembered text becomes the backup, and the new text becomes the save. Loading and
 * saving take the same mutex, and the private methods rely on its being held. A write with no load
 * before it examines the files first.
 */
#include "Infrastructure/LocalSaveRepository.h"

#include "Base/Files.h"
#include "Base/Json.h"
#include "Base/Log.h"
#include "Base/Strings.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

namespace fs = std::filesystem;

// Extends the file name itself, with no separator: "a.json" and ".tmp" give "a.json.tmp". The
// result stays in the same folder, so a later rename never crosses to another disk.
fs::path WithSuffix(fs::path path, std::string_view suffix)
{
    return path += suffix;
}

std::string TextWithoutToken(const SaveData& data)
{
    if (data.Wallet.SessionToken.empty())
        return ToJson(data, JsonStyle::Indented);
    SaveData stripped = data;
    stripped.Wallet.SessionToken.clear();
    return ToJson(stripped, JsonStyle::Indented);
}

/// Empties the token in a text that does not parse, even where the text ends in the middle of it.
std::string BlankTokens(std::string text)
{
    constexpr std::string_view Key = "\"SessionToken\"";
    for (auto key = text.find(Key); key != std::string::npos; key = text.find(Key, key + 1)) {
        // Skips the colon and white space after the key. A value that is not a string, such as
        // null, is left alone.
        const auto quote = text.find_first_not_of(" \t\r\n:", key + Key.size());
        if (quote == std::string::npos || text[quote] != '"')
            continue;
        auto end = quote + 1;
        // A backslash takes the next character with it, so an escaped quote does not end the
        // token: from "ab\"c" all five characters between the outer quotes go.
        while (end < text.size() && text[end] != '"')
            end += text[end] == '\\' ? 2 : 1;
        // In a text that stops on a backslash, the end lies one past the last character; erase
        // cuts the count to what is there.
        text.erase(quote + 1, end - quote - 1);
    }
    return text;
}

} // namespace

LocalSaveRepository::LocalSaveRepository(const fs::path& dataFolder, IKeyStore& keyStore)
    : folder(dataFolder), savePath(folder / SaveFileName), backupPath(folder / BackupFileName),
      saveDraftPath(WithSuffix(savePath, ".tmp")), backupDraftPath(WithSuffix(backupPath, ".tmp")), keyStore(keyStore)
{}

SaveData LocalSaveRepository::Load()
{
    const std::lock_guard lock(sync);
    SaveData data = ReadNewestRecord();
    // With no last token known, a token found in the file itself counts as a change, and the next
    // write offers it to the key store.
    lastToken.reset();
    tokenRefused = false;
    if (data.Wallet.SessionToken.empty()) {
        // A failing store gives an empty token. That counts as unchanged, so the next write leaves the real one alone.
        lastToken = FetchToken();
        data.Wallet.SessionToken = *lastToken;
    }
    return data;
}

void LocalSaveRepository::Save(const SaveData& data)
{
    Write(data, false);
}

void LocalSaveRepository::SaveAtPause(const SaveData& data)
{
    Write(data, true);
}

void LocalSaveRepository::Write(const SaveData& data, bool atPause)
{
    const std::lock_guard lock(sync);
    if (!filesExamined)
        ReadNewestRecord();
    // Failures of the key store are caught inside, so they do not stop the files from being
    // written.
    StoreToken(data.Wallet.SessionToken, atPause);
    try {
        if (!folder.empty())
            fs::create_directories(folder);
        SetUnreadableFilesAside();
        ReplaceFiles(TextWithoutToken(data));
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("Vesperloom save failed: {}", failure.what()));
        // The error code keeps the clean-up from throwing when a draft was never made.
        std::error_code ignored;
        fs::remove(saveDraftPath, ignored);
        fs::remove(backupDraftPath, ignored);
    }
}

SaveData LocalSaveRepository::ReadNewestRecord()
{
    filesExamined = true;
    unreadableFiles.clear();
    lastGoodText.clear();
    for (const auto& path : {savePath, backupPath}) {
        if (auto data = TryRead(path))
            return std::move(*data);
    }
    return {};
}

std::optional<SaveData> LocalSaveRepository::TryRead(const fs::path& path)
{
    std::string text;
    try {
        if (fs::exists(path))
            text = ReadFile(path);
        // A missing or blank file is not noted as unreadable, so nothing is set aside for it.
        if (IsBlank(text))
            return std::nullopt;
        auto data = FromJson<SaveData>(text);
        // A text that still holds a token is written out anew without it, so the token does not
        // pass into the backup.
        lastGoodText = data.Wallet.SessionToken.empty() ? std::move(text) : TextWithoutToken(data);
        return data;
    } catch (const std::exception& failure) {
        Log::Warning(fmt::format("Vesperloom could not read {}: {}", path.filename().string(), failure.what()));
        unreadableFiles.push_back({path, std::move(text)});
        return std::nullopt;
    }
}

void LocalSaveRepository::SetUnreadableFilesAside()
{
    // An entry is dropped only once its file is moved or found to be gone, so after a failure the
    // next write tries it again.
    for (; !unreadableFiles.empty(); unreadableFiles.pop_back()) {
        const auto& [path, text] = unreadableFiles.back();
        if (!fs::exists(fs::symlink_status(path)))
            continue;
        // The token is emptied before the file gets its lasting name. If reading failed, the text
        // is empty and the file moves as it is.
        if (const std::string blanked = BlankTokens(text); blanked != text) {
            WriteFile(saveDraftPath, blanked);
            fs::rename(saveDraftPath, path);
        }
        fs::rename(path, WithSuffix(path, ".unreadable"));
    }
}

void LocalSaveRepository::ReplaceFiles(std::string text)
{
    // Both drafts are finished before either file is touched, so a full disk leaves the old pair as it was.
    WriteFile(saveDraftPath, text);
    if (!lastGoodText.empty()) {
        WriteFile(backupDraftPath, lastGoodText);
        replacer.Replace(backupDraftPath, backupPath);
    }
    // The backup goes first. With B in the save and A in the backup, writing C makes the backup B
    // and then the save C, so a stop in between still leaves B in both.
    replacer.Replace(saveDraftPath, savePath);
    lastGoodText = std::move(text);
}

std::string LocalSaveRepository::FetchToken()
{
    try {
        return keyStore.Find(SessionTokenKey).value_or("");
    } catch (const std::exception& failure) {
        WarnOfKeyStoreOnce(failure);
        return "";
    }
}

void LocalSaveRepository::StoreToken(const std::string& token, bool atPause)
{
    // The store is slow, may ask the player to unlock it, and a write happens inside the physics step. So during play
    // it is offered only a change, and a token that it refused waits for the next pause.
    if (token == lastToken && !(tokenRefused && atPause))
        return;
    // Noted before the attempt, so that a refused token is not offered again at every write during
    // play.
    lastToken = token;
    try {
        if (token.empty())
            keyStore.Remove(SessionTokenKey);
        else
            keyStore.Store(SessionTokenKey, token);
        tokenRefused = false;
    } catch (const std::exception& failure) {
        tokenRefused = true;
        WarnOfKeyStoreOnce(failure);
    }
}

void LocalSaveRepository::WarnOfKeyStoreOnce(const std::exception& failure)
{
    if (!std::exchange(warnedOfKeyStore, true))
        Log::Warning(fmt::format("Key store is unavailable, so a wallet session lasts only until the game closes: {}",
                                 failure.what()));
}

} // namespace Vesperloom
