/*
 * Builds a creature's face from a table of simple sprites and changes its expression by switching
 * parts on and off and reshaping a few. Each row of the table gets one renderer, at the same
 * index, and the posing code relies on that order. A base expression, idle or falling, lies
 * underneath; an impact, a smile or a blink covers it as an interlude until its time is up, and
 * Update then brings the base back. Configure builds the face on its first call and only refits it
 * on later ones.
 */
#include "Gameplay/CreatureFaceAnimator.h"

#include "Engine/Engine.h"
#include "Engine/Scene/CosmeticRandom.h"
#include "Gameplay/RuntimeSpriteLibrary.h"
#include "Gameplay/WorldDrawing.h"

#include <array>

namespace Vesperloom {

namespace {

constexpr Color FaceInk{0.045f, 0.018f, 0.12f, 0.99f};
constexpr Color IrisGlow{0.24f, 0.92f, 1, 0.82f};
constexpr Color CheekPink{1, 0.34f, 0.64f, 0.68f};
constexpr Color NosePink{1, 0.42f, 0.68f, 0.98f};
constexpr Color TonguePink{1, 0.34f, 0.58f, 1};

constexpr float ImpactSeconds = 0.16f;
constexpr float HappySeconds = 0.52f;
constexpr float BlinkSeconds = 0.085f;

/// What the face can look like: one bit for each CreatureExpression, in its order, and one for the blink.
enum Look : unsigned {
    Idle = 1,
    Falling = 2,
    Impact = 4,
    Happy = 8,
    Blinking = 16,
    // The masks for several looks at once; the face itself has just one look at a time.
    EyesOpen = Idle | Falling,
    Always = EyesOpen | Impact | Happy | Blinking,
};

/// Lengths are in creature radii.
struct FacePart {
    // The path of the parent object below the face's root, with a slash between levels.
    const char* Group;
    const char* Name;
    // A function rather than a sprite, so that the table can be constant and the sprite is asked
    // for only when the face is built.
    const SpriteRef& (*Shape)();
    Color Tint;
    int Order;
    Vec2 Position;
    Vec2 Scale;
    float Degrees;
    unsigned ShownIn;
};

constexpr auto Disc = RuntimeSpriteLibrary::Circle;
constexpr auto Bar = RuntimeSpriteLibrary::RoundedRect;
constexpr auto CatMouth = RuntimeSpriteLibrary::KawaiiMouth;

// ApplyExpression also goes back to the cheek and eye scales after an expression that enlarged
// them.
constexpr Vec2 CheekScale{0.24f, 0.105f};
constexpr Vec2 EyeScale{0.17f, 0.245f};
constexpr Vec2 LidScale{0.12f, 0.032f};

// clang-format off
constexpr FacePart Parts[] = {
    {"Cheeks",   "CheekL",        Disc,     CheekPink,  8,  {-0.43f, -0.02f},  CheekScale,       0,   Always},
    {"Cheeks",   "CheekR",        Disc,     CheekPink,  8,  {0.43f, -0.02f},   CheekScale,       0,   Always},
    {"Eyes",     "EyeL",          Disc,     FaceInk,    10, {-0.27f, 0.15f},   EyeScale,         0,   EyesOpen},
    {"Eyes",     "EyeR",          Disc,     FaceInk,    10, {0.27f, 0.15f},    EyeScale,         0,   EyesOpen},
    {"Eyes",     "ClosedLeftA",   Bar,      FaceInk,    10, {},                LidScale,         0,   Impact | Happy | Blinking},
    {"Eyes",     "ClosedLeftB",   Bar,      FaceInk,    10, {},                LidScale,         0,   Impact | Happy},
    {"Eyes",     "ClosedRightA",  Bar,      FaceInk,    10, {},                LidScale,         0,   Impact | Happy | Blinking},
    {"Eyes",     "ClosedRightB",  Bar,      FaceInk,    10, {},                LidScale,         0,   Impact | Happy},
    {"Eyes",     "IrisGlowL",     Disc,     IrisGlow,   11, {-0.27f, 0.09f},   {0.085f, 0.075f}, 0,   EyesOpen},
    {"Eyes",     "IrisGlowR",     Disc,     IrisGlow,   11, {0.27f, 0.09f},    {0.085f, 0.075f}, 0,   EyesOpen},
    {"Eyes",     "HighlightL",    Disc,     White,      12, {-0.305f, 0.215f}, {0.052f, 0.066f}, 0,   EyesOpen},
    {"Eyes",     "HighlightR",    Disc,     White,      12, {0.235f, 0.215f},  {0.052f, 0.066f}, 0,   EyesOpen},
    {"Eyes",     "SparkL",        Disc,     White,      12, {-0.235f, 0.16f},  {0.022f, 0.027f}, 0,   EyesOpen},
    {"Eyes",     "SparkR",        Disc,     White,      12, {0.305f, 0.16f},   {0.022f, 0.027f}, 0,   EyesOpen},
    {"Eyebrows", "BrowL",         Bar,      FaceInk,    10, {-0.27f, 0.39f},   {0.17f, 0.026f},  11,  Falling},
    {"Eyebrows", "BrowR",         Bar,      FaceInk,    10, {0.27f, 0.39f},    {0.17f, 0.026f},  -11, Falling},
    {"Mouth",    "IdleMouth",     CatMouth, FaceInk,    10, {0, -0.17f},       {0.32f, 0.24f},   0,   Idle | Impact | Blinking},
    {"Mouth",    "SurpriseMouth", Disc,     FaceInk,    10, {0, -0.18f},       {0.14f, 0.18f},   0,   Falling},
    {"Mouth",    "HappyMouth",    Disc,     FaceInk,    10, {0, -0.18f},       {0.23f, 0.16f},   0,   Happy},
    {"Mouth",    "Tongue",        Disc,     TonguePink, 11, {0, -0.225f},      {0.11f, 0.055f},  0,   Happy},
    {"NoseAndWhiskers", "Nose",   Disc,     NosePink,   13, {0, -0.045f},      {0.085f, 0.058f}, 45,  Always},
    {"NoseAndWhiskers/Whiskers", "WhiskerL1", Bar, FaceInk, 9, {-0.39f, -0.08f}, {0.14f, 0.013f}, 6,  Always},
    {"NoseAndWhiskers/Whiskers", "WhiskerL2", Bar, FaceInk, 9, {-0.38f, -0.14f}, {0.13f, 0.013f}, -8, Always},
    {"NoseAndWhiskers/Whiskers", "WhiskerR1", Bar, FaceInk, 9, {0.39f, -0.08f},  {0.14f, 0.013f}, -6, Always},
    {"NoseAndWhiskers/Whiskers", "WhiskerR2", Bar, FaceInk, 9, {0.38f, -0.14f},  {0.13f, 0.013f}, 8,  Always},
};
// clang-format on

/// The rows of Parts that expressions reshape.
enum PartIndex { CheekL, CheekR, EyeL, EyeR, FirstLid };

// One bar of a closed eye. A set holds left A, left B, right A and right B, in the order of their
// rows in Parts from FirstLid on.
struct LidPose {
    Vec2 Position;
    float Degrees = 0;
    /// Half the bar's length.
    float Reach = LidScale.X;
};
using Lids = std::array<LidPose, 4>;

// The two bars of an eye meet on the side of the nose, as in "> <". On the left, the inner ends
// lie 0.12 x cos 34° = 0.1 from the middle, at x = -0.21, with heights of 0.133 and 0.157, so the
// bars just cross and leave no gap.
constexpr Lids SquintingLids{
    {{{-0.31f, 0.2f}, -34}, {{-0.31f, 0.09f}, 34}, {{0.31f, 0.2f}, 34}, {{0.31f, 0.09f}, -34}}};
// A caret over each eye: shorter bars, whose upper ends meet over the eye's centre, 0.08 x cos 28° to the side of each
// bar's middle. Bars of full length would cross there, and the eyes would read as "x x".
constexpr float SmileReach = 0.08f;
constexpr Lids SmilingLids{{{{-0.341f, 0.14f}, 28, SmileReach},
                            {{-0.199f, 0.14f}, -28, SmileReach},
                            {{0.199f, 0.14f}, 28, SmileReach},
                            {{0.341f, 0.14f}, -28, SmileReach}}};
// One flat bar for each eye. The B bars can stay at the default pose because their rows in Parts
// are not shown in a blink.
constexpr Lids BlinkingLids{{{{-0.27f, 0.14f}}, {}, {{0.27f, 0.14f}}, {}}};

// Only places the bars; whether they are seen is up to ShowOnly. The parts must have been built,
// as the index is not checked.
void PoseLids(const std::vector<SpriteRenderer*>& parts, const Lids& lids)
{
    for (std::size_t index = 0; index < lids.size(); ++index) {
        GameObject& lid = parts[FirstLid + index]->Object();
        lid.SetLocalPosition(lids[index].Position);
        lid.SetLocalRotation(lids[index].Degrees);
        lid.SetLocalScale({lids[index].Reach, LidScale.Y});
    }
}

} // namespace

void CreatureFaceAnimator::Configure(const PieceDefinition& definition, GameObject& visualParent)
{
    if (!faceRoot)
        Build(visualParent);
    faceRoot->SetLocalPosition(definition.FaceOffset * definition.Radius);
    // The table's lengths are in radii, so the root's scale turns them into real ones. With a
    // radius of 0.5 and a FaceScale of 1.2 it is 0.6, and an eye at 0.27 sits 0.162 to the side of
    // the face's middle.
    faceRoot->SetLocalScale(Square(definition.Radius * definition.FaceScale));
    // These switch whole groups by their objects, while ShowOnly switches single renderers, so a
    // change of expression does not bring back a hidden nose.
    faceRoot->Find("NoseAndWhiskers")->SetActive(definition.FaceProfile == CreatureFaceProfile::Cat);
    faceRoot->Find("NoseAndWhiskers/Whiskers")->SetActive(definition.ShowWhiskers);

    // Has to go first: SetFalling leaves the parts alone while an interlude is on, and the face
    // would keep its former look.
    interlude.reset();
    SetFalling(false);
    // The delay is random, so creatures configured together do not blink in step.
    nextBlinkTime = Engine::Time().Now() + Engine::Random().Range(1.6f, 3.8f);
}

void CreatureFaceAnimator::SetFalling(bool falling)
{
    // During an interlude only the base is noted, and Update shows it when the interlude ends.
    baseExpression = falling ? CreatureExpression::Falling : CreatureExpression::Idle;
    if (!interlude)
        ApplyExpression(baseExpression);
}

void CreatureFaceAnimator::PlayTemporary(CreatureExpression value, float duration)
{
    // Update is what ends an interlude, so none is begun while the component is off.
    if (!IsActiveAndEnabled())
        return;
    // A jostled creature is told to squint again and again.
    const bool showing = interlude && !interlude->IsBlink && expression == value;
    // The end is moved even when the parts can stay as they are: an impact at 1.00 s lasts until
    // 1.16 s, and another at 1.10 s extends it to 1.26 s. A blink does not count as showing the
    // expression, because it changes the parts without changing that field.
    interlude = {Engine::Time().Now() + duration, false};
    if (!showing)
        ApplyExpression(value);
}

void CreatureFaceAnimator::PlayImpact()
{
    PlayTemporary(CreatureExpression::Impact, ImpactSeconds);
}

void CreatureFaceAnimator::PlayHappy()
{
    // After the smile the face returns to idle, even if the creature was falling before.
    baseExpression = CreatureExpression::Idle;
    PlayTemporary(CreatureExpression::Happy, HappySeconds);
}

void CreatureFaceAnimator::Update()
{
    const double now = Engine::Time().Now();
    if (!interlude) {
        // Without a face there are no parts for Blink to pose. A blink that comes due during a
        // fall or an interlude waits until the face is idle again.
        if (faceRoot && baseExpression == CreatureExpression::Idle && now >= nextBlinkTime)
            Blink();
    } else if (now >= interlude->EndsAt) {
        // The pause is counted from the end of a blink. Other interludes leave the blink time as
        // it was.
        if (interlude->IsBlink)
            nextBlinkTime = now + Engine::Random().Range(2.0f, 4.8f);
        interlude.reset();
        ApplyExpression(baseExpression);
    }
}

void CreatureFaceAnimator::OnDisable()
{
    // Only the state is reset here. The parts follow at the next ApplyExpression, such as the one
    // that Configure brings about.
    interlude.reset();
    baseExpression = expression = CreatureExpression::Idle;
}

void CreatureFaceAnimator::Build(GameObject& visualParent)
{
    faceRoot = &visualParent.CreateChild("FaceRoot");
    // Made before the loop, so that the nested path in the table already exists when the whiskers
    // ask for it.
    faceRoot->CreateChild("NoseAndWhiskers").CreateChild("Whiskers");
    for (const FacePart& part : Parts) {
        auto& renderer =
            CreateRenderer(part.Name, faceRoot->FindOrCreate(part.Group), part.Shape(), part.Order, part.Tint);
        // True for the lids, the brows and the whiskers.
        renderer.IsThin = part.Shape == Bar;
        renderer.Object().SetLocalPosition(part.Position);
        renderer.Object().SetLocalScale(part.Scale);
        renderer.Object().SetLocalRotation(part.Degrees);
        parts.push_back(&renderer);
    }
}

void CreatureFaceAnimator::ApplyExpression(CreatureExpression value)
{
    expression = value;
    // Before Configure there are no parts, and the expression is only remembered.
    if (!faceRoot)
        return;

    // Turns the expression's place in its enumeration into its bit in Look: Happy, at 3, becomes
    // 8. The two lists must keep the same order.
    const unsigned look = 1u << static_cast<int>(value);
    ShowOnly(look);
    // Either the eyes or the lids are reshaped, never both, since the other set is hidden in this
    // look.
    if (look & EyesOpen) {
        for (const PartIndex eye : {EyeL, EyeR})
            parts[eye]->Object().SetLocalScale(look == Falling ? Vec2{0.19f, 0.28f} : EyeScale);
    } else {
        PoseLids(parts, look == Happy ? SmilingLids : SquintingLids);
    }
    for (const PartIndex cheek : {CheekL, CheekR}) {
        // Each look sets both values outright, so nothing is left over from the one before. The
        // opacity in the table lasts only until the first expression.
        parts[cheek]->Tint.A = look == Happy ? 0.92f : look == Impact ? 0.78f : 0.64f;
        parts[cheek]->Object().SetLocalScale(look == Happy ? Vec2{0.28f, 0.125f} : CheekScale);
    }
}

void CreatureFaceAnimator::Blink()
{
    // The field for the expression stays untouched. When the time is up, Update applies the base
    // expression, which opens the eyes again.
    interlude = {Engine::Time().Now() + BlinkSeconds, true};
    ShowOnly(Blinking);
    PoseLids(parts, BlinkingLids);
}

void CreatureFaceAnimator::ShowOnly(unsigned look)
{
    // A part is on when its mask has the look's bit. The idle mouth's mask is 1 + 4 + 16 = 21:
    // idle, 1, shows it, while falling, 2, hides it.
    for (std::size_t index = 0; index < parts.size(); ++index)
        parts[index]->SetEnabled((Parts[index].ShownIn & look) != 0);
}

} // namespace Vesperloom
