#pragma once

#include "Core/GameplayEventBus.h"
#include "Gameplay/MergePiece.h"

#include <deque>

namespace Vesperloom {

/// The pool of creatures. Their objects last as long as the scene, so a pointer to one never dangles; it may, though,
/// come to stand for another creature.
class PieceFactory : public Component {
public:
    Event<MergePiece*> PieceReleased;

    /// The material, the audio service and the creature set may be absent.
    void Initialize(const PieceCatalogSO& pieceCatalog, const GameBalanceSO& gameBalance, GameObject& root,
                    AssetRef<PhysicsMaterial> physicsMaterial, MergeResolver& mergeResolver, GameplayEventBus& events,
                    IAudioService* audio = nullptr, const CreatureSkinSetSO* skinSet = nullptr);

    /// In the order they were acquired, the held one included.
    const std::vector<MergePiece*>& ActivePieces() const { return active; }

    void BeginRun(std::string id);

    // Both throw std::logic_error for a level that the catalog lacks.
    MergePiece& AcquireHeld(int level, Vec2 position, bool golden = false);
    MergePiece& SpawnMerged(int level, Vec2 position, Vec2 velocity, bool golden = false);

    void ReconfigureHeld(MergePiece& piece, int level, bool golden = false);
    void PublishDropped(const MergePiece& piece) const { PublishCreated(piece); }

    /// Does nothing for a creature that is in the pool already.
    void Release(MergePiece& piece);

    /// Takes every creature back, without raising PieceReleased.
    void ClearAll();

    /// Freezes or thaws the pile.
    void SetSimulation(bool enabled);

private:
    MergePiece& Acquire(int level, Vec2 position, bool held, bool golden);
    MergePiece& TakeFromPool();
    void ReturnToPool(MergePiece& piece);
    CreatureIdentity Identify(const PieceDefinition& definition, bool golden) const;
    void PublishCreated(const MergePiece& piece) const;

    const PieceCatalogSO* catalog = nullptr;
    const GameBalanceSO* balance = nullptr;
    GameObject* piecesRoot = nullptr;
    AssetRef<PhysicsMaterial> material;
    MergeResolver* resolver = nullptr;
    GameplayEventBus* eventBus = nullptr;
    IAudioService* audioService = nullptr;
    const CreatureSkinSetSO* creatureSkinSet = nullptr;

    std::deque<MergePiece*> pool;
    std::vector<MergePiece*> active;
    std::int64_t nextSpawnId = 0;
    std::string runId;
};

} // namespace Vesperloom
