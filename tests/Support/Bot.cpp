#include "Support/Bot.h"

#include "Engine/Input/InputState.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneManager.h"

namespace Vesperloom {

namespace {

constexpr int SpotsConsidered = 41;
/// How much higher it will land a creature to have it one unit nearer to its own side.
constexpr float SortingPull = 0.4f;
constexpr double LongestWaitForADrop = 60;

struct Landing {
    float Y;
    /// None for the floor.
    const MergePiece* On = nullptr;
};

/// Where the held creature would first touch something, were it to fall straight down from `x`.
Landing PredictLanding(const GameSessionController& session, float x)
{
    const float radius = session.Drop().HeldPiece()->Circle().Radius();
    Landing landing{session.Balance().FloorY + radius};
    for (const MergePiece* piece : session.Factory().ActivePieces()) {
        const Vec2 centre = piece->Position();
        const float reach = radius + piece->Circle().Radius();
        const float aside = std::abs(centre.X - x);
        if (piece->IsHeld() || aside >= reach)
            continue;
        const float y = centre.Y + std::sqrt(reach * reach - aside * aside);
        if (y > landing.Y)
            landing = {y, piece};
    }
    return landing;
}

} // namespace

GameSessionController& CurrentSession()
{
    auto* session = Engine::Scenes().Root().GetComponentInChildren<GameSessionController>();
    if (!session)
        throw std::logic_error("The game scene is not running.");
    return *session;
}

void Bot::Act()
{
    if (pressedAt) {
        Engine::Input().ReleasePointer(*std::exchange(pressedAt, std::nullopt));
        return;
    }
    if (Engine::Time().Now() < nextDropTime)
        return;
    const GameSessionController& session = CurrentSession();
    if (!session.CanAim())
        return;

    // Halfway up the screen, clear of the HUD.
    pressedAt = {Camera::Main()->WorldToScreen({ChooseX(session), 0}).X, Engine::Screen().Size().Y / 2};
    Engine::Input().PressPointer(*pressedAt);
    nextDropTime = Engine::Time().Now() + SecondsPerDrop;
}

void Bot::Play(TestEngine& engine, int drops, double frameSeconds)
{
    const GameSessionController& session = CurrentSession();
    double waited = 0;
    while (session.State() != RunState::GameOver && session.DropsCompleted() < drops) {
        const int before = session.DropsCompleted();
        Act();
        engine.Step(1, frameSeconds);
        waited = session.DropsCompleted() == before ? waited + frameSeconds : 0;
        if (waited > LongestWaitForADrop)
            throw std::runtime_error("The run neither takes the bot's drops nor ends.");
    }
}

float Bot::ChooseX(const GameSessionController& session)
{
    const MergePiece& held = *session.Drop().HeldPiece();
    const float reach = session.Balance().InnerHalfWidth - held.Definition().Radius;
    if (style == Style::Random)
        return Lerp(-reach, reach, random.NextFloat());

    // Among low spots it leans to the left with large creatures and to the right with small ones, as a practised
    // player does. Scattered evenly, the largest two hardly ever meet.
    const float home = Lerp(reach, -reach, (held.Level() - 1.0f) / std::max(1, session.HighestUnlockedDropLevel() - 1));

    // A square hit on a twin is best, then any hit on one, then a low landing.
    float bestX = 0;
    std::pair bestRank{true, std::numeric_limits<float>::max()};
    for (int spot = 0; spot < SpotsConsidered; ++spot) {
        const float x = Lerp(-reach, reach, (spot + random.NextFloat()) / SpotsConsidered);
        const Landing landing = PredictLanding(session, x);
        const bool twin = landing.On && landing.On->Level() == held.Level();
        const float cost = twin ? std::abs(landing.On->Position().X - x) : landing.Y + SortingPull * std::abs(x - home);
        const std::pair rank{!twin, cost};
        if (rank < bestRank) {
            bestRank = rank;
            bestX = x;
        }
    }
    return bestX;
}

} // namespace Vesperloom
