#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Component.h"
#include "Presentation/Home/ModalTitles.h"

#include <functional>
#include <string_view>

namespace Vesperloom {

class AppBootstrapper;
class CreaturePortrait;
class GameObject;
class HomeToast;
class Popup;
class RectTransform;
class RewardPresentationController;
class UiText;
struct RewardGrant;

/// The home screen: its header and buttons, and the one modal that every feature opens in. Each feature is a class of
/// its own, which calls ShowModal and then fills ModalContent.
class HomeSceneContext : public Component {
public:
    /// Without templates it shows the layout as it is coded, to whoever is writing one.
    explicit HomeSceneContext(bool withoutTemplates = false);
    ~HomeSceneContext() override;

    AppBootstrapper& App() const { return *app; }

    /// Opens the modal empty, in place of any other.
    void ShowModal(std::string_view title);
    void CloseModal();
    bool IsModalOpen() const;
    bool IsModalOpen(std::string_view title) const;

    RectTransform& ModalPanel() const;
    RectTransform& ModalContent() const { return *modalContent; }
    void ClearModalContent();

    /// Lays the open modal's template over what has just been built. Its paths start below the panel, with "Content".
    void ApplyModalTemplate();

    /// Runs once, when the open modal is replaced or closed, or the scene ends. Set it after ShowModal.
    void SetModalCleanup(std::function<void()> cleanup);

    void ShowToast(std::string_view message);
    void RefreshHeader();
    void RefreshProfileHeader();

    /// Hides the modal for the full celebration of a grant, and calls `reopen` when that is over.
    void CelebrateClaim(const RewardGrant& granted, int previousCoins, std::function<void()> reopen);

    // A celebration, and the parts of the screen that its rewards fly to.
    RewardPresentationController& RewardPresenter() const { return *rewardPresenter; }
    UiText& CoinText() const { return *coinText; }
    RectTransform& CoinTarget() const { return *coinTarget; }
    RectTransform& ShopTarget() const { return *shopTarget; }
    RectTransform& ProfileAvatarRoot() const;

    void Play();
    void PlayDaily();
    void PlayDropLimit();

    void ShowProfile();
    void ShowRunHistory();
    void ShowCollection();
    void ShowGoals();
    void ShowShop();
    void ShowSettings();
    void ShowDailyChallenge();
    void ShowLoginRewards();
    void ShowArcaneAtelier();
    void ShowThemeGallery() { ShowArcaneAtelier(); }

private:
    struct Modals;

    void Awake() override;
    void Update() override;

    void Build(RectTransform& canvas);
    void BuildHeader(RectTransform& safeArea);
    void BuildPlayButtons(RectTransform& safeArea);
    void BuildFeatureButtons(RectTransform& safeArea);
    void BuildModal(RectTransform& root);
    void Listen();
    void HideModal();
    std::string_view TemplateKeyForModal(std::string_view title) const;
    void ApplyEditableTemplate(RectTransform& target, std::string_view key) const;
    void StartPreparedRun();

    const bool suppressEditableTemplates;
    AppBootstrapper* app = nullptr;

    UiText* coinText = nullptr;
    RectTransform* coinTarget = nullptr;
    RectTransform* shopTarget = nullptr;
    CreaturePortrait* profileAvatar = nullptr;
    GameObject* dailyNotification = nullptr;
    GameObject* loginNotification = nullptr;
    GameObject* goalsNotification = nullptr;
    HomeToast* toast = nullptr;
    Popup* modal = nullptr;
    RectTransform* modalContent = nullptr;
    RewardPresentationController* rewardPresenter = nullptr;

    std::unique_ptr<Modals> modals;
    Subscriptions listening;
};

} // namespace Vesperloom
