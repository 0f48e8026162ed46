#pragma once

#include <memory>

namespace Vesperloom {

class HomeSceneContext;
class OnlineBoard;
class RectTransform;
struct RunHistoryEntryData;

enum class LeaderboardTab { Local, World, Weekly };

/// The three boards behind their tabs. The local one, of the best runs on this device, is built here.
class LeaderboardModal {
public:
    explicit LeaderboardModal(HomeSceneContext& homeScreen);
    ~LeaderboardModal();

    /// Opens on the local board.
    void Show();

private:
    void ShowTab(LeaderboardTab tab);
    void CancelLeaderboardLoad();
    void BuildLeaderboardTabs(LeaderboardTab selected);
    void BuildLocalLeaderboard();
    void BuildRunHistoryHeader();
    void BuildRunHistoryRow(int index, const RunHistoryEntryData& run, RectTransform& list);
    void BuildEmptyState();

    HomeSceneContext& home;
    /// There while an online tab is on screen.
    std::unique_ptr<OnlineBoard> leaderboardLoad;
};

} // namespace Vesperloom
