#pragma once

#include "Base/Event.h"
#include "Core/RuntimeContracts.h"

namespace Vesperloom {

class AppBootstrapper;
class CreaturePortrait;
class GameSessionController;
class RectTransform;
class UiImage;
class UiText;

/// The run at a glance: the score, the best score, the next creature and, when the drops are limited, the moves left.
class HudReadouts {
public:
    HudReadouts(GameSessionController& session, AppBootstrapper& bootstrap, RectTransform& topBand,
                RectTransform& safeArea);

    void PunchScore();

private:
    void BuildNextCard(RectTransform& topBand);
    void BuildDropLimitBadge(RectTransform& safeArea);

    void OnScoreChanged(int value);
    void OnQueueChanged(int next, bool nextGolden);
    void OnDropProgressChanged(int completed, int maximum);
    void ConfigureNextCard(const RunRequest& request);
    void ResetNextPreviewLayout();

    AppBootstrapper& app;
    UiText& scoreText;
    UiText& bestText;
    CreaturePortrait* nextCreature = nullptr;
    UiText* nextLabel = nullptr;
    UiImage* dropLimitBadge = nullptr;
    UiText* dropLimitCount = nullptr;
    Subscriptions listening;
};

} // namespace Vesperloom
