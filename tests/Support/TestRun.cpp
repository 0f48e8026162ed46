/*
 * Brings the game to a started run: it prepares the arena for the modes that need it, loads the
 * game scene and then starts the session, in that order. The helpers work on that session and turn
 * world positions into taps.
 */
#include "Support/TestRun.h"

#include "Engine/Render/Camera.h"

namespace Vesperloom {

TestRun::TestRun(RunRequest request, TestGameOptions gameOptions) : TestGame(std::move(gameOptions))
{
    if (request.Mode == RunMode::DropLimit)
        App().PrepareDropLimitRun();
    else if (request.Mode == RunMode::Daily)
        App().PrepareDailyRun();
    LoadScene(SceneNames::Game);
    Session().StartRun(request);
}

std::vector<MergePiece*> TestRun::Pile() const
{
    std::vector<MergePiece*> pile = Session().Factory().ActivePieces();
    // The factory also counts the piece still held for dropping.
    std::erase(pile, Session().Drop().HeldPiece());
    return pile;
}

MergePiece& TestRun::Place(int level, float x, bool golden)
{
    // The centre lies one radius above the floor, so the piece touches it: a floor at -4 and a
    // radius of 0.5 give -3.5.
    const float y = Session().Balance().FloorY + App().PieceCatalog().GetByLevel(level)->Radius;
    return Session().Factory().SpawnMerged(level, {x, y}, {}, golden);
}

Vec2 TestRun::OnScreen(Vec2 world) const
{
    return Camera::Main()->WorldToScreen(world);
}

void TestRun::DropAt(float x)
{
    if (!RunUntil([this] { return Session().CanAim(); }))
        throw std::runtime_error("No creature came to be dropped.");
    TapAt(OnScreen({x, 0}));
}

} // namespace Vesperloom
