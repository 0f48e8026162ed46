// The half of TestEngine that finds widgets by name and works them as a player does.

#include "Support/TestEngine.h"

#include "Engine/Input/InputState.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiText.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

// Visits parents before their children, and siblings in order, but not `parent` itself. An object
// that is inactive or being destroyed hides everything below it.
void VisitShown(const GameObject& parent, const std::function<void(GameObject&)>& visit)
{
    for (const auto& child : parent.Children()) {
        if (child->IsActive() && !child->IsBeingDestroyed()) {
            visit(*child);
            VisitShown(*child, visit);
        }
    }
}

/// How many levels the path leaves out, slots not counted; none when it does not lead to the object.
std::optional<int> LevelsSkipped(const GameObject& object, std::string_view path)
{
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    // The path is captured by reference and gets shorter as names are matched.
    const auto lastName = [&path] { return path.substr(path.rfind('/') + 1); };
    if (object.Name() != lastName())
        return std::nullopt;

    int skipped = 0;
    // Climbs from the object and matches the path from its end. For "Shop/Buy" and an object at
    // Root/Shop/Panel/LayoutSlot/Buy, Buy matches, the slot is free, Panel costs 1, and Shop ends
    // the search with 1. Levels above the first name of the path are not counted.
    for (const GameObject* level = &object; level; level = level->Parent()) {
        if (level->Name() != lastName())
            skipped += !level->Name().ends_with("LayoutSlot");
        else if (path == lastName())
            return skipped;
        else
            path = path.substr(0, path.rfind('/'));
    }
    return std::nullopt;
}

// An object counts as within itself.
bool IsWithin(const GameObject& inner, const GameObject& outer)
{
    return &inner == &outer || (inner.Parent() && IsWithin(*inner.Parent(), outer));
}

} // namespace

std::string PathOf(const GameObject& object)
{
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

GameObject* TestEngine::Find(std::string_view path)
{
    GameObject* best = nullptr;
    int fewest = std::numeric_limits<int>::max();
    VisitShown(Engine::Scenes().Root(), [&](GameObject& object) {
        // With <= a later match wins a tie, and later siblings are the ones in front.
        if (const auto skipped = LevelsSkipped(object, path); skipped && *skipped <= fewest) {
            best = &object;
            fewest = *skipped;
        }
    });
    return best;
}

GameObject& TestEngine::Shown(std::string_view path)
{
    if (GameObject* object = Find(path))
        return *object;
    throw std::runtime_error(fmt::format("Nothing is shown at \"{}\".", path));
}

std::string TestEngine::Text(std::string_view path)
{
    const GameObject& object = Shown(path);
    const UiText* text = object.GetComponent<UiText>();
    // Once a text is found it is kept, so the object's own comes first and then the earliest in
    // visiting order.
    VisitShown(object, [&](GameObject& below) { text = text ? text : below.GetComponent<UiText>(); });
    if (!text)
        throw std::runtime_error(PathOf(object) + " shows no text.");
    return text->Text();
}

void TestEngine::Tap(std::string_view path)
{
    TapAt(Reach(path));
}

void TestEngine::Drag(std::string_view path, Vec2 pixels, int frames)
{
    const Vec2 start = Reach(path);
    Press(start);
    // The last move lands on the end point, so the release adds no jump: 100 pixels over 10 frames
    // make moves of 10 each.
    for (int frame = 1; frame <= frames; ++frame)
        MoveTo(start + pixels * static_cast<float>(frame) / static_cast<float>(frames));
    Release(start + pixels);
}

void TestEngine::Type(std::string_view path, std::string text)
{
    Tap(path);
    if (!Device.TextInputActive)
        throw std::runtime_error(fmt::format("A tap on \"{}\" did not start the text input.", path));
    // Both strokes are reported before one frame runs. The selection has to come first, so that
    // the text replaces what the field held.
    Engine::Input().Type({KeyStroke::Kind::SelectAll});
    Engine::Input().Type({.Text = std::move(text)});
    Step();
}

Vec2 TestEngine::Reach(std::string_view path)
{
    // The test may have changed the scene since the last frame, and the boxes read below depend on
    // the layout.
    Engine::Ui().UpdateLayout();
    ScrollIntoView(path);

    // Read only after scrolling, which may have moved the target.
    const auto& target = Get<RectTransform>(path);
    const Vec2 point = target.ScreenBox().Centre();
    if (!Box{{0, 0}, Engine::Screen().Size()}.Contains(point))
        throw std::runtime_error(PathOf(target.Object()) + " is off the screen.");

    const RectTransform* hit = Engine::Ui().HitTest(point);
    if (!hit)
        throw std::runtime_error(PathOf(target.Object()) + " does not take the pointer.");
    // A hit below the target is fine, such as a label on a button, and so is one above it, such as
    // the button around a label. Any other object is in the way.
    if (!IsWithin(hit->Object(), target.Object()) && !IsWithin(target.Object(), hit->Object()))
        throw std::runtime_error(PathOf(target.Object()) + " is covered by " + PathOf(hit->Object()) + ".");
    return point;
}

void TestEngine::ScrollIntoView(std::string_view path)
{
    const auto& target = Get<RectTransform>(path);
    const auto* view = target.Object().GetComponentInParent<ScrollView>();
    if (!view)
        return;
    const Vec2 point = view->Rect().ScreenToLocal(target.ScreenBox().Centre());
    const Box window = view->Rect().LocalBox();
    // Only the middle nine tenths of the height count as in view. In a window 1000 units high, a
    // target centred more than 450 from the middle is scrolled.
    if (Box::Around(window.Centre(), window.Size() * Vec2{1, 0.9f}).Contains(point))
        return;
    // Turns the wheel by the target's distance from the middle, measured in wheel steps: 240 units
    // at a step of 60 make 4. The move then puts the pointer over the view and runs the frame that
    // handles both.
    Engine::Input().TurnWheel((point.Y - window.Centre().Y) / view->WheelStep);
    MoveTo(view->Rect().ScreenBox().Centre());
}

} // namespace Vesperloom
