#pragma once

#include "Base/Event.h"
#include "Core/GameBalanceSO.h"
#include "Core/PieceCatalogSO.h"
#include "Engine/Scene/Component.h"

namespace Vesperloom {

class MergeFeedbackController;
class MergePiece;
class PieceFactory;
class ScoreSystem;

/// Merges the equal creatures that touched in the last physics step. It goes by their spawn ids, so the order in which
/// the contacts were reported never matters, and each creature merges at most once.
class MergeResolver : public Component {
public:
    /// With the level of the new creature, or the top level for an awakening.
    Event<int> MergeResolved;

    void Initialize(const PieceCatalogSO& pieceCatalog, const GameBalanceSO& gameBalance, PieceFactory& pieceFactory,
                    ScoreSystem& scoreSystem, MergeFeedbackController& feedbackController);

    void RegisterCandidate(MergePiece& first, MergePiece& second);
    void ClearPending();
    bool HasPendingMerges() const { return !candidates.empty(); }

    /// True for a moment after each merge, so that a chain can play out before the next creature comes.
    bool IsInputLocked() const;

private:
    static constexpr double Never = -std::numeric_limits<double>::infinity();

    struct Candidate {
        MergePiece* A;
        MergePiece* B;
        /// As they were at the touch, the lower one first. Either object may have been reused since.
        std::pair<std::int64_t, std::int64_t> SpawnIds;
    };

    void FixedUpdate() override;
    bool IsValid(const Candidate& candidate) const;
    void Resolve(MergePiece& a, MergePiece& b);
    Vec2 InheritedVelocity(const MergePiece& a, const MergePiece& b) const;

    const PieceCatalogSO* catalog = nullptr;
    const GameBalanceSO* balance = nullptr;
    PieceFactory* factory = nullptr;
    ScoreSystem* score = nullptr;
    MergeFeedbackController* feedback = nullptr;
    std::vector<Candidate> candidates;
    double lastResolvedAt = Never;
};

} // namespace Vesperloom
