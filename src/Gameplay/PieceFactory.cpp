/*
 * Hands out merge pieces from a first-in, first-out pool and keeps a list of those in play.
 * Acquire takes a piece from the pool or builds one, sets it up and lists it; Release and ClearAll
 * deactivate it and queue it for reuse. Initialize has to come before a piece is acquired, and
 * BeginRun supplies the run id that created events carry.
 */
#include "Gameplay/PieceFactory.h"

#include "Engine/Engine.h"
#include "Engine/Scene/CosmeticRandom.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {
constexpr float LargestTiltDegrees = 8;
}

void PieceFactory::Initialize(const PieceCatalogSO& pieceCatalog, const GameBalanceSO& gameBalance, GameObject& root,
                              AssetRef<PhysicsMaterial> physicsMaterial, MergeResolver& mergeResolver,
                              GameplayEventBus& events, IAudioService* audio, const CreatureSkinSetSO* skinSet)
{
    catalog = &pieceCatalog;
    balance = &gameBalance;
    piecesRoot = &root;
    material = std::move(physicsMaterial);
    resolver = &mergeResolver;
    eventBus = &events;
    audioService = audio;
    creatureSkinSet = skinSet;
}

void PieceFactory::BeginRun(std::string id)
{
    runId = std::move(id);
    // Acquire increments before use, so the first piece of a run gets id 1.
    nextSpawnId = 0;
    ClearAll();
}

// Publishes nothing. The created event for a held piece waits until PublishDropped is called.
MergePiece& PieceFactory::AcquireHeld(int level, Vec2 position, bool golden)
{
    return Acquire(level, position, true, golden);
}

MergePiece& PieceFactory::SpawnMerged(int level, Vec2 position, Vec2 velocity, bool golden)
{
    MergePiece& piece = Acquire(level, position, false, golden);
    piece.Body().SetVelocity(velocity);
    PublishCreated(piece);
    return piece;
}

// An unknown level leaves the piece as it was, where Acquire would throw. The piece keeps its
// place in the active list and draws no new spawn id.
void PieceFactory::ReconfigureHeld(MergePiece& piece, int level, bool golden)
{
    if (const PieceDefinition* definition = catalog->GetByLevel(level))
        piece.ReconfigureHeld(Identify(*definition, golden));
}

void PieceFactory::Release(MergePiece& piece)
{
    // Without this check a second release would queue the piece twice, and two later callers would
    // be given the same object.
    if (std::erase(active, &piece) == 0)
        return;
    ReturnToPool(piece);
    PieceReleased.Raise(&piece);
}

void PieceFactory::ClearAll()
{
    // The piece leaves the list only after the loop body has returned it to the pool.
    for (; !active.empty(); active.pop_back())
        ReturnToPool(*active.back());
}

void PieceFactory::SetSimulation(bool enabled)
{
    for (const MergePiece* piece : active) {
        if (!piece->IsHeld())
            piece->Body().SetSimulated(enabled);
    }
}

MergePiece& PieceFactory::Acquire(int level, Vec2 position, bool held, bool golden)
{
    const PieceDefinition* definition = catalog->GetByLevel(level);
    // Thrown before a piece is taken or an id is used up, so a failed request changes nothing.
    if (!definition)
        throw std::logic_error(fmt::format("Missing piece definition for level {}.", level));

    MergePiece& piece = TakeFromPool();
    piece.Object().SetPosition(position);
    piece.Object().SetLocalRotation(Engine::Random().Range(-LargestTiltDegrees, LargestTiltDegrees));
    piece.Activate(Identify(*definition, golden), ++nextSpawnId, *balance, held);
    active.push_back(&piece);
    return piece;
}

MergePiece& PieceFactory::TakeFromPool()
{
    if (pool.empty())
        return piecesRoot->CreateChild("PooledPiece").AddComponent<MergePiece>(*resolver, audioService, material);
    // Reusing the piece that has waited longest delays the moment when an old pointer to a
    // released piece shows a different creature.
    MergePiece& oldest = *pool.front();
    pool.pop_front();
    return oldest;
}

void PieceFactory::ReturnToPool(MergePiece& piece)
{
    piece.Deactivate();
    pool.push_back(&piece);
}

CreatureIdentity PieceFactory::Identify(const PieceDefinition& definition, bool golden) const
{
    return {definition, creatureSkinSet ? creatureSkinSet->GetEntry(definition.Id) : nullptr, golden};
}

void PieceFactory::PublishCreated(const MergePiece& piece) const
{
    eventBus->Publish({.Type = GameplayStatType::PieceCreated,
                       .RunId = runId,
                       .PieceId = piece.Definition().Id,
                       .Level = piece.Level()});
}

} // namespace Vesperloom
