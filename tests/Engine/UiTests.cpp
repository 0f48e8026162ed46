/*
 * Checks placing, hit testing, clicks, scrolling and text entry on a real canvas. At the screen's
 * 540 x 960 pixels one canvas unit is half a pixel, so sizes given in units appear halved in
 * screen boxes. Presses enter through the test engine by object name or by point, are routed to
 * the frontmost target, and end in button actions that add names to a shared list of clicks.
 * Changes of layout and input show after a step of the engine, which is why tests step before they
 * look.
 */
#include "Engine/Input/InputState.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/LayoutRules.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/UiButton.h"
#include "Engine/Ui/UiHitTest.h"
#include "Support/TestCanvas.h"
#include "Support/TestEngine.h"

#include <gmock/gmock.h>

namespace Vesperloom {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr Vec2 ScreenMiddle{270, 480};

struct Ui : testing::Test {
    TestEngine engine;
    // Comes after the engine because the canvas is created in its scene.
    RectTransform& canvas = NewCanvas();
    std::vector<std::string> clicks;

    UiButton& AddButton(const std::string& name, RectTransform& parent, const Anchors& place = Pin{Middle, Square(200)})
    {
        // The name is copied into the action, which is called long after this function has
        // returned.
        return UiFactory::Image(name, parent, place).Object().AddComponent<UiButton>([this, name] {
            clicks.push_back(name);
        });
    }

