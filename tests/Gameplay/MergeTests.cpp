/*
 * Checks what happens when two creatures of a level meet: which pair merges, what is scored and
 * published, and which effects, sounds, vibrations and faces follow. Most tests place pieces in a
 * TestRun, step it, and look at the pile, the score or the scene's objects by name. Others call
 * the resolver, the feedback controller or a creature's visual directly, often with the body taken
 * out of the simulation so that physics does not interfere. Effects and pieces are reused, so the
 * helpers count only active objects, and two tests look for traces of an earlier use.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneManager.h"
#include "Gameplay/MergeFeedbackController.h"
#include "Gameplay/RuntimeSpriteLibrary.h"
#include "Support/ScriptedPhone.h"
#include "Support/SoundCapture.h"
#include "Support/TestRun.h"

#include <gmock/gmock.h>

namespace Vesperloom {

using testing::ElementsAre;

namespace {

// Keeps the order of the pile, in which a merged piece comes after the older ones.
std::vector<int> PileLevels(const TestRun& run)
{
    std::vector<int> levels;
    for (const MergePiece* piece : run.Pile())
        levels.push_back(piece->Level());
    return levels;
}

MergeResolver& ResolverOf(const TestRun& run)
{
    return *run.Session().Object().GetComponent<MergeResolver>();
}

// Finished effects may stay in the pool as inactive children, so the name alone would count too
// many.
int EffectsShowing(std::string_view name)
{
    const auto& effects = Engine::Scenes().Root().Find("World/VfxPoolRoot")->Children();
    return std::ranges::count_if(effects,
                                 [&](const auto& effect) { return effect->IsActive() && effect->Name() == name; });
}

// Tells the decorations apart by their picture, as they share one name. This relies on shape
// returning the same sprite on every call.
int DecorShowing(const SpriteRef& (*shape)())
{
    const auto& effects = Engine::Scenes().Root().Find("World/VfxPoolRoot")->Children();
    return std::ranges::count_if(effects, [&](const auto& effect) {
        return effect->IsActive() && effect->Name() == "MergeDecor" &&
               effect->template GetComponent<SpriteRenderer>()->Picture == shape();
    });
}

// The path starts below Visual and has to exist, since the result of Find is used unchecked. A
// part counts as hidden when either it or an object above it is inactive.
bool Shows(const MergePiece& piece, const std::string& path)
{
    return piece.Object().Find("Visual/" + path)->GetComponent<SpriteRenderer>()->IsActiveAndEnabled();
}

} // namespace

TEST(Merge, OfThreeInARowTakesTheOldestPairAndPublishesInOrder)
{
    TestRun run;
    run.Place(3, -0.85f);
    run.Place(3, 0, true);
    run.Place(3, 0.85f);
    std::vector<GameplayStatEvent> stats;
    const auto listening = run.App().Events().EventRaised.Subscribe([&](const auto& stat) { stats.push_back(stat); });
    run.Step(2);

    // The third piece stays at about 0.85, so it was the first two that merged. One golden parent
    // is enough to make the result golden.
    ASSERT_THAT(PileLevels(run), ElementsAre(3, 4));
    EXPECT_GT(run.Pile()[0]->Position().X, 0.8f);
    EXPECT_TRUE(run.Pile()[1]->IsGolden());

    using enum GameplayStatType;
    const std::string id = run.Session().RunId();
    // Gold doubles the score of the level that was created, not of the level that was merged.
    const int points = 2 * run.App().PieceCatalog().GetByLevel(4)->MergeScore;
    EXPECT_THAT(stats, ElementsAre(GameplayStatEvent::Create(PieceCreated, id, 1, 4, 0, 0, "blob_04"),
                                   GameplayStatEvent::Create(Merge, id, 1, 4, points, 1, "blob_04", 0, 1),
                                   GameplayStatEvent::Create(ScoreChanged, id, 1, 0, points, 0, "Classic", 0, 1),
                                   GameplayStatEvent::Create(Combo, id, 1, 0, 0, 1, "", 0, 1)));
}

TEST(Merge, OfTwoTopCreaturesAwakensThem)
{
    TestRun run;
    run.Place(11, -1.3f);
    run.Place(11, 1.3f);
    run.Step(2);

    const ScoreSystem& score = run.Session().Score();
    // Level 11 has no successor, so both creatures vanish and nothing replaces them, and the pair
    // earns twice its level's score.
    EXPECT_TRUE(run.Pile().empty());
    EXPECT_EQ(score.Score(), 2 * run.App().PieceCatalog().GetByLevel(11)->MergeScore);
    EXPECT_EQ(score.AwakeningCount(), 1);
    EXPECT_EQ(score.MergeCount(), 1);
    EXPECT_EQ(score.FirstAwakeningDrop(), 1);
}

TEST(Merge, CountsACombosMergesFromTheLatestDrop)
{
    TestRun run;
    std::vector<int> combos;
    const auto listening =
        run.Session().Score().MergeScored.Subscribe([&](auto award) { combos.push_back(award.Combo); });
    // The two sixes merge near -2.5 into a seven, which reaches the seven at -1.2 and merges
    // again: combos 1 and 2.
    run.Place(6, -3);
    run.Place(6, -2);
    run.Place(7, -1.2f);
    run.Run(0.2);
    // Starts a new count, so the next merge is a 1 again while the best combo stays 2.
    run.DropAt(3.5f);
    run.Place(6, 1);
    run.Place(6, 2);
    run.Step(2);
    EXPECT_THAT(combos, ElementsAre(1, 2, 1));
    EXPECT_EQ(run.Session().Score().BestCombo(), 2);
}

TEST(Merge, DropsAPairWhoseObjectHasBecomeAnotherCreature)
{
    TestRun run;
    MergePiece& first = run.Place(2, -3);
    MergePiece& reused = run.Place(2, 3);
    MergePiece& partner = run.Place(2, -1);
    // The pair that goes stale is registered first, so it is tried before the valid one, which
    // also needs the first piece.
    ResolverOf(run).RegisterCandidate(first, reused);
    ResolverOf(run).RegisterCandidate(partner, first);

    run.Session().Factory().Release(reused);
    // Places pieces until the pool hands out the released object again. They are taken out of the
    // simulation so that they do not merge with each other at the same spot. The level is 2 as
    // before, so it cannot give the change away.
    while (!reused.IsInPlay())
        run.Place(2, 3).Body().SetSimulated(false);
    run.Step();

    EXPECT_EQ(run.Session().Score().MergeCount(), 1);
    // The merge count would be 1 either way; the place decides. The valid pair meets at (-3 + -1)
    // / 2 = -2, the stale one would have met at (-3 + 3) / 2 = 0.
    EXPECT_NEAR(run.Pile().back()->Position().X, -2, 0.01f);
}

TEST(MergeFeedback, PlaysOnScaledTimeAndLeavesNothingBehind)
{
    TestRun run;
    run.Session().DebugSpawn(1, -0.25f, 0);
    run.Session().DebugSpawn(1, 0.25f, 0);
    run.Step(2);
    const CreatureVisual& merged = run.Pile().at(0)->Visual();
    EXPECT_EQ(merged.FaceAnimator().CurrentExpression(), CreatureExpression::Happy);
    // The new creature starts small and swells, so two steps after the spawn it is still below its
    // size.
    EXPECT_LT(merged.VisualRoot().LocalScale().X, 0.9f);
    EXPECT_NE(Camera::Main()->Object().Position(), Vec2{});

    run.Session().Pause();
    // Two seconds of pause would outlast every effect here, so unchanged counts show that they
    // stand still. The camera's shake is the exception and must be back at rest.
    run.Run(2);
    EXPECT_EQ(EffectsShowing("MergePulse"), 3);
    EXPECT_EQ(EffectsShowing("MergeSpark"), 11);
    EXPECT_EQ(EffectsShowing("MergeDecor"), 8);
    EXPECT_EQ(Camera::Main()->Object().Position(), Vec2{});

    run.Session().Resume();
    run.Run(0.1);
    // One pulse starts late, and its delay stops during the pause too.
    EXPECT_EQ(EffectsShowing("MergePulse"), 4);
    run.Run(2);
    EXPECT_EQ(EffectsShowing("MergePulse") + EffectsShowing("MergeSpark") + EffectsShowing("MergeDecor"), 0);
    EXPECT_EQ(merged.VisualRoot().LocalScale(), Square(1));
}

TEST(MergeFeedback, GrowsWithTheLevelTheComboAndGold)
{
    const struct {
        int level, combo;
        bool golden, awakening;
        int pulses, sparks, smoke, bubbles, stars;
        std::string chime;
        float pitch;
        Vibration vibration;
    } cases[] = {
        {2, 1, false, false, 4, 11, 4, 4, 0, "Merge_2", 0.955f, LightPulse},
        {2, 1, true, false, 4, 11, 4, 4, 7, "Merge_2", 0.955f, LightPulse},
        {9, 3, false, false, 6, 22, 6, 6, 6, "Merge_9", 1.025f, MediumPulse},
        {11, 1, false, false, 5, 20, 6, 4, 7, "Merge_11", 0.955f, HeavyPulse},
        {11, 1, false, true, 5, 27, 8, 7, 9, "Merge_11", 1.06f, HeavyPulse},
    };
    // Declared before the run, which gets a pointer to it.
    ScriptedPhone phone;
    TestRun run(RunRequest::Classic(1), {.rigs = {&phone}});
    auto& feedback = *run.Session().Object().GetComponent<MergeFeedbackController>();
    std::vector<MergeAward> announced;
    const auto listening = feedback.FeedbackPlayed.Subscribe([&](auto award) { announced.push_back(award); });

    for (const auto& [level, combo, golden, awakening, pulses, sparks, smoke, bubbles, stars, chime, pitch, vibration] :
         cases) {
        SCOPED_TRACE(testing::Message() << "level " << level << " x" << combo << (golden ? " golden" : "")
                                        << (awakening ? " awakening" : ""));
        MergePiece& piece = run.Place(level, 0);
        const MergeAward award{.Combo = combo, .Level = level, .IsAwakening = awakening, .IsGolden = golden};
        // Made anew in each round, before the feedback plays, so that it hears this case's chime
        // alone.
        const SoundCapture sounds;
        phone.Java.Vibrations.clear();
        // An awakening leaves no piece behind, so it is given a place and a colour instead.
        if (awakening)
            feedback.PlayAwakening({0, -3}, 0.9f, piece.Definition().AccentColor, award);
        else
            feedback.PlayMerge(piece, award);
        // Long enough for the delayed pulse to appear and the camera to settle, yet too short for
        // effects to end.
        run.Run(0.15);

        EXPECT_EQ(EffectsShowing("MergePulse"), pulses);
        EXPECT_EQ(EffectsShowing("MergeSpark"), sparks);
        EXPECT_EQ(DecorShowing(RuntimeSpriteLibrary::SoftSmoke), smoke);
        EXPECT_EQ(DecorShowing(RuntimeSpriteLibrary::BubbleRing), bubbles);
        EXPECT_EQ(DecorShowing(RuntimeSpriteLibrary::FivePointStar), stars);
        EXPECT_THAT(sounds.Pitches(chime), ElementsAre(testing::FloatEq(pitch)));
        EXPECT_THAT(phone.Java.Vibrations, ElementsAre(vibration));
        EXPECT_EQ(Camera::Main()->Object().Position(), Vec2{});
        ASSERT_EQ(announced.size(), 1u);
        EXPECT_EQ(announced[0].IsAwakening, awakening);

        announced.clear();
        run.Session().Factory().Release(piece);
        // Lets the effects run out, as leftovers would be counted in the next case.
        run.Run(1.5);
    }
}

TEST(Creature, GaspsWhileFallingSquintsOnLandingAndThenBlinks)
{
    TestRun run;
    const MergePiece& cat = run.Session().DebugSpawn(7, 0, -3);
    EXPECT_TRUE(Shows(cat, "FaceRoot/Mouth/SurpriseMouth"));
    EXPECT_TRUE(Shows(cat, "FaceRoot/NoseAndWhiskers/Whiskers/WhiskerL1"));

    // Landing is recognised by the closed eye, at which moment the body is also squashed wider
    // than normal.
    ASSERT_TRUE(run.RunUntil([&] { return Shows(cat, "FaceRoot/Eyes/ClosedLeftB"); }, 1));
    EXPECT_GT(cat.Visual().VisualRoot().LocalScale().X, 1);
    ASSERT_TRUE(run.RunUntil([&] { return Shows(cat, "FaceRoot/Eyes/EyeL"); }, 1));
    EXPECT_TRUE(Shows(cat, "FaceRoot/Mouth/IdleMouth"));

    ASSERT_TRUE(run.RunUntil([&] { return !Shows(cat, "FaceRoot/Eyes/EyeL"); }, 4));
    // A blink hides the eye without the bars that a squint shows, which tells the two apart.
    EXPECT_FALSE(Shows(cat, "FaceRoot/Eyes/ClosedLeftB"));
    run.Run(0.1);
    EXPECT_TRUE(Shows(cat, "FaceRoot/Eyes/EyeL"));
}

TEST(Creature, SmilesWithACaretOverEachEyeAfterAMerge)
{
    TestRun run;
    MergePiece& piece = run.Place(3, 0);
    // Outside the simulation the piece neither falls nor lands, either of which would change its
    // face.
    piece.Body().SetSimulated(false);
    piece.Visual().FaceAnimator().PlayHappy();

    // A bar is two units long before its scale: its ends, in face units.
    const auto ends = [&](const std::string& name) {
        const Affine& bar = piece.Object().Find("Visual/FaceRoot/Eyes/" + name)->LocalToParent();
        const Vec2 a = bar.Point({-1, 0}), b = bar.Point({1, 0});
        // Puts the upper end first, whichever way the bar was turned.
        return a.Y > b.Y ? std::pair{a, b} : std::pair{b, a};
    };
    constexpr float thickness = 0.032f;
    for (const auto& [eye, risingBar, fallingBar] :
         {std::tuple{-0.27f, "ClosedLeftA", "ClosedLeftB"}, std::tuple{0.27f, "ClosedRightA", "ClosedRightB"}}) {
        SCOPED_TRACE(risingBar);
        const auto [risingTop, risingFoot] = ends(risingBar);
        const auto [fallingTop, fallingFoot] = ends(fallingBar);
        EXPECT_LT((risingTop - fallingTop).Length(), thickness) << "the upper ends meet";
        EXPECT_NEAR((risingTop.X + fallingTop.X) / 2, eye, 0.01f) << "over the eye's centre";
        // The rising bar has its foot left of the eye and the falling one right of it, which makes
        // a caret and not a V.
        EXPECT_LT(risingFoot.X, eye - thickness) << "and the bars part below it";
        EXPECT_GT(fallingFoot.X, eye + thickness);
    }

    piece.Visual().FaceAnimator().PlayImpact();
    // Two units at a scale of 0.12 give a squinting bar a length of 0.24.
    EXPECT_EQ(piece.Object().Find("Visual/FaceRoot/Eyes/ClosedLeftA")->LocalScale().X, 0.12f) << "squints at length";
}

TEST(Creature, SquashesOnAHardLandingAndSwellsAfterAMerge)
{
    TestRun run;
    MergePiece& piece = run.Place(4, 0);
    piece.Body().SetSimulated(false);
    CreatureVisual& visual = piece.Visual();
    const auto scale = [&] { return visual.VisualRoot().LocalScale(); };
    // Half of the squash's 1/16 s. A power of two is exact in binary, so two such steps end
    // precisely at the squash's end.
    constexpr double squashPeak = 1.0 / 32;
    // A twentieth of the pulse's 0.26 s. The steps below add up as 12 + 1 + 6 + 1 = 20, with the
    // peak at step 13.
    constexpr double pulseStep = 0.26 / 20;

    // Too gentle to squash the body, but the face still reacts.
    visual.PlayImpact(1.19f);
    EXPECT_EQ(visual.FaceAnimator().CurrentExpression(), CreatureExpression::Impact);
    run.Step(1, squashPeak);
    EXPECT_EQ(scale(), Square(1));

    visual.PlayImpact(8);
    run.Step(1, squashPeak);
    EXPECT_NEAR(scale().X, 1.12f, 1e-5f);
    EXPECT_NEAR(scale().Y, 0.9f, 1e-5f);
    // A second landing in mid-squash does not start it over: one more half brings the scale back
    // to 1.
    visual.PlayImpact(8);
    run.Step(1, squashPeak);
    EXPECT_EQ(scale(), Square(1));

    visual.PlayImpact(8);
    run.Step(1, squashPeak);
    // The pulse replaces a running squash and starts at 0.72.
    visual.PlaySpawnPulse(1.14f, 0.16f);
    EXPECT_EQ(scale(), Square(0.72f));
    // An impact during the pulse is ignored by the scale, or X and Y would differ below.
    visual.PlayImpact(8);
    run.Step(12, pulseStep);
    EXPECT_NEAR(scale().Y, scale().X, 1e-6f);
    run.Step(1, pulseStep);
    EXPECT_NEAR(scale().X, 1.14f, 1e-4f);
    run.Step(6, pulseStep);
    EXPECT_GT(scale().X, 1);
    run.Step(1, pulseStep);
    EXPECT_EQ(scale(), Square(1));
}

TEST(Creature, WearsANoseAndWhiskersOnlyAsItsProfileSays)
{
    const struct {
        CreatureFaceProfile profile;
        bool whiskers, showsNose, showsWhiskers;
    } cases[] = {
        {CreatureFaceProfile::Blob, true, false, false},
        {CreatureFaceProfile::Cat, false, true, false},
        {CreatureFaceProfile::Cat, true, true, true},
    };
    TestRun run;
    MergePiece& piece = run.Place(2, 0);
    for (const auto& [profile, whiskers, showsNose, showsWhiskers] : cases) {
        // A copy, so that the changes do not reach the catalog.
        PieceDefinition definition = *run.App().PieceCatalog().GetByLevel(2);
        definition.FaceProfile = profile;
        definition.ShowWhiskers = whiskers;
        piece.Visual().Configure(definition, nullptr, false);
        EXPECT_EQ(Shows(piece, "FaceRoot/NoseAndWhiskers/Nose"), showsNose);
        EXPECT_EQ(Shows(piece, "FaceRoot/NoseAndWhiskers/Whiskers/WhiskerR2"), showsWhiskers);
    }
}

TEST(Creature, GaspsOnlyOnceAShortExpressionIsOver)
{
    TestRun run;
    MergePiece& piece = run.Place(2, 0);
    piece.Body().SetSimulated(false);
    CreatureFaceAnimator& face = piece.Visual().FaceAnimator();

    face.PlayHappy();
    // Falling is remembered but waits: the happy face lasts somewhere between 0.5 and 0.55 s, and
    // then the gasp follows without another call.
    face.SetFalling(true);
    EXPECT_EQ(face.CurrentExpression(), CreatureExpression::Happy);
    EXPECT_TRUE(Shows(piece, "FaceRoot/Mouth/Tongue"));
    run.Run(0.5);
    EXPECT_EQ(face.CurrentExpression(), CreatureExpression::Happy);
    run.Run(0.05);
    EXPECT_EQ(face.CurrentExpression(), CreatureExpression::Falling);
    EXPECT_TRUE(Shows(piece, "FaceRoot/Mouth/SurpriseMouth"));
    EXPECT_TRUE(Shows(piece, "FaceRoot/Eyebrows/BrowL"));
    EXPECT_EQ(piece.Object().Find("Visual/FaceRoot/Eyes/EyeL")->LocalScale(), (Vec2{0.19f, 0.28f}));

    piece.Object().SetActive(false);
    // An inactive creature takes on no new expression and has gone back to idle.
    face.PlayImpact();
    EXPECT_EQ(face.CurrentExpression(), CreatureExpression::Idle);
}

TEST(Creature, KeepsNothingOfItsLastLookWhenDressedAgain)
{
    TestRun run;
    MergePiece& piece = run.Place(1, 0);
    const PieceCatalogSO& catalog = run.App().PieceCatalog();
    const CreatureSkinEntry artless;
    piece.Visual().Configure(*catalog.GetByLevel(9), &artless, true);
    const auto extras = {"FallbackDetail/EarL", "FallbackGlow", "GoldenAura", "FaceRoot/NoseAndWhiskers/Nose"};
    for (const char* part : extras)
        EXPECT_TRUE(Shows(piece, part)) << part;

    const CreatureSkinEntry* entry = run.App().CurrentCreatureSkin()->GetEntry("blob_05");
    // The same object now gets real art and no gold. Each extra has to be switched off again, and
    // the tint has to be white so that the art keeps its own colours.
    piece.Visual().Configure(*catalog.GetByLevel(5), entry, false);
    for (const char* part : extras)
        EXPECT_FALSE(Shows(piece, part)) << part;
    EXPECT_EQ(piece.Visual().BodyRenderer().Picture, entry->BodySprite);
    EXPECT_EQ(piece.Visual().BodyRenderer().Tint, White);
}

} // namespace Vesperloom
