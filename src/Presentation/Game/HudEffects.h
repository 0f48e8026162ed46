#pragma once

#include "Engine/Ui/UiElement.h"
#include "Gameplay/MergeAward.h"

namespace Vesperloom {

class CreatureCard;
class PieceCatalogSO;
class ScoreSystem;
class UiImage;
class UiText;

/// What the HUD makes of a run's events: the danger warning, score popups, the combo callout, the screen flash and the
/// cards. All of it runs on real time. Its object is the root of the overlays.
class HudEffects : public UiElement {
public:
    HudEffects(const PieceCatalogSO& pieceCatalog, const ScoreSystem& scoreSystem, RectTransform& safeArea);

    void OnDangerChanged(float progress);
    void OnFeedbackPlayed(const MergeAward& award);
    void OnPieceDiscovered(const std::string& pieceId);
    void HideCards();

private:
    void Awake() override;

    void Celebrate(const MergeAward& award);
    Routine Flash(int level);
    Routine CallOutCombo(int combo);
    Routine PopUpScore(MergeAward award);

    const PieceCatalogSO& catalog;
    const ScoreSystem& score;
    UiText& warningText;
    UiText& comboText;
    CreatureCard* discoveryCard = nullptr;
    CreatureCard* celebrationCard = nullptr;
    UiImage* mergeFlash = nullptr;
    RoutineHandle flashRoutine;
    RoutineHandle comboRoutine;
};

} // namespace Vesperloom
