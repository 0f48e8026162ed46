/*
 * Holds the preferences as a list in memory, read from a JSON file at construction and written
 * back whole by each SetInt.
 */
#include "Engine/Resources/PreferenceStore.h"

#include "Base/Files.h"
#include "Base/Log.h"

namespace Vesperloom {

void PreferenceStore::Entry::Fields(JsonArchive& field)
{
    field("Key", Key);
    field("Value", Value);
}

PreferenceStore::PreferenceStore(const std::filesystem::path& dataFolder) : file(dataFolder / "preferences.json")
{
    try {
        if (exists(file))
            entries = FromJson<std::vector<Entry>>(ReadFile(file));
    } catch (const std::runtime_error& failure) {
        Log::Warning(std::string("Preferences could not be read: ") + failure.what());
    }
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const
{
    const auto entry = std::ranges::find(entries, key, &Entry::Key);
    return entry != entries.end() ? entry->Value : fallback;
}

void PreferenceStore::SetInt(std::string_view key, int value)
{
    // Drops the old entry first, since GetInt returns the first match for a key.
    std::erase_if(entries, [key](const Entry& entry) { return entry.Key == key; });
    entries.push_back({std::string(key), value});
    try {
        // Written beside the real file and then renamed over it, so a write that fails part way
        // leaves the old file whole. The new value holds in memory either way.
        const auto unfinished = std::filesystem::path(file) += ".tmp";
        WriteFile(unfinished, ToJson(entries, JsonStyle::Indented));
        rename(unfinished, file);
    } catch (const std::runtime_error& failure) {
        Log::Warning(std::string("Preferences could not be written: ") + failure.what());
    }
}

} // namespace Vesperloom
