#include "Engine/Host/SystemDevice.h"

#include "Base/Log.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>

namespace Vesperloom {

namespace {

constexpr const char* Publisher = "Kestrelmoor";
constexpr const char* Product = "Vesperloom";

/// Takes over a text that SDL allocated. No text gives an empty one.
std::string Adopt(char* text)
{
    const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
    return text ? text : "";
}

} // namespace

std::filesystem::path SystemDevice::DataFolder()
{
    if (const std::string folder = Adopt(SDL_GetPrefPath(Publisher, Product)); !folder.empty())
        return folder;

    // SDL names only a folder that it could make. A full or read-only disk must not keep anyone from playing, and
    // every save tries again to make it. It ends in a separator as SDL's does, since key store entries go by it.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"))
        return std::filesystem::path(dataHome) / Publisher / Product / "";
    if (const char* home = std::getenv("HOME"))
        return std::filesystem::path(home) / ".local/share" / Publisher / Product / "";
    throw std::runtime_error(std::string("Vesperloom has no folder to save in (") + SDL_GetError() + ").");
}

std::filesystem::path SystemDevice::ResourceFolder()
{
    return std::filesystem::path(Adopt(SDL_GetBasePath())) / "resources";
}

std::chrono::sys_seconds SystemDevice::UtcNow() const
{
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::chrono::local_seconds SystemDevice::LocalNow() const
{
    const std::time_t now = UtcNow().time_since_epoch().count();
    std::tm local{};
    tzset();
    localtime_r(&now, &local);
    return std::chrono::local_seconds(std::chrono::seconds(now + local.tm_gmtoff));
}

std::int32_t SystemDevice::TickCount() const
{
    const auto uptime = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(uptime).count());
}

void SystemDevice::OpenUrl(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning(std::string("Browser could not be opened: ") + SDL_GetError());
}

std::string SystemDevice::ClipboardText() const
{
    return Adopt(SDL_GetClipboardText());
}

void SystemDevice::SetTextInputActive(bool active)
{
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace Vesperloom
