#pragma once

#include "Base/AssetRef.h"
#include "Base/Maths.h"
#include "Core/RuntimeContracts.h"
#include "Engine/Scene/Component.h"

#include <array>
#include <functional>
#include <vector>

namespace Vesperloom {

class AppBootstrapper;
class CreatureSkinSetSO;
class RectTransform;
class UiImage;
class UiText;
struct ThemeDefinitionSO;

/// A number on screen that rolls up once a reward has landed on it. Without a text nothing rolls.
struct RollingCounter {
    UiText* Text = nullptr;
    int From = 0;
    int To = 0;
};

/// Celebrates a reward that has already been granted, by flying its icon to where it belongs. Runs on real time.
class RewardPresentationController : public Component {
public:
    using Completion = std::function<void()>;

    RewardPresentationController(AppBootstrapper& bootstrapper, RectTransform& screenRoot);

    static SpriteRef RewardSprite(RewardType type, const ThemeDefinitionSO& theme);

    bool IsOpen() const;

    // These cover the screen and wait for a tap. A new one replaces the last, whose completion is then never called.
    void Show(const RewardGrant& reward, RectTransform& target, RollingCounter counter, Completion onComplete);
    void ShowCreatureSkinUnlock(const CreatureSkinSetSO& set, RectTransform& target, Completion onComplete);

    /// Flies from `source` at once, and leaves the screen usable. A new one replaces the last in the same way.
    void ShowInstant(const RewardGrant& reward, const RectTransform& source, const RectTransform& target,
                     RollingCounter counter, Completion onComplete);

private:
    static constexpr int IconCount = 5;

    struct FlightStyle;

    /// One of the two forms: its layer and icons, and the reward that it is showing.
    struct Celebration {
        const FlightStyle& Style;
        RectTransform* Layer = nullptr;
        std::array<UiImage*, IconCount> Icons{};
        RollingCounter Counter;
        Completion OnComplete;
        bool Collecting = false;
        /// Its fly-away and flights, so that one form can be stopped without the other.
        std::vector<RoutineHandle> Routines;
    };

    static const FlightStyle FullFlight;
    static const FlightStyle QuickFlight;

    void BuildOverlay(RectTransform& screenRoot);
    void BuildQuickLayer(RectTransform& screenRoot);
    static void BuildIcons(Celebration& celebration, std::string_view namePrefix);

    void ShowFull(const SpriteRef& sprite, std::string_view label, bool shrinkToFit, RectTransform& target,
                  RollingCounter counter, Completion onComplete);
    static void Open(Celebration& celebration, const SpriteRef& sprite, RollingCounter counter, Completion onComplete);
    static void Close(Celebration& celebration);
    static void Stop(Celebration& celebration);
    static void Finish(Celebration& celebration);

    void BeginCollect(Celebration& celebration, const RectTransform& source, const RectTransform& target);
    Routine Collect(Celebration* celebration, Vec2 start, Vec2 end);
    Routine Fly(const Celebration* celebration, int index, Vec2 start, Vec2 end);

    AppBootstrapper& app;
    Celebration full{FullFlight};
    Celebration quick{QuickFlight};
    UiImage* heroIcon = nullptr;
    UiText* amountText = nullptr;
    RectTransform* destination = nullptr;
};

} // namespace Vesperloom