    /// Twenty rows of 100 units in a view of 600.
    ScrollView& AddList()
    {
        auto& list = UiFactory::VerticalScroll("List", canvas, Pin{Middle, Square(600)}, {.Padding = {}});
        for (int row = 0; row < 20; ++row)
            AddButton("Row" + std::to_string(row), UiFactory::ListRow("Slot", list, 100), Stretch);
        // Places the rows, so that a test can aim at them at once.
        engine.Step();
        return engine.Get<ScrollView>("List");
    }
};

TEST_F(Ui, PlacesRectanglesByAnchorsOffsetsAndShape)
{
    auto& band = canvas.CreateChild("Band", {{0, 1}, {1, 1}, {40, -240}, {-40, -40}});
    // The canvas is 1080 x 1920 units. The band runs from 40 to 1040 across and from 1680 to 1880
    // up, halved in pixels.
    EXPECT_EQ(band.ScreenBox(), (Box{{20, 840}, {520, 940}}));

    auto& fitted = band.CreateChild("Fitted", Stretch);
    fitted.Object().AddComponent<AspectFitter>(2);
    auto& covering = band.CreateChild("Covering", Stretch);
    covering.Object().AddComponent<AspectFitter>(2, AspectFitter::Mode::EnvelopeParent);
    // The band is 1000 x 200 and the ratio is 2. Fitting inside is bound by the height, 200 * 2 =
    // 400, while covering is bound by the width, 1000 / 2 = 500.
    EXPECT_EQ(fitted.Size(), (Vec2{400, 200}));
    EXPECT_EQ(covering.Size(), (Vec2{1000, 500}));

    // Four times as high is twice the scale.
    engine.GetEngine().SetScreen({540, 3840});
    engine.Step();
    // One unit is now one pixel, so 3840 - 240 = 3600. The band is 540 - 80 = 460 wide, and
    // covering it takes a height of 230.
    EXPECT_EQ(band.ScreenBox(), (Box{{40, 3600}, {500, 3800}}));
    EXPECT_EQ(covering.Size(), (Vec2{460, 230}));
}

TEST_F(Ui, SharesOutTheSpareHeightOfAStackByWeight)
{
    auto& stack = canvas.CreateChild("Stack", Pin{Middle, {200, 520}});
    stack.Object().AddComponent<VerticalLayout>().Spacing = 10;
    auto& fixed = UiFactory::ListRow("Fixed", stack, 100);
    auto& light = UiFactory::ListRow("Light", stack, 0, 1);
    UiFactory::ListRow("Hidden", stack, 100).Object().SetActive(false);
    auto& heavy = UiFactory::ListRow("Heavy", stack, 0, 3);
    engine.Step();
    // The hidden row takes neither height nor spacing. 520 - 100 - 2 * 10 leaves 400 to share, 100
    // for weight 1 and 300 for weight 3, which are 50 and 150 pixels.
    EXPECT_EQ(fixed.ScreenBox(), (Box{{220, 560}, {320, 610}}));
    EXPECT_EQ(light.ScreenBox(), (Box{{220, 505}, {320, 555}}));
    EXPECT_EQ(heavy.ScreenBox(), (Box{{220, 350}, {320, 500}}));
}

TEST_F(Ui, GivesAPressToTheFrontMostTargetAndItsNearestHandler)
{
    // The badge lies over the button without a handler of its own, so the press has to climb to
    // its parent.
    UiFactory::Image("Badge", AddButton("Button", canvas), Stretch);
    engine.Tap("Badge");
    EXPECT_THAT(clicks, ElementsAre("Button"));
    EXPECT_TRUE(IsOverUi(ScreenMiddle));
    EXPECT_FALSE(IsOverUi({10, 10}));

    AddButton("Behind", NewCanvas(50));
    // Tap refuses a target that something else covers and names what is in the way, so a test
    // cannot press what a player could not reach.
    EXPECT_THAT([&] { engine.Tap("Behind"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("covered by Canvas/Button")));

    // Set on the canvas, this lets presses through its children too, and they reach the button
    // behind.
    canvas.Object().AddComponent<CanvasGroup>().BlocksRaycasts = false;
    engine.Tap("Behind");
    EXPECT_THAT(clicks, ElementsAre("Button", "Behind"));
}

TEST_F(Ui, ClicksOnlyWhenAPressBeginsAndEndsOnALiveButton)
{
    auto& button = AddButton("Button", canvas);
    const std::pair<const char*, std::function<void()>> spoilers[] = {
        {"focus lost", [&] { engine.GetEngine().SetFocused(false); }},
        {"disabled", [&] { button.Interactable = false; }},
        {"hidden", [&] { button.Object().SetActive(false); }},
        {"moved away", [&] { button.Rect().AnchoredPosition.X = 300; }},
        {"replaced", [&] { button.Object().Destroy(), AddButton("New", canvas); }},
    };
    // Each round first undoes the last spoiler. "replaced" has to stay last, since it destroys the
    // button that these lines use. It also puts a new button under the finger, which must not be
    // clicked as it saw no press.
    for (const auto& [what, spoil] : spoilers) {
        button.Interactable = true;
        button.Object().SetActive(true);
        button.Rect().AnchoredPosition = {};
        engine.Press(ScreenMiddle);
        spoil();
        engine.Step();
        engine.Release(ScreenMiddle);
        EXPECT_THAT(clicks, IsEmpty()) << what;
    }

    // The action destroys its own button while the click is still being handled.
    engine.Get<UiButton>("New").Action = [&] { canvas.DestroyChildren(); };
    engine.Tap("New");
    engine.Step();
    EXPECT_FALSE(engine.IsShown("New"));
}

TEST_F(Ui, ScrollsByDragWithoutClickingAndSpringsBackFromTheEnds)
{
    const ScrollView& view = AddList();
    engine.Drag("Row2", {0, 5});
    EXPECT_THAT(clicks, ElementsAre("Row2")) << "a slip of the finger is still a tap";
    clicks.clear();

    engine.Drag("Row2", {0, -100});
    // Dragging past the start pulls the content beyond it for a while, then it springs back to
    // exactly 0.
    EXPECT_LT(view.Offset(), -20);
    engine.Run(1.5);
    EXPECT_EQ(view.Offset(), 0);

    engine.Drag("Row4", {0, 100});
    const float letGoAt = view.Offset();
    engine.Step(10);
    EXPECT_GT(view.Offset(), letGoAt + 50) << "it coasts";
    // A touch on a coasting list stops it where it is, and does not click the row beneath.
    engine.TapAt(ScreenMiddle);
    const float caughtAt = view.Offset();
    engine.Step(10);
    EXPECT_EQ(view.Offset(), caughtAt);

    engine.Drag("List", {0, 400}, 4);
    engine.Run(3);
    // Twenty rows of 100 less the view of 600 leave 1400 as the furthest offset.
    EXPECT_EQ(view.Offset(), 1400);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Ui, NeitherDrawsNorHitsRowsOutsideTheViewUntilTheyAreScrolledIn)
{
    AddList();
    // The view covers heights 330 to 630. Row6 lies from 280 to 330, so this point is on a row but
    // outside the view.
    EXPECT_FALSE(IsOverUi({270, 320}));
    const Bitmap picture = engine.Screenshot();
    EXPECT_EQ(picture.At(270, 335).R, 255);
    EXPECT_EQ(picture.At(270, 325).R, 0);

    // Row19 starts far below the view and must be scrolled in before it can be hit. That moves
    // Row0 out, so it has to be brought back in turn.
    engine.Tap("List/Row19");
    engine.Tap("Row0");
    EXPECT_THAT(clicks, ElementsAre("Row19", "Row0"));
}

TEST_F(Ui, EditsALineByWholeCharactersUpToItsLimit)
{
    auto& surface = UiFactory::Image("Field", canvas, Pin{Middle, {600, 100}});
    auto& field = surface.Object().AddComponent<InputField>(
        UiFactory::Text("Name", surface, "", Stretch, {.Alignment = TextAlignment::Left}),
        UiFactory::Text("Placeholder", surface, "NAME", Stretch, {}));
    field.CharacterLimit = 6;
    field.SetText("Guest");
    std::string reported;
    const auto listening = field.Changed.Subscribe([&](const std::string& text) { reported = text; });

    engine.Tap("Field");
    // The line break must be dropped on pasting, since the field holds one line.
    engine.Device.Clipboard = "1\n2345";
    using enum KeyStroke::Kind;
    // The first typing replaces "Guest", as the tap selected it. Backspace takes a whole Cyrillic
    // letter, though it is two bytes. Pasting into "Жу!" has room for three of the five digits,
    // and "x" then finds none. Backspace at the start and Delete at the end change nothing, and
    // Right with true extends the selection.
    const std::pair<std::vector<KeyStroke>, std::string> steps[] = {
        {{{.Text = "Жук!"}}, "Жук!"},
        {{{Left}, {Backspace}}, "Жу!"},
        {{{Paste}}, "Жу123!"},
        {{{.Text = "x"}}, "Жу123!"},
        {{{Home}, {Backspace}, {Right, true}, {Right, true}, {.Text = "ab"}}, "ab123!"},
        {{{Delete}, {End}, {Delete}}, "ab23!"},
        {{{SelectAll}, {Delete}}, ""},
    };
    for (const auto& [strokes, expected] : steps) {
        for (const KeyStroke& stroke : strokes)
            Engine::Input().Type(stroke);
        engine.Step();
        EXPECT_EQ(engine.Text("Field/Name"), expected);
        EXPECT_EQ(reported, expected);
        EXPECT_EQ(engine.IsShown("Placeholder"), expected.empty());
    }

    engine.Type("Field", "oss");
    // The field begins at pixel 120, so this tap puts the caret before the first letter, and "M"
    // is inserted there instead of replacing the text.
    engine.TapAt({121, 480});
    Engine::Input().Type({.Text = "M"});
    engine.Step();
    EXPECT_EQ(field.Text(), "Moss");

    engine.TapAt({10, 10});
    EXPECT_FALSE(engine.Device.TextInputActive);
    engine.Tap("Field");
    // Destroying a field in the middle of editing must end the device's text input too, or it
    // would stay on with nothing to receive it.
    canvas.DestroyChildren();
    EXPECT_FALSE(engine.Device.TextInputActive);
}

} // namespace

} // namespace Vesperloom
