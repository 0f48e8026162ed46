#include "Base/Json.h"

#include "Base/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace Vesperloom {

namespace {

using Json = nlohmann::json;

constexpr int MaximumDepth = 64;

void RejectDeepNesting(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (character == '"')
            inString = !inString;
        else if (inString)
            index += character == '\\';
        else if (character == ']' || character == '}')
            --depth;
        else if ((character == '[' || character == '{') && ++depth > MaximumDepth)
            throw JsonError("nested too deeply");
    }
}

Json Parse(std::string_view text)
{
    RejectDeepNesting(text);
    const std::string valid = ToValidUtf8(text);
    try {
        return Json::parse(valid);
    } catch (const Json::parse_error& failure) {
        const auto read = std::string_view(valid).substr(0, failure.byte);
        const auto lineStart = read.rfind('\n') + 1;
        throw JsonError(fmt::format("not valid JSON at line {}, column {}", std::ranges::count(read, '\n') + 1,
                                    read.size() - lineStart));
    } catch (const Json::exception&) {
        throw JsonError("a number is out of range");
    }
}

class Reader final : public JsonArchive {
public:
    Reader(const Json& root, AssetResolver* resolver) : JsonArchive(resolver), path{{&root, {}, 0}} {}

    void Transfer(bool& value) override { value = Expect(Current().is_boolean(), "true or false").get<bool>(); }
    void Transfer(std::int32_t& value) override { value = Integer<std::int32_t>(); }
    void Transfer(std::int64_t& value) override { value = Integer<std::int64_t>(); }
    void Transfer(std::string& value) override { value = Expect(Current().is_string(), "a text").get<std::string>(); }

    void Transfer(float& value) override
    {
        const bool fits =
            Current().is_number() && std::abs(Current().get<double>()) <= std::numeric_limits<float>::max();
        value = Expect(fits, "a number").get<float>();
    }

private:
    struct Step {
        const Json* Value;
        std::string_view Key;
        std::size_t Index;
    };

    const Json& Current() const { return *path.back().Value; }

    bool IsReading() const override { return true; }
    void Leave() override { path.pop_back(); }
    void BeginObject() override { Expect(Current().is_object(), "an object"); }
    std::size_t BeginList(std::size_t) override { return Expect(Current().is_array(), "a list").size(); }
    bool EnterEntry(std::size_t index) override { return Enter({&Current()[index], {}, index}); }

    bool EnterKey(std::string_view key) override
    {
        const auto found = Current().find(key);
        return found != Current().end() && Enter({&*found, key, 0});
    }

    bool Enter(const Step& step)
    {
        if (step.Value->is_null())
            return false;
        path.push_back(step);
        return true;
    }

    template <class T>
    T Integer() const
    {
        const Json& value = Current();
        bool fits = false;
        if (value.is_number_unsigned())
            fits = std::in_range<T>(value.get<std::uint64_t>());
        else if (value.is_number_integer())
            fits = std::in_range<T>(value.get<std::int64_t>());
        else if (value.is_number_float())
            fits = value.get<double>() == RoundToEven(value.get<double>());
        return Expect(fits, "a whole number in range").get<T>();
    }

    const Json& Expect(bool satisfied, std::string_view expectation) const
    {
        if (satisfied)
            return Current();
        std::string place;
        for (auto step = path.begin() + 1; step != path.end(); ++step)
            place += step->Key.empty() ? fmt::format("[{}]", step->Index) : fmt::format(".{}", step->Key);
        if (place.starts_with('.'))
            place.erase(0, 1);
        throw JsonError(fmt::format("expected {} at {}", expectation, place.empty() ? "the top level" : place));
    }

    std::vector<Step> path;
};

/// Writes straight into the text. The save is written inside the physics step, and a document tree in between would
/// cost several times as much as the file itself.
class Writer final : public JsonArchive {
public:
    explicit Writer(JsonStyle style) : JsonArchive(nullptr), indented(style == JsonStyle::Indented) {}

    std::string TakeText() { return std::move(text); }

    void Transfer(bool& value) override { text += value ? "true" : "false"; }
    void Transfer(std::int32_t& value) override { WriteNumber(value); }
    void Transfer(std::int64_t& value) override { WriteNumber(value); }
    void Transfer(float& value) override { WriteNumber(std::isfinite(value) ? value : 0.0f); }

    void Transfer(std::string& value) override
    {
        const auto isPlain = [](unsigned char byte) {
            return byte >= ' ' && byte < 0x7F && byte != '"' && byte != '\\';
        };
        if (std::ranges::all_of(value, isPlain))
            text.append(1, '"').append(value).append(1, '"');
        else
            text += Json(ToValidUtf8(value)).dump();
    }

private:
    bool IsReading() const override { return false; }
    void BeginObject() override { Open('{'); }
    void EndObject() override { Close('}'); }
    void EndList() override { Close(']'); }

    std::size_t BeginList(std::size_t size) override
    {
        Open('[');
        return size;
    }

    bool EnterEntry(std::size_t) override
    {
        if (!std::exchange(justOpened, false))
            text += ',';
        BreakLine();
        return true;
    }

    bool EnterKey(std::string_view key) override
    {
        EnterEntry(0);
        text += '"';
        text += key;
        text += indented ? std::string_view("\": ") : std::string_view("\":");
        return true;
    }

    void Open(char bracket)
    {
        text += bracket;
        ++depth;
        justOpened = true;
    }

    void Close(char bracket)
    {
        --depth;
        if (!std::exchange(justOpened, false))
            BreakLine();
        text += bracket;
    }

    void BreakLine()
    {
        if (indented) {
            text += '\n';
            text.append(depth * 2, ' ');
        }
    }

    template <class Number>
    void WriteNumber(Number value)
    {
        char digits[32];
        text.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr - digits);
    }

    std::string text;
    std::size_t depth = 0;
    bool justOpened = false;
    const bool indented;
};

} // namespace

void JsonArchive::Transfer(Vec2& value)
{
    BeginObject();
    (*this)("x", value.X);
    (*this)("y", value.Y);
    EndObject();
}

void JsonArchive::Transfer(Color& value)
{
    BeginObject();
    (*this)("r", value.R);
    (*this)("g", value.G);
    (*this)("b", value.B);
    (*this)("a", value.A);
    EndObject();
}

void JsonArchive::Transfer(SpriteRef& sprite)
{
    if (const auto path = TransferAssetPath())
        sprite = assets->LoadSprite(*path);
}

std::optional<std::string> JsonArchive::TransferAssetPath()
{
    std::string path;
    Transfer(path);
    if (!assets || path.empty())
        return std::nullopt;
    return path;
}

void Detail::ReadJson(std::string_view text, AssetResolver* assets, const std::function<void(JsonArchive&)>& transfer)
{
    const Json document = Parse(text);
    Reader reader(document, assets);
    transfer(reader);
}

std::string Detail::WriteJson(JsonStyle style, const std::function<void(JsonArchive&)>& transfer)
{
    Writer writer(style);
    transfer(writer);
    return writer.TakeText();
}

} // namespace Vesperloom
