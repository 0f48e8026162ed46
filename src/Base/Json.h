#pragma once

#include "Base/AssetRef.h"
#include "Base/Maths.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

// Plain records as JSON. A record lists its fields once, in key order, and that list serves reading and writing:
//
//     void SettingsData::Fields(JsonArchive& field)
//     {
//         field("SoundEnabled", SoundEnabled);
//     }
//
// Every key is written. On reading, unknown keys are ignored, a missing or null key keeps the field's default, a null
// list entry is left out, and a value of the wrong type fails the whole read. Enumerations travel as their numbers.

namespace Vesperloom {

class JsonArchive;

/// Says what is wrong and where, but never quotes the text: it may hold a secret.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

template <class T>
concept JsonRecord = requires(T& record, JsonArchive& archive)
{
    record.Fields(archive);
};

/// Turns the resource paths in a record into the assets they name. What is missing comes back empty.
class AssetResolver {
public:
    using Parser = AssetRef<void> (*)(std::string_view json, AssetResolver& assets);

    virtual SpriteRef LoadSprite(std::string_view path) = 0;

    template <JsonRecord T>
    AssetRef<T> Load(std::string_view path);

protected:
    ~AssetResolver() = default;

    virtual AssetRef<void> LoadRecord(std::string_view path, const std::type_info& type, Parser parse) = 0;
};

/// What a record hands its fields to: a reader or a writer.
class JsonArchive {
public:
    template <class T>
    void operator()(std::string_view key, T& value)
    {
        if (EnterKey(key)) {
            Transfer(value);
            Leave();
        }
    }

    /// An optional field is empty when its key is missing or null, and is left out when empty.
    template <class T>
    void operator()(std::string_view key, std::optional<T>& value)
    {
        if ((IsReading() || value) && EnterKey(key)) {
            Transfer(value ? *value : value.emplace());
            Leave();
        }
    }

    virtual void Transfer(bool& value) = 0;
    virtual void Transfer(std::int32_t& value) = 0;
    virtual void Transfer(std::int64_t& value) = 0;
    virtual void Transfer(float& value) = 0;
    virtual void Transfer(std::string& value) = 0;
    void Transfer(Vec2& value);
    void Transfer(Color& value);
    void Transfer(SpriteRef& sprite);

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Transfer(Enum& value)
    {
        auto number = static_cast<std::int32_t>(value);
        Transfer(number);
        if (IsReading())
            value = static_cast<Enum>(number);
    }

    template <JsonRecord T>
    void Transfer(T& record)
    {
        BeginObject();
        record.Fields(*this);
        EndObject();
    }

    template <JsonRecord T>
    void Transfer(AssetRef<T>& asset)
    {
        if (const auto path = TransferAssetPath())
            asset = assets->Load<T>(*path);
    }

    template <class T>
    void Transfer(std::vector<T>& list)
    {
        const std::size_t count = BeginList(list.size());
        if (IsReading())
            list.clear();
        for (std::size_t index = 0; index < count; ++index) {
            if (EnterEntry(index)) {
                Transfer(IsReading() ? list.emplace_back() : list[index]);
                Leave();
            }
        }
        EndList();
    }

protected:
    explicit JsonArchive(AssetResolver* resolver) : assets(resolver) {}
    ~JsonArchive() = default;

    virtual bool IsReading() const = 0;
    virtual bool EnterKey(std::string_view key) = 0;
    virtual bool EnterEntry(std::size_t index) = 0;
    virtual void Leave() {}
    virtual void BeginObject() = 0;
    virtual void EndObject() {}
    virtual std::size_t BeginList(std::size_t size) = 0;
    virtual void EndList() {}

private:
    std::optional<std::string> TransferAssetPath();

    AssetResolver* assets;
};

enum class JsonStyle { Compact, Indented };

namespace Detail {
void ReadJson(std::string_view text, AssetResolver* assets, const std::function<void(JsonArchive&)>& transfer);
std::string WriteJson(JsonStyle style, const std::function<void(JsonArchive&)>& transfer);
} // namespace Detail

/// Throws JsonError. Without a resolver, asset references stay empty.
template <class T>
T FromJson(std::string_view text, AssetResolver* assets = nullptr)
{
    T record{};
    Detail::ReadJson(text, assets, [&](JsonArchive& reader) { reader.Transfer(record); });
    return record;
}

template <class T>
std::string ToJson(const T& record, JsonStyle style = JsonStyle::Compact)
{
    // The field list is shared with the reader and so cannot be const, but the writer changes nothing.
    return Detail::WriteJson(style, [&](JsonArchive& writer) { writer.Transfer(const_cast<T&>(record)); });
}

template <JsonRecord T>
AssetRef<T> AssetResolver::Load(std::string_view path)
{
    const Parser parse = [](std::string_view json, AssetResolver& resolver) -> AssetRef<void> {
        return std::make_shared<T>(FromJson<T>(json, &resolver));
    };
    return std::static_pointer_cast<const T>(LoadRecord(path, typeid(T), parse));
}

} // namespace Vesperloom
