/*
 * Checks how text is broken into lines, shrunk, aligned and turned into glyph pictures. Most tests
 * go through Arrange, which decodes UTF-8, lays the text out in a box and gives the resulting
 * lines back as strings. Size and bounds are then read from the one layout object the fixture
 * keeps, so they describe the latest call. The later tests use the font itself or draw to the
 * screen.
 */
#include "Base/Strings.h"
#include "Engine/Text/TextLayout.h"
#include "Support/TestCanvas.h"
#include "Support/TestEngine.h"

#include <gmock/gmock.h>

namespace Vesperloom {

namespace {

using testing::ElementsAre;

struct Text : testing::Test {
    TestEngine engine;
    TextLayout layout;

    std::vector<std::string> Arrange(std::string_view text, const TextFormat& format, Vec2 size)
    {
        const std::u32string characters = DecodeUtf8(text);
        layout.Arrange(UiFactory::Font(), characters, format, {{0, 0}, size});
        std::vector<std::string> lines;
        // A line is a range of decoded characters, not of bytes, and is cut out before being
        // encoded again. The "~" stands for an ellipsis.
        for (const auto& line : layout.Lines())
            lines.push_back(EncodeUtf8(characters.substr(line.Begin, line.End - line.Begin)) +
                            (line.HasEllipsis ? "~" : ""));
        return lines;
    }

    // Measures with the default format, which does not wrap, so the empty box does not matter. It
    // replaces the layout's contents, so call it before the layout that is to be examined.
    float WidthOf(std::string_view text)
    {
        Arrange(text, {}, {});
        return layout.Bounds().Width();
    }
};

TEST_F(Text, BreaksAtLineEndsThenBetweenWordsThenInsideThem)
{
    const Vec2 room{WidthOf("one two") + 1, 500};
    // Without wrapping the text runs past the box, and an empty line is kept as a line of its own.
    EXPECT_THAT(Arrange("one two one\n\ntwo", {}, room), ElementsAre("one two one", "", "two"));
    // Both spaces at the break belong to neither line.
    EXPECT_THAT(Arrange("one two  one\ntwo", {.Wrap = true}, room), ElementsAre("one two", "one", "two"));
    // Even with no width a line takes one character, otherwise the layout could not get ahead.
    EXPECT_THAT(Arrange("abc", {.Wrap = true}, {0, 0}), ElementsAre("a", "b", "c"));
}

TEST_F(Text, ShrinksToFitAndOnlyThenIsCutOff)
{
    const float full = WidthOf("AWAKENING");
    const TextFormat format{.Size = 36, .MinSize = 18, .Ellipsis = true};

    // 36 * 0.76 = 27.36, so 27 is the largest whole size that fits.
    EXPECT_THAT(Arrange("AWAKENING", format, {full * 0.76f, 100}), ElementsAre("AWAKENING"));
    EXPECT_EQ(layout.Size(), 27);

    // The box would need size 14.4, below the minimum of 18, so the text stays at 18 and is cut
    // short.
    EXPECT_THAT(Arrange("AWAKENING", format, {full * 0.4f, 100}), ElementsAre(testing::MatchesRegex("AWA[A-Z]*~")));
    EXPECT_EQ(layout.Size(), 18);
    EXPECT_LE(layout.Bounds().Width(), full * 0.4f);

    EXPECT_THAT(Arrange("A\nB", format, {full, 5}), ElementsAre("A~")) << "a low box still shows a line";
}

TEST_F(Text, AlignsInsideItsMargins)
{
    Arrange("HI", {.Alignment = TextAlignment::Right, .Margins = {.Right = 10, .Bottom = 20}}, {300, 100});
    // The right margin moves the edge from 300 to 290. The bottom margin leaves heights 20 to 100,
    // whose middle is 60.
    EXPECT_NEAR(layout.Bounds().Max.X, 290, 0.01);
    EXPECT_NEAR(layout.Bounds().Centre().Y, 60, 0.01);

    Arrange("HI", {.Alignment = TextAlignment::TopLeft}, {300, 100});
    EXPECT_EQ(layout.Bounds().Min.X, 0);
    EXPECT_NEAR(layout.Bounds().Max.Y, 92, 6);
}

TEST_F(Text, HasInkForOtherScriptsAndForWhatNoFontHas)
{
    Font& font = UiFactory::Font();
    // Shows that the letter has a glyph of its own and is not merely replaced.
    EXPECT_NE(font.GlyphOf(U'Ж').Index, font.GlyphOf(ReplacementCharacter).Index);
    for (const char32_t character : {U'Ж', ReplacementCharacter, U'\U0010FFF0'})
        EXPECT_TRUE(font.PictureOf(font.GlyphOf(character)).Page) << static_cast<int>(character);

    // E2 82 begins a three-byte character that FF breaks off. Each of the three bytes gets a
    // replacement mark, which with the A makes four glyphs.
    auto& broken = UiFactory::Text("Name", NewCanvas(), "A\xE2\x82\xFF", Stretch, {});
    const auto glyphs = broken.Layout().Glyphs();
    ASSERT_EQ(glyphs.size(), 4u) << "a mark for each byte that is not UTF-8";
    EXPECT_EQ(glyphs[1].Glyph, &font.GlyphOf(ReplacementCharacter));
    EXPECT_EQ(glyphs[3].Glyph, &font.GlyphOf(ReplacementCharacter));
}

TEST_F(Text, GivesTheSameGlyphsWhileWarmingUp)
{
    const auto warming = UiFactory::LoadFont();
    // Glyphs are asked for straight after this call, so they must come out the same whether or not
    // they are ready.
    warming->WarmUp();
    Font& cold = UiFactory::Font();
    for (const char32_t character : std::u32string(U"zW!$%"))
        EXPECT_EQ(warming->PictureOf(warming->GlyphOf(character)).Quad, cold.PictureOf(cold.GlyphOf(character)).Quad);
}

TEST_F(Text, IsDrawnWithItsOutlineAroundItAndFollowsAChange)
{
    auto& text = UiFactory::Text("Text", NewCanvas(), "I", Stretch, {.Size = 400, .Outline = {{{1, 0, 0}, 0.3f}}});
    const auto colorsFromTheMiddle = [&] {
        const Bitmap picture = engine.Screenshot();
        std::vector<Pixel> runs;
        for (int column = 270; column < 350; ++column) {
            // A pixel counts only if the one three columns further is equal, which leaves out the
            // blended edges. Merging equal neighbours then gives the plain colours from the letter
            // outwards.
            if (const Pixel pixel = picture.At(column, 480); pixel == picture.At(column + 3, 480))
                runs.push_back(pixel);
        }
        runs.erase(std::unique(runs.begin(), runs.end()), runs.end());
        return runs;
    };
    const Pixel black{0, 0, 0, 255};
    EXPECT_THAT(colorsFromTheMiddle(), ElementsAre(Pixel{255, 255, 255, 255}, Pixel{255, 0, 0, 255}, black));
    text.SetText(" ");
    EXPECT_THAT(colorsFromTheMiddle(), ElementsAre(black));
}

} // namespace

} // namespace Vesperloom
