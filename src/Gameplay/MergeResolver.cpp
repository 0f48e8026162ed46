/*
 * Collects touching pairs from the contacts and settles them together in the fixed update. Each
 * pair is checked again just before its turn, since an earlier merge may have used up one of its
 * creatures. Resolving releases both parents, then spawns the next level or registers an
 * awakening, and passes the resulting award to the feedback. Initialize must come before the first
 * candidate is settled.
 */
#include "Gameplay/MergeResolver.h"

#include "Engine/Engine.h"
#include "Gameplay/MergeFeedbackController.h"
#include "Gameplay/PieceFactory.h"
#include "Gameplay/ScoreSystem.h"

namespace Vesperloom {

namespace {
constexpr Vec2 UpwardKick{0, 0.12f};
}

void MergeResolver::Initialize(const PieceCatalogSO& pieceCatalog, const GameBalanceSO& gameBalance,
                               PieceFactory& pieceFactory, ScoreSystem& scoreSystem,
                               MergeFeedbackController& feedbackController)
{
    catalog = &pieceCatalog;
    balance = &gameBalance;
    factory = &pieceFactory;
    score = &scoreSystem;
    feedback = &feedbackController;
}

void MergeResolver::RegisterCandidate(MergePiece& first, MergePiece& second)
{
    // Swapping puts the lower id first, so a pair reported from both sides gets the same key. A
    // piece paired with itself is dropped.
    if (second.SpawnId() < first.SpawnId())
        RegisterCandidate(second, first);
    else if (&first != &second)
        candidates.push_back({&first, &second, {first.SpawnId(), second.SpawnId()}});
}

void MergeResolver::ClearPending()
{
    candidates.clear();
    lastResolvedAt = Never;
}

bool MergeResolver::IsInputLocked() const
{
    // Before the first merge the difference is infinite, which leaves the input unlocked.
    return balance && Engine::Time().Now() - lastResolvedAt < balance->MergeInputLockDuration;
}

void MergeResolver::FixedUpdate()
{
    // Lowest ids go first. With equal levels and the pairs (7, 9), (3, 7) and (3, 5), 3 merges
    // with 5, which voids (3, 7), and 7 still merges with 9.
    std::ranges::sort(candidates, {}, &Candidate::SpawnIds);

    // A creature that has merged is gone at once, which voids its other pairs and leaves their partners free. Nobody
    // else may be held back: a touch is reported only when it begins, so a skipped pair would never merge.
    // By index, because a listener may end the run and clear the list.
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        // A copy, because a reference into the list would dangle if resolving cleared it or made
        // it grow.
        const Candidate candidate = candidates[index];
        if (IsValid(candidate))
            Resolve(*candidate.A, *candidate.B);
    }
    candidates.clear();
}

bool MergeResolver::IsValid(const Candidate& candidate) const
{
    const MergePiece& a = *candidate.A;
    const MergePiece& b = *candidate.B;
    return std::pair(a.SpawnId(), b.SpawnId()) == candidate.SpawnIds && a.IsInPlay() && b.IsInPlay() &&
           a.Level() == b.Level() && a.Level() <= catalog->Count();
}

void MergeResolver::Resolve(MergePiece& a, MergePiece& b)
{
    if (!a.BeginMerge() || !b.BeginMerge())
        return;

    const PieceDefinition& parents = a.Definition();
    // Position, velocity and gold are read before the release, after which the pooled objects may
    // carry other creatures.
    const Vec2 position = (a.Position() + b.Position()) / 2;
    const Vec2 velocity = InheritedVelocity(a, b);
    const bool golden = a.IsGolden() || b.IsGolden();
    factory->Release(a);
    factory->Release(b);

    // With 11 levels, two creatures of level 10 make one of level 11, while two of level 11 awaken
    // and leave no creature behind.
    const bool awakens = parents.Level == catalog->Count();
    const int level = awakens ? parents.Level : parents.Level + 1;
    if (awakens) {
        const MergeAward award = score->RegisterAwakening(level, position, golden);
        lastResolvedAt = Engine::Time().Now();
        feedback->PlayAwakening(position, parents.Radius, parents.AccentColor, award);
    } else {
        MergePiece& merged = factory->SpawnMerged(level, position, velocity + UpwardKick, golden);
        const MergeAward award = score->RegisterMerge(level, position, golden);
        // Set before the feedback and MergeResolved, so their listeners already see the new lock
        // time.
        lastResolvedAt = Engine::Time().Now();
        feedback->PlayMerge(merged, award);
    }
    MergeResolved.Raise(level);
}

Vec2 MergeResolver::InheritedVelocity(const MergePiece& a, const MergePiece& b) const
{
    const Vec2 mean = (a.Body().Velocity() + b.Body().Velocity()) / 2;
    const float limit = std::max(0.0f, balance->MergeVelocityLimit);
    // Shortens the vector but keeps its direction: (3, 4) with a limit of 2 becomes (1.2, 1.6). A
    // zero mean is never above the limit, so nothing is divided by zero.
    return mean.Length() > limit ? mean * (limit / mean.Length()) : mean;
}

} // namespace Vesperloom
