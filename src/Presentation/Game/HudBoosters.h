#pragma once

#include "Base/AssetRef.h"
#include "Base/Event.h"
#include "Base/Maths.h"

namespace Vesperloom {

class AppBootstrapper;
class GameSessionController;
class HudToast;
class RectTransform;
class UiButton;
class UiImage;
class UiText;

/// The two booster buttons with their charges, and the hint that points a player in trouble at them.
class HudBoosters {
public:
    HudBoosters(GameSessionController& gameSession, AppBootstrapper& bootstrap, RectTransform& safeArea,
                HudToast& hudToast);

    /// Gives the hint, at most once a run, when it is due.
    void OfferHint(float dangerProgress, bool tutorialOpen);

private:
    struct BoosterButton {
        UiButton& Button;
        UiText& ChargeText;
        UiImage& SelectionRing;

        void Show(int charges, bool allowed) const;
        void PulseIfAvailable(int charges) const;
    };

    static BoosterButton BuildBoosterButton(const std::string& name, RectTransform& parent, const SpriteRef& icon,
                                            Vec2 anchor, std::function<void()> onClick);

    void RefreshBoosters();
    void ToggleRemove();
    void Reroll();
    void OnRemoveSelectionChanged(bool selecting);

    GameSessionController& session;
    AppBootstrapper& app;
    HudToast& toast;
    RectTransform& bottomBand;
    BoosterButton remove;
    BoosterButton reroll;
    bool boosterHintShownThisRun = false;
    Subscriptions listening;
};

} // namespace Vesperloom
