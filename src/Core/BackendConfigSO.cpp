/*
 * Holds the backend's address, key and timeout, and decides whether they are fit for use. Values
 * are stored as given and cleaned on each read, so those from Configure and those from the archive
 * are treated alike. FunctionUrl depends on IsConfigured, which checks the same trimmed address
 * that ProjectUrl returns.
 */
#include "Core/BackendConfigSO.h"

#include "Base/Json.h"
#include "Base/Strings.h"
#include "Core/LegalConfigSO.h"

#include <charconv>

namespace Vesperloom {

namespace {

constexpr int ShortestTimeout = 3;
constexpr int LongestTimeout = 60;

// The byte is unsigned so that those from 0x80 up, as in non-ASCII host names, count as above the
// space and pass.
bool IsHostCharacter(unsigned char byte)
{
    return byte > ' ' && std::string_view("\"<>\\^`{|}@").find(static_cast<char>(byte)) == std::string_view::npos;
}

/// Nothing at all, or a colon and a port number.
bool IsPortSuffix(std::string_view text)
{
    if (text.empty() || text == ":")
        return true;
    // Sixteen bits make from_chars refuse a port above 65535: ":8443" passes and ":70000" fails.
    // The test on `end` refuses trailing text such as ":80a".
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), port);
    return text.front() == ':' && error == std::errc() && end == text.data() + text.size();
}

bool IsAbsoluteHttpsUrl(std::string_view url)
{
    if (!LegalConfigSO::IsHttps(url))
        return false;
    std::string_view authority = url.substr(url.find("//") + 2);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // Drops any user name before the host. With no '@', npos + 1 wraps to 0 and nothing is
    // removed.
    authority.remove_prefix(authority.rfind('@') + 1);
    // A bracketed IPv6 host contains colons, so it ends at the bracket: "[::1]:443" gives "[::1]"
    // and leaves ":443" as the port. A missing bracket gives length 0, and the empty host is
    // refused.
    const std::string_view host =
        authority.substr(0, authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':'));
    return !host.empty() && std::ranges::all_of(host, IsHostCharacter) && IsPortSuffix(authority.substr(host.size()));
}

} // namespace

std::string BackendConfigSO::ProjectUrl() const
{
    std::string url = Trim(projectUrl);
    // FunctionUrl appends a path that starts with a slash, so one left here would be doubled.
    while (url.ends_with('/'))
        url.pop_back();
    return url;
}

std::string BackendConfigSO::PublicApiKey() const
{
    return Trim(publicApiKey);
}

int BackendConfigSO::TimeoutSeconds() const
{
    // A stored 0 reads as 3 and 300 as 60; the field itself keeps what was set.
    return std::clamp(timeoutSeconds, ShortestTimeout, LongestTimeout);
}

bool BackendConfigSO::IsConfigured() const
{
    return IsAbsoluteHttpsUrl(ProjectUrl()) && !IsBlank(publicApiKey);
}

std::string BackendConfigSO::FunctionUrl() const
{
    return IsConfigured() ? ProjectUrl() + "/functions/v1/vesperloom-api" : "";
}

void BackendConfigSO::Configure(std::string url, std::string apiKey, int timeout)
{
    projectUrl = std::move(url);
    publicApiKey = std::move(apiKey);
    timeoutSeconds = timeout;
}

void BackendConfigSO::Fields(JsonArchive& field)
{
    field("projectUrl", projectUrl);
    field("publicApiKey", publicApiKey);
    field("timeoutSeconds", timeoutSeconds);
}

} // namespace Vesperloom
