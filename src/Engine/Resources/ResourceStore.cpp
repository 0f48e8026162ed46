/*
 * Finds assets under one folder, reads them with a function for their kind and caches them by type
 * and path. Sprites, shaders and records all go through LoadOnce, which looks in the cache and
 * then calls Open to find the file and turn a std::runtime_error into a logged miss. Where there
 * is a decoder, sprites are also queued there, and UploadAhead sends the decoded ones to the GPU,
 * one a call.
 */
#include "Engine/Resources/ResourceStore.h"

#include "Base/Files.h"
#include "Base/Log.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/ArtDecoder.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

struct SpriteSettings {
    struct Edges : SpriteBorder {
        void Fields(JsonArchive& field)
        {
            field("Left", Left);
            field("Bottom", Bottom);
            field("Right", Right);
            field("Top", Top);
        }
    };

    float PixelsPerUnit = 100;
    Edges Border;
    /// Off for a picture that is never drawn at much less than its size, such as one that fills the screen.
    bool Mipmaps = true;

    void Fields(JsonArchive& field)
    {
        field("PixelsPerUnit", PixelsPerUnit);
        field("Border", Border);
        field("Mipmaps", Mipmaps);
    }
};

SpriteRef ReadSprite(const std::filesystem::path& png)
{
    // For hero.png this is hero.sprite.json. Without it the defaults hold, and a picture 250
    // pixels wide is 2.5 units wide.
    const auto sidecar = std::filesystem::path(png).replace_extension(".sprite.json");
    const auto settings = exists(sidecar) ? FromJson<SpriteSettings>(ReadFile(sidecar)) : SpriteSettings{};
    // Sprite::WorldSize divides by it. Open catches the throw and logs it.
    if (settings.PixelsPerUnit <= 0)
        throw std::runtime_error("PixelsPerUnit must be above 0");
    return std::make_shared<Sprite>(std::make_shared<Texture>(png, settings.Mipmaps), settings.PixelsPerUnit,
                                    settings.Border);
}

} // namespace

ResourceStore::ResourceStore(std::filesystem::path resourceFolder, bool decodeArtAhead)
    : folder(std::move(resourceFolder)), decoder(decodeArtAhead ? std::make_unique<ArtDecoder>() : nullptr)
{}

ResourceStore::~ResourceStore() = default;

SpriteRef ResourceStore::LoadSprite(std::string_view path)
{
    return std::static_pointer_cast<const Sprite>(LoadOnce(path, ".png", typeid(Sprite), [this](const auto& file) {
        const SpriteRef sprite = ReadSprite(file);
        // The count is above 0 while LoadRecord runs a parser, so sprites loaded from within one
        // are not queued.
        if (decoder && recordsBeingRead == 0)
            decoder->Enqueue(*sprite, false);
        return sprite;
    }));
}

void ResourceStore::WarmUp(std::string_view spritePath)
{
    // LoadSprite may have just queued it at the back as well; this entry goes to the front.
    if (const SpriteRef sprite = LoadSprite(spritePath); sprite && decoder)
        decoder->Enqueue(*sprite, true);
}

bool ResourceStore::IsWarm(std::string_view spritePath)
{
    const SpriteRef sprite = LoadSprite(spritePath);
    // A missing sprite, or a store without a decoder, counts as warm, or a caller that waits for
    // this would wait forever.
    return !sprite || !decoder || sprite->GetTexture().IsDecoded();
}

void ResourceStore::LoadAhead(std::string_view folderPath)
{
    if (!decoder)
        return;
    // With an error code, a folder that can't be opened gives no entries instead of a throw.
    std::error_code unreachable;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / folderPath, unreachable)) {
        // The file art/hero.png loads as art/hero, and so shares its cache entry with a LoadSprite
        // of that path.
        if (entry.path().extension() == ".png")
            LoadSprite(entry.path().lexically_relative(folder).replace_extension().generic_string());
    }
}

void ResourceStore::LoadAhead(const SpriteRef& sprite)
{
    if (decoder && sprite && !sprite->GetTexture().IsDecoded())
        decoder->Enqueue(*sprite, false);
}

void ResourceStore::Release(const SpriteRef& sprite)
{
    if (!sprite)
        return;
    // Forgotten first, or a queued decode could bring the picture back into main memory after its
    // release.
    if (decoder)
        decoder->Forget(*sprite);
    sprite->GetTexture().Release();
}

void ResourceStore::UploadAhead()
{
    if (const Sprite* sprite = decoder ? decoder->TakeDecoded() : nullptr)
        sprite->GetTexture().Bind();
}

AssetRef<Shader> ResourceStore::LoadShader(std::string_view path)
{
    return std::static_pointer_cast<const Shader>(LoadOnce(path, ".glsl", typeid(Shader), [](const auto& file) {
        return std::make_shared<Shader>(file.stem(), ReadFile(file));
    }));
}

std::optional<std::filesystem::path> ResourceStore::FindFile(std::string_view path, std::string_view extension)
{
    const auto name = std::string(path).append(extension);
    std::error_code unreachable;
    if (is_regular_file(folder / name, unreachable))
        return folder / name;
    misses.insert(name);
    return std::nullopt;
}

void ResourceStore::Open(std::string_view path, std::string_view extension,
                         const std::function<void(const std::filesystem::path&)>& read)
{
    try {
        if (const auto file = FindFile(path, extension))
            read(*file);
    } catch (const std::runtime_error& failure) {
        Log::Warning(fmt::format("Resource {}{} could not be read: {}", path, extension, failure.what()));
        misses.insert(std::string(path).append(extension));
    }
}

AssetRef<void> ResourceStore::LoadRecord(std::string_view path, const std::type_info& type, Parser parse)
{
    return LoadOnce(path, ".json", type, [this, parse](const auto& file) {
        // Lowers the count even when the parser throws. It is a count and not a flag because
        // records can load records: after an inner one ends, the outer one still holds it at 1.
        struct Reading {
            int& Depth;
            explicit Reading(int& depth) : Depth(++depth) {}
            ~Reading() { --Depth; }
        } reading(recordsBeingRead);
        return parse(ReadFile(file), *this);
    });
}

AssetRef<void> ResourceStore::LoadOnce(std::string_view path, std::string_view extension, const std::type_info& type,
                                       const Reader& read)
{
    auto& loaded = cache[type];
    // An entry may be empty, from a file that failed or one still being read, and is returned as
    // it is.
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;

    AssetRef<void> asset;
    Open(path, extension, [&](const auto& file) {
        // Entered as empty first, so that a record which refers to itself finds nothing instead of loading forever.
        AssetRef<void>& entry = loaded[std::string(path)];
        // `read` may load more assets into the same map, and std::map keeps `entry` valid
        // meanwhile. If it throws, the entry stays empty, so later calls neither read nor log the
        // file again. A missing file gets no entry, which is why it is looked for each time.
        asset = entry = read(file);
    });
    return asset;
}

} // namespace Vesperloom
