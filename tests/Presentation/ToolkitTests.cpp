/*
 * Tests the widgets that the screens are built from: how a button gets its role, sprite and
 * colours, how popups and motions run over time, how portraits and the safe area adapt, and how
 * layout templates change a finished canvas. Widgets are built on a fresh canvas, then the engine
 * is stepped and the resulting fields are read. Tests that need themes, the catalogue or replaced
 * resources start a whole game, while the others make do with an engine.
 */
#include "Core/PieceCatalogSO.h"
#include "Engine/Render/Material.h"
#include "Engine/Text/Font.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Presentation/Toolkit/AndroidSafeAreaFitter.h"
#include "Presentation/Toolkit/CreaturePortrait.h"
#include "Presentation/Toolkit/EditableUiTemplateBinding.h"
#include "Presentation/Toolkit/Popup.h"
#include "Presentation/Toolkit/PremiumUiFactory.h"
#include "Presentation/Toolkit/PremiumUiMotion.h"
#include "Presentation/Toolkit/RuntimeDrivenRectTransform.h"
#include "Support/TestCanvas.h"
#include "Support/TestGame.h"

#include <gmock/gmock.h>

namespace Vesperloom {

namespace {

// Its shape of 450 / 200 = 2.25 is just wide enough for the wide green button, which the tests of
// repainting and of missing sprites count on.
constexpr Pin ButtonPlace{Middle, {450, 200}};

TEST(Toolkit, ChoosesAButtonsRoleFromItsWordsAndAccent)
{
    using enum PremiumButtonRole;
    // The cases show which hint wins. A role given outright beats the words, as with LEAVE kept
    // Neutral. A word of danger beats one of the wallet, so Wallet with DISCONNECT is Danger.
    // Without a telling word the accent and the primary flag decide: purple is Special alone but
    // Primary together with the flag.
    const struct {
        const char *name, *label;
        ButtonOptions options;
        PremiumButtonRole role;
    } cases[] = {
        {"Leave", "LEAVE", {.Role = Neutral}, Neutral},
        {"ConnectWallet", "GO", {}, Wallet},
        {"Wallet", "DISCONNECT", {}, Danger},
        {"ClaimDouble", "CLAIM", {}, Special},
        {"Button", "CLAIM", {.Primary = true}, Reward},
        {"Button", "GO", {.Accent = GameUiSkin::Gold, .Primary = true}, Reward},
        {"Button", "GO", {.Accent = UiFactory::Purple, .Primary = true}, Primary},
        {"Button", "GO", {.Accent = UiFactory::Purple}, Special},
        {"Button", "GO", {}, Secondary},
    };
    for (const auto& [name, label, options, role] : cases)
        EXPECT_EQ(PremiumUiFactory::ResolveButtonRole(name, label, options), role) << name << " " << label;
}

TEST(Toolkit, DressesAWidgetInTheSpriteNearestInShapeToItsPlace)
{
    TestEngine engine;
    using namespace GameUiSkin;
    // The cases sit on both sides of each limit of width over height. A panel changes at 4.3 and
    // 1.8, a button at 2.25: 225 by 100 gets the wide green button, 224 by 100 the plain one.
    const struct {
        Anchors place;
        SpriteRef panel, button;
    } cases[] = {
        {Pin{Middle, {520, 100}}, UltraWidePanel(), UltraWideGreenButton()},
        {Pin{Middle, {430, 100}}, UltraWidePanel(), WideGreenButton()},
        {Pin{Middle, {429, 100}}, MediumPanel(), WideGreenButton()},
        {Pin{Middle, {225, 100}}, MediumPanel(), WideGreenButton()},
        {Pin{Middle, {224, 100}}, MediumPanel(), GreenButton()},
        {Pin{Middle, {180, 100}}, MediumPanel(), GreenButton()},
        {Pin{Middle, {179, 100}}, Panel(), GreenButton()},
        // Anchors that span a height are measured on the whole canvas, offsets or not.
        {{{0, 0}, {1, 0.1f}, {0, 0}, {-900, 0}}, UltraWidePanel(), UltraWideGreenButton()},
    };
    for (const auto& [place, panel, button] : cases) {
        RectTransform& canvas = NewCanvas();
        EXPECT_EQ(PremiumUiFactory::Panel("Panel", canvas, place).Picture, panel) << place.OffsetMax.X;
        const auto& surface = PremiumUiFactory::Button("Go", canvas, "GO", place, nullptr);
        EXPECT_EQ(surface.Object().GetComponent<UiImage>()->Picture, button) << place.OffsetMax.X;
    }
}

TEST(Toolkit, OutlinesOnlyNearlyWhiteLabelsAndSpacesCaptions)
{
    TestEngine engine;
    RectTransform& canvas = NewCanvas();
    // The outline is returned by value, so each call can build a label of its own and hand back
    // only what is compared.
    const auto outline = [&](Color tint) {
        return PremiumUiFactory::Label("Label", canvas, "HI", Stretch, {.Tint = tint}).Outline;
    };
    EXPECT_EQ(outline({0.95f, 0.95f, 0.95f}), (TextOutline{GameUiSkin::WarmBrown, 0.30f}));
    // One channel at 0.9 is enough to lose the outline, though the other two are as bright as
    // before.
    EXPECT_EQ(outline({0.9f, 0.95f, 0.95f}), TextOutline{});

    const auto& caption = UiFactory::Text("Caption", canvas, "HI", Stretch, {.Style = UiTextStyle::Caption});
    EXPECT_EQ(caption.Format.CharacterSpacing, 0.8f);
    EXPECT_EQ(caption.Outline, TextOutline{});

    EXPECT_TRUE(GameUiSkin::Icon(PremiumIconKind::Play));
    // The casts make numbers on either side of the valid icons, for which a null sprite must come
    // back.
    for (const int outside : {-1, 13})
        EXPECT_EQ(GameUiSkin::Icon(static_cast<PremiumIconKind>(outside)), nullptr) << outside;
}

TEST(Toolkit, RepaintsAButtonWhenTheWorldOrItsStateChanges)
{
    TestGame game;
    auto& button = PremiumUiFactory::Button("Play", NewCanvas(), "PLAY", ButtonPlace, nullptr, {.Primary = true});
    const auto& surface = game.Get<UiImage>("Play");
    EXPECT_EQ(surface.Picture, GameUiSkin::WideGreenButton());
    EXPECT_EQ(surface.Effect->GetColor("_FaceColorA"), game.App().ResolveTheme("default").ButtonPrimary);

    // Nobody is told of the new theme. The button has to notice it by itself within the next
    // frame.
    game.App().Save().EquippedThemeId = "moonlight";
    game.Step();
    // A point left of the middle, to hit the face of the button and not its label. Blue must lead
    // green by more than 60, which shows that the shader's colour really reaches the screen.
    const Pixel face = game.Screenshot().At(190, 480);
    EXPECT_GT(face.B, face.G + 60) << "violet, not the sprite's green";

    button.Interactable = false;
    game.Step();
    EXPECT_EQ(surface.Effect->GetFloat("_DisabledStrength"), 1);
    // Takes effect without a step. The button still can't be pressed, but being selected outweighs
    // being disabled, so the disabled look goes.
    PremiumUiFactory::SetSelected(button, true);
    EXPECT_EQ(surface.Effect->GetFloat("_DisabledStrength"), 0);
    EXPECT_EQ(surface.Effect->GetFloat("_SelectedStrength"), 1);

    // A number that is no role must be painted as a secondary button, in the colours of the world
    // equipped above.
    PremiumUiFactory::Button("Odd", NewCanvas(), "ODD", ButtonPlace, nullptr,
                             {.Role = static_cast<PremiumButtonRole>(42)});
    EXPECT_EQ(game.Get<UiImage>("Odd").Effect->GetColor("_FaceColorA"), game.App().CurrentTheme().ButtonSecondary);
}

TEST(Toolkit, FallsBackWhenSpritesShaderAndFontAreMissing)
{
    {
        // The process keeps its first font, which must not be this test's fallback.
        TestEngine shipped;
        UiFactory::Font();
    }
    // An empty optional takes the file away, while a text replaces its content, so the font is
    // there but can't be read.
    TestGame game({.resources = {{"Vesperloom/UI/GameSkin/Chrome/button_wide_green.png", std::nullopt},
                                 {"Vesperloom/UI/GameSkin/Chrome/panel_medium_cream.png", std::nullopt},
                                 {"Vesperloom/UI/Shaders/SemanticButtonPalette.glsl", std::nullopt},
                                 {"Vesperloom/Fonts/LilitaOne-Regular.ttf", "not a font"}}});
    // Loads anew, because the font that the process keeps was settled above and would hide the
    // fallback.
    EXPECT_THAT(UiFactory::LoadFont()->File().string(), testing::HasSubstr("Roboto"));
    // This shape would normally get the medium panel. With that sprite gone, the wide one stands
    // in.
    EXPECT_EQ(PremiumUiFactory::Panel("Panel", NewCanvas(), ButtonPlace).Picture, GameUiSkin::WidePanel());
    PremiumUiFactory::Button("Play", NewCanvas(), "PLAY", ButtonPlace, nullptr);
    EXPECT_EQ(game.Get<UiImage>("Play").Picture, GameUiSkin::GreenButton());
    // Without the shader there is no effect at all, and the button shows the sprite's own colours.
    EXPECT_EQ(game.Get<UiImage>("Play").Effect, nullptr);
}

TEST(Toolkit, SinksAPressedButtonAndAnimatesAPopupWhileTheGameIsPaused)
{
    TestGame game;
    // Game time stands still from here on, so every movement below has to run on real time.
    Engine::Time().SetScale(0);
    auto& popup =
        Popup::Build("Popup", NewCanvas(), {.PanelName = "Panel", .Panel = Stretched({200, 400}, {-200, -400})});
    auto& button = PremiumUiFactory::Button("Stay", popup.Panel(), "STAY", ButtonPlace, [&] { popup.Hide(); });
    RectTransform& panel = popup.Panel();

    popup.Show(40, 0.3f);
    const auto& group = game.Get<CanvasGroup>("Panel");
    EXPECT_EQ(group.Alpha, 0);
    EXPECT_EQ(panel.AnchoredPosition.Y, -40);
    // Half of the 0.3 seconds. The fade slows towards its end: 1 - 0.5 * 0.5 * 0.5 = 0.875.
    game.Run(0.15);
    EXPECT_NEAR(group.Alpha, 0.875, 0.01);
    // Hiding in the middle of the entrance must put the panel back at its resting place and size,
    // or the next Show would begin from a place half way.
    popup.Hide();
    EXPECT_EQ(panel.AnchoredPosition.Y, 0);
    EXPECT_EQ(panel.Object().LocalScale(), Square(1));

    popup.Show();
    // The middle of the screen, where the button lies. Half a second is ample for it to sink to
    // its pressed size.
    game.Press({270, 480});
    game.Run(0.5);
    EXPECT_EQ(group.Alpha, 1);
    EXPECT_NEAR(button.Object().LocalScale().X, 0.955, 0.001);
    // Letting go on the button counts as a click, which hides the popup around it. The button must
    // not stay shrunk for the next time it is shown.
    game.Release({270, 480});
    EXPECT_FALSE(game.IsShown("Stay"));
    EXPECT_EQ(button.Object().LocalScale(), Square(1));

    // A duration of zero skips the entrance, so the punch alone changes the size. It peaks half
    // way, 0.1 seconds into its 0.2, and is over by the second check.
    popup.Show(40, 0);
    PremiumUiMotion::Of(panel).Punch(1.2f, 0.2f);
    game.Run(0.1);
    EXPECT_NEAR(panel.Object().LocalScale().X, 1.2, 0.001);
    game.Run(0.2);
    EXPECT_EQ(panel.Object().LocalScale(), Square(1));
}

TEST(Toolkit, HoldsADelayedEntranceBackAndRestartsItOverAPunch)
{
    TestEngine engine;
    RectTransform& element = UiFactory::Rect("Element", NewCanvas(), Pin{Middle, Square(100), {0, 50}});
    auto& motion = PremiumUiMotion::Of(element);

    // Left at its peak on purpose: the entrance must replace the punch and start from its own
    // 0.96, not from a size enlarged to 1.2.
    motion.Punch(1.2f, 0.2f);
    engine.Run(0.1);
    motion.PlayEntrance(36, 0.32f, 0.13f);
    const auto& group = *element.Object().GetComponent<CanvasGroup>();
    // While the delay lasts, the element waits transparent and 36 below its place, at 50 - 36 =
    // 14. The first round checks this before any step, so it must hold from the call itself and
    // not flash up for a frame.
    for (int frame = 0; frame < 7; ++frame) {
        EXPECT_EQ(group.Alpha, 0) << frame;
        EXPECT_EQ(element.AnchoredPosition, (Vec2{0, 14})) << frame;
        EXPECT_EQ(element.Object().LocalScale(), Square(0.96f)) << frame;
        engine.Step();
    }
    engine.Run(0.2);
    EXPECT_GT(group.Alpha, 0.5f);
    // The two runs add up to 0.5 seconds, more than the 0.13 of delay and 0.32 of movement
    // together.
    engine.Run(0.3);
    EXPECT_EQ(group.Alpha, 1);
    EXPECT_EQ(element.AnchoredPosition, (Vec2{0, 50}));
    EXPECT_EQ(element.Object().LocalScale(), Square(1));
}

TEST(Toolkit, DressesAPortraitAnewWithOneFace)
{
    TestGame game;
    auto& portrait = CreaturePortrait::Build("Creature", NewCanvas(), Pin{Middle, Square(98)});
    // Has no picture in the catalogue, so the body is tinted in its own colour. The lion below has
    // a sprite, which is shown untinted in white.
    const PieceDefinition unknown{.Id = "unknown", .BodyColor = {1, 0, 0}};
    portrait.Show(unknown);
    EXPECT_EQ(portrait.Body().Tint, unknown.BodyColor);
    EXPECT_EQ(game.Find("Face")->Children().size(), 7u);
    EXPECT_NEAR(game.Get<RectTransform>("Face/EyeR").AnchoredPosition.X, 11.38, 0.01);

    const PieceDefinition& lion = *game.App().PieceCatalog().GetByLevel(11);
    portrait.Show(lion, {.SetId = "core"});
    game.Step();
    EXPECT_EQ(portrait.Body().Picture, game.App().ResolveCreatureBody(lion, "core"));
    EXPECT_EQ(portrait.Body().Tint, White);
    // A single child after the second Show means that the first face was replaced and not covered
    // by another.
    EXPECT_EQ(portrait.Object().Children().size(), 1u);
    EXPECT_EQ(game.Find("Face")->Children().size(), 12u);
}

TEST(Toolkit, FollowsTheSafeArea)
{
    TestGame game({.screen = {1080, 2400, {{0, 80}, {1080, 2280}}}});
    auto& area = UiFactory::Rect("Safe", NewCanvas());
    area.Object().AddComponent<AndroidSafeAreaFitter>();
    EXPECT_NEAR(area.ScreenBox().Min.Y, 80, 0.01);
    EXPECT_NEAR(area.ScreenBox().Max.Y, 2280, 0.01);
    // Back to the default screen, whose whole 540 by 960 is safe. The fitter must follow a change
    // made after it was added.
    game.GetEngine().SetScreen({});
    game.Step();
    EXPECT_EQ(area.ScreenBox(), (Box{{0, 0}, {540, 960}}));
}

TEST(LayoutTemplate, ChangesOnlyWhatItStatesMatchingSiblingsInOrder)
{
    // Entries of the same name go to the siblings of that name in order, so the first three each
    // meet one row and the fourth finds none left. Anchors are given as left, bottom, right, top.
    TestGame game({.resources = {{"Vesperloom/UI/Editable/Test.json", R"({"Children": [
        {"Name": "List/Row", "Anchors": [0, 0, 0.5, 1]},
        {"Name": "List/Row", "Position": [7, 9], "FontSize": 50, "Alignment": "Left"},
        {"Name": "List/Row", "Position": [7, 9], "Bold": true},
        {"Name": "List/Row", "Scale": 2},
        {"Name": "Late", "Size": [10, 20]}]})"}}});
    auto& root = NewCanvas();
    auto& list = UiFactory::Rect("List", root);
    auto& first = UiFactory::Text("Row", list, "1", Stretch, {.Size = 30});
    auto& second = UiFactory::Text("Row", list, "2", Stretch, {.Size = 30});
    auto& driven = UiFactory::Text("Row", list, "3", Stretch, {.Size = 30});
    // Marks a place that running code decides. The template must leave its position alone but may
    // still make its text bold.
    driven.Object().AddComponent<RuntimeDrivenRectTransform>();
    // Still moving when the template is applied, so the entrance has to take the new position as
    // its goal and not return to the old one.
    PremiumUiMotion::Of(second).PlayEntrance();

    EditableUiTemplateBinding::Apply(root, "Test");
    // Created only after Apply, whose entry for it therefore has to wait until the element turns
    // up.
    auto& late = UiFactory::Rect("Late", root);
    game.Run(0.5);

    EXPECT_EQ(first.Rect().AnchorMax, (Vec2{0.5f, 1}));
    EXPECT_EQ(first.Format.Size, 30);
    EXPECT_EQ(second.Rect().AnchorMax, Square(1));
    EXPECT_NEAR(second.Rect().AnchoredPosition.Y, 9, 0.001) << "the entrance ends where the template says";
    EXPECT_EQ(second.Format, (TextFormat{.Size = 50, .Alignment = TextAlignment::Left}));
    EXPECT_EQ(driven.Rect().AnchoredPosition, Vec2{});
    EXPECT_TRUE(driven.Format.Bold);
    EXPECT_EQ(late.SizeDelta, (Vec2{10, 20}));

    // The second Apply would set the size of the late element again, but the blank key that
    // follows cancels it. The size cleared below must then stay cleared.
    EditableUiTemplateBinding::Apply(root, "Test");
    EditableUiTemplateBinding::Apply(root, "");
    late.SizeDelta = {};
    game.Step(2);
    EXPECT_EQ(late.SizeDelta, Vec2{}) << "a blank key calls off what was pending";
}

TEST(LayoutTemplate, IsLoggedAndIgnoredWhenMalformed)
{
    // Four numbers cut to two, an unknown word and broken JSON. A valid scale stands in front of
    // each, so a size still at 1 shows that nothing is applied up to the fault: the file is taken
    // whole or not at all.
    for (const std::string fault : {R"("Anchors": [0, 1])", R"("Alignment": "Up")", "oops"}) {
        TestGame game({.resources = {{"Vesperloom/UI/Editable/Test.json", R"({"Scale": 2, )" + fault + "}"}}});
        auto& root = UiFactory::Rect("Root", NewCanvas());
        EditableUiTemplateBinding::Apply(root, "Test");
        EXPECT_EQ(root.Object().LocalScale(), Square(1)) << fault;
        EXPECT_THAT(game.Logged.Warnings, testing::Contains(testing::HasSubstr("Editable/Test.json"))) << fault;
    }
}

} // namespace

} // namespace Vesperloom
