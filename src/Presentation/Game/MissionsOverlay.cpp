/*
 * Shows the active missions in a fixed set of rows inside a freezing overlay, and adds the button
 * that opens it. The rows are built once in the constructor and then only refilled. A change in
 * the mission service calls Refresh, which switches rows on or off and lets ShowMission write the
 * texts, the colours and the bar of each visible one.
 */
#include "Presentation/Game/MissionsOverlay.h"

#include "Base/Strings.h"
#include "Gameplay/RuntimeSpriteLibrary.h"
#include "Meta/MissionService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Toolkit/PremiumUiFactory.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

constexpr Color DoneColor{0.12f, 0.62f, 0.24f};
constexpr Color TrackColor{0.25f, 0.17f, 0.13f, 0.17f};

UiText& BuildText(std::string_view name, RectTransform& row, const Anchors& place, float size, TextAlignment alignment)
{
    return PremiumUiFactory::Label(name, row, "", place,
                                   {.Size = size, .Tint = GameUiSkin::WarmBrown, .Alignment = alignment, .Bold = true});
}

UiImage& BuildBar(std::string_view name, RectTransform& parent, const Anchors& place, Color tint)
{
    return UiFactory::Image(name, parent, place,
                            {.Picture = RuntimeSpriteLibrary::RoundedRect(), .Tint = tint, .RaycastTarget = false});
}

} // namespace

MissionsOverlay::MissionsOverlay(const GameSessionController& gameSession, AppBootstrapper& bootstrap,
                                 RectTransform& safeArea, RectTransform& overlayRoot)
    : FreezingOverlay(gameSession, bootstrap, "MissionsOverlay", overlayRoot,
                      {.PanelName = "MissionsPanel",
                       .Panel = {{0.07f, 0.2f}, {0.93f, 0.8f}},
                       .Banner = {{0.14f, 0.86f}, {0.86f, 1.02f}},
                       .Title = "RUN MISSIONS"})
{
    // The button sits in the safe area and not in the overlay, so it can be reached while the
    // overlay is closed.
    PremiumUiFactory::IconButton("RunMissions", safeArea, PremiumIconKind::Goals, {{0.12f, 0}, Square(126), {0, 260}},
                                 [this] { Open(); });
    // The rows must exist before the subscription below, because Refresh walks through them.
    for (std::size_t index = 0; index < MissionService::MissionsPerRun; ++index)
        missionRows.push_back(BuildRow(index));
    onChanged = app.Missions().Changed.Subscribe([this] { Refresh(); });
}

MissionsOverlay::MissionRowView MissionsOverlay::BuildRow(std::size_t index) const
{
    // Each row sits 0.245 of the panel's height below the one before: row 0 spans 0.595 to 0.8,
    // row 1 spans 0.35 to 0.555.
    const float drop = 0.245f * index;
    auto& row = PremiumUiFactory::Panel(fmt::format("Mission_{}", index), Panel(),
                                        {{0.07f, 0.595f - drop}, {0.93f, 0.8f - drop}});
    PremiumUiFactory::Icon("GoalIcon", row, PremiumIconKind::Goals, Pin{{0.09f, 0.58f}, Square(60)});
    auto& description = BuildText("Description", row, {{0.17f, 0.4f}, {0.72f, 0.94f}}, 27, TextAlignment::Left);
    auto& progress = BuildText("Progress", row, {{0.68f, 0.39f}, {0.84f, 0.95f}}, 27, TextAlignment::Right);
    PremiumUiFactory::Icon("Coin", row, PremiumIconKind::Coin, Pin{{0.88f, 0.61f}, Square(34)});
    auto& reward = BuildText("Reward", row, {{0.9f, 0.39f}, {0.98f, 0.94f}}, 23, TextAlignment::Right);

    auto& track = BuildBar("Track", row, {{0.17f, 0.17f}, {0.82f, 0.31f}}, TrackColor);
    // Both horizontal anchors start at 0, so the bar is empty at first. ShowMission moves the
    // right one to show progress, and the offsets of 3 keep the fill inside the track's edge.
    auto& fill = BuildBar("Fill", track, {{0, 0}, {0, 1}, {3, 3}, {-3, -3}}, app.CurrentTheme().Secondary);
    // The view holds references, so the row's objects have to live as long as the overlay uses
    // them.
    return {row.Object(), description, progress, reward, fill};
}

void MissionsOverlay::Refresh()
{
    const auto& missions = app.Missions().Active();
    for (std::size_t index = 0; index < missionRows.size(); ++index) {
        // Rows without a mission are hidden, and missions beyond the last row are not shown. With
        // two missions, only rows 0 and 1 are on.
        missionRows[index].Root.SetActive(index < missions.size());
        if (index < missions.size())
            ShowMission(missionRows[index], missions[index]);
    }
}

void MissionsOverlay::ShowMission(const MissionRowView& row, const MissionProgress& mission) const
{
    const int target = mission.Definition.Target;
    const bool done = mission.Completed;
    row.Description.SetText(ToUpper(mission.Definition.Description));
    // The count is capped at the target, so 57 of 50 reads 50/50 until the mission is marked
    // completed.
    row.Progress.SetText(done ? "DONE" : FormatN0(std::min(mission.Current, target)) + "/" + FormatN0(target));
    row.Progress.Tint = done ? DoneColor : GameUiSkin::WarmBrown;
    row.Reward.SetText(std::to_string(mission.Definition.RewardCoins));
    // A completed mission fills the bar whatever its count says. Otherwise 15 of 60 gives 0.25,
    // and the lower bound of 1 avoids a division by zero when the target is 0.
    row.Fill.Rect().AnchorMax.X = done ? 1 : Clamp01(static_cast<float>(mission.Current) / std::max(1, target));
    // Both colours are set on every refresh, because the same row may show an unfinished mission
    // after a finished one.
    row.Fill.Tint = done ? GameUiSkin::Lime : app.CurrentTheme().Secondary;
}

} // namespace Vesperloom
