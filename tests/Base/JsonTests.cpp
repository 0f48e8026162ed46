/*
 * Pins the JSON form of a nested structure, how a reader treats absent and null values, and the
 * exact error messages.
 */
#include "Base/Json.h"

#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

enum class Mood { Calm = 0, Wild = 3 };

struct Pet {
    std::string Name = "nobody";
    Mood Temper = Mood::Calm;

    void Fields(JsonArchive& field)
    {
        field("Name", Name);
        field("Temper", Temper);
    }
};

struct Garden {
    int Size = 7;
    std::int64_t Total = 0;
    bool Open = true;
    // One default pet, which shows whether reading replaces the list or appends to it.
    std::vector<Pet> Pets{{}};

    void Fields(JsonArchive& field)
    {
        field("Size", Size);
        field("Total", Total);
        field("Open", Open);
        field("Pets", Pets);
    }
};

TEST(Json, WritesEveryKeyInOrderAndReadsItBack)
{
    // The total needs more than 32 bits, and the byte FF is not valid UTF-8, so it is written as
    // the replacement character.
    const Garden garden{-3, 1LL << 40, false, {{"\"Mö\"\n\xFF", Mood::Wild}}};
    const std::string compact =
        R"({"Size":-3,"Total":1099511627776,"Open":false,"Pets":[{"Name":"\"Mö\"\n�","Temper":3}]})";

    EXPECT_EQ(ToJson(garden), compact);
    EXPECT_EQ(ToJson(FromJson<Garden>(ToJson(garden, JsonStyle::Indented))), compact);
    EXPECT_EQ(ToJson(Pet{}, JsonStyle::Indented), "{\n  \"Name\": \"nobody\",\n  \"Temper\": 0\n}");
}

TEST(Json, KeepsDefaultsForMissingAndNullKeysAndIgnoresUnknownOnes)
{
    // The null pet is skipped and the default one is gone, which leaves a single pet with its
    // default name.
    const auto garden = FromJson<Garden>(R"({"Size": null, "Moon": [1], "Pets": [null, {"Temper": 3}]})");
    EXPECT_EQ(ToJson(garden), R"({"Size":7,"Total":0,"Open":true,"Pets":[{"Name":"nobody","Temper":3}]})");
}

TEST(Json, SaysWhereBadTextIsWrongWithoutQuotingIt)
{
    // The second line of the first text has 15 characters, hence column 15. 2147483648 is one more
    // than an int holds. The deep nesting sits under an unknown key, so the depth limit must hold
    // for ignored values too.
    const struct {
        std::string text, message;
    } cases[] = {
        {"{\n\"Name\": \"secret", "not valid JSON at line 2, column 15"},
        {"[]", "expected an object at the top level"},
        {R"({"Size": "7"})", "expected a whole number in range at Size"},
        {R"({"Size": 2147483648})", "expected a whole number in range at Size"},
        {R"({"Size": 1.5})", "expected a whole number in range at Size"},
        {R"({"Size": 1e999})", "a number is out of range"},
        {R"({"Pets": [{}, {"Name": 4}]})", "expected a text at Pets[1].Name"},
        {R"({"Moon": )" + std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { FromJson<Garden>(bad.text); }, testing::ThrowsMessage<JsonError>(bad.message));
}

} // namespace
} // namespace Vesperloom
