#pragma once

#include "Base/Json.h"

#include <filesystem>
#include <map>
#include <set>
#include <typeindex>

namespace Vesperloom {

class ArtDecoder;
class Shader;

/// Loads assets from the resources folder by their path without an extension, and keeps them.
///
/// A missing asset comes back empty, silently, and is looked for again next time. A malformed one is logged once and
/// then counts as missing. JSON records load through `Load<T>(path)`.
class ResourceStore final : public AssetResolver {
public:
    ResourceStore(std::filesystem::path resourceFolder, bool decodeArtAhead);
    ~ResourceStore();

    /// From "<path>.png", with the density and border that "<path>.sprite.json" gives, if there is one.
    SpriteRef LoadSprite(std::string_view path) override;

    /// Starts to get a sprite ready for drawing, without waiting. Ask IsWarm to see whether that is done.
    void WarmUp(std::string_view spritePath);
    bool IsWarm(std::string_view spritePath);

    /// Where art is decoded ahead, loads every sprite below that path, so that it is ready by the time it is wanted.
    void LoadAhead(std::string_view folderPath);

    /// The same for one sprite. A sprite that a record names is not decoded ahead by itself, since a record may name
    /// a great deal of art that is only seen once the player chooses it.
    void LoadAhead(const SpriteRef& sprite);

    /// Lets a sprite's picture go from the GPU and main memory, until it is next drawn or loaded ahead.
    void Release(const SpriteRef& sprite);

    /// Sends one picture that was decoded ahead to the GPU, so that a screen need not send all of its own in its first
    /// frame. For the engine, once in each drawn frame.
    void UploadAhead();

    /// From "<path>.glsl".
    AssetRef<Shader> LoadShader(std::string_view path);

    /// For the kinds of asset that read their own file. The extension includes its dot.
    std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension);

    /// Hands the file, if there is one, to `read` and keeps nothing. A std::runtime_error from that is logged.
    void Open(std::string_view path, std::string_view extension,
              const std::function<void(const std::filesystem::path& file)>& read);

    /// Every file that was asked for and was missing or malformed.
    const std::set<std::string>& Misses() const { return misses; }

private:
    using Reader = std::function<AssetRef<void>(const std::filesystem::path& file)>;

    AssetRef<void> LoadRecord(std::string_view path, const std::type_info& type, Parser parse) override;
    AssetRef<void> LoadOnce(std::string_view path, std::string_view extension, const std::type_info& type,
                            const Reader& read);

    std::filesystem::path folder;
    std::map<std::type_index, std::map<std::string, AssetRef<void>, std::less<>>> cache;
    std::set<std::string> misses;
    std::unique_ptr<ArtDecoder> decoder;
    int recordsBeingRead = 0;
};

} // namespace Vesperloom
