/*
 * Pins the number and text helpers at their edges, where rounding, overflow, grouping and broken
 * UTF-8 matter; the tests share no state.
 */
#include "Base/Maths.h"
#include "Base/Strings.h"

#include <gmock/gmock.h>

namespace Vesperloom {

TEST(Maths, RoundsHalvesToEvenAndStopsAtTheLimits)
{
    constexpr int most = std::numeric_limits<int>::max();
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-3.5, -4}, {2.51, 3}, {1e30, most}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToEven(value), rounded) << value;

    // The true sum is one past the largest int and the true product lies far below the smallest,
    // so both have to stop at a limit.
    EXPECT_EQ(SaturatingAdd(most, 1), most);
    EXPECT_EQ(SaturatingMultiply(most, -2), std::numeric_limits<int>::min());
}

TEST(Strings, GroupThousands)
{
    const std::pair<std::int64_t, std::string> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {-123456, "-123,456"}, {1234567, "1,234,567"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatN0(value), text);
}

TEST(Strings, FollowUnicodeForCaseAndWhiteSpace)
{
    EXPECT_EQ(ToUpper("luné ёж"), "LUNÉ ЁЖ");
    EXPECT_EQ(Trim("\u00A0\t a b\u3000\n"), "a b");
    EXPECT_TRUE(IsBlank("\u2003 "));
    EXPECT_FALSE(IsBlank(" \xFF"));
    // E2 82 opens a three-byte character that z cuts short: each stranded byte becomes a U+FFFD,
    // and z is kept.
    EXPECT_EQ(DecodeUtf8("a\xE2\x82z"), U"a\uFFFD\uFFFDz");
}

TEST(Strings, GuidsAreFreshHexadecimal)
{
    EXPECT_THAT(NewGuid(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

} // namespace Vesperloom
