#pragma once

#include "Core/RuntimeContracts.h"
#include "Presentation/Toolkit/Popup.h"

namespace Vesperloom {

class AppBootstrapper;

/// The summary of a finished run: its score, what it earned and what is now ready to be claimed.
class GameOverOverlay {
public:
    GameOverOverlay(AppBootstrapper& bootstrap, RectTransform& overlayRoot, std::function<void()> restart,
                    std::function<void()> goHome);

    /// Hides it, and notes the best score and the coins that the new run will be measured against.
    void OnRunStarted();

    /// Call it once the run's coins have been granted.
    void Show(const RunResult& result);

private:
    void BuildResult();
    void BuildButtons(std::function<void()> restart, std::function<void()> goHome);
    std::string RewardLine(const RunResult& result) const;
    std::string StatsLines(const RunResult& result) const;

    AppBootstrapper& app;
    Popup& popup;
    UiText* gameOverScore = nullptr;
    UiText* gameOverReward = nullptr;
    UiText* gameOverStats = nullptr;
    int bestScoreAtRunStart = 0;
    int coinsAtRunStart = 0;
};

} // namespace Vesperloom
