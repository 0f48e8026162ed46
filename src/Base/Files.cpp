#include "Base/Files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace Vesperloom {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void ThrowLastError(const std::filesystem::path& path)
{
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), path.filename().string());
}

File Open(const std::filesystem::path& path, const char* mode)
{
    File file(std::fopen(path.c_str(), mode), std::fclose);
    if (!file)
        ThrowLastError(path);
    return file;
}

} // namespace

std::string ReadFile(const std::filesystem::path& path)
{
    const File file = Open(path, "rb");
    std::string contents;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get()))
        contents.append(block, count);
    if (std::ferror(file.get()))
        ThrowLastError(path);
    return contents;
}

void WriteFile(const std::filesystem::path& path, std::string_view contents)
{
    File file = Open(path, "wb");
    if (!contents.empty() && std::fwrite(contents.data(), 1, contents.size(), file.get()) != contents.size())
        ThrowLastError(path);
    // A full disk may show only when the last block is flushed.
    if (std::fclose(file.release()) != 0)
        ThrowLastError(path);
}

} // namespace Vesperloom
