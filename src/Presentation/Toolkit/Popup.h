#pragma once

#include "Engine/Ui/UiElement.h"

#include <functional>

namespace Vesperloom {

class UiImage;
class UiText;

struct PopupOptions {
    Color Dim{0.1f, 0.12f, 0.18f, 0.72f};
    std::string_view PanelName;
    Anchors Panel;
    std::string_view BannerName = "TitleBanner";
    /// In the panel.
    Anchors Banner;
    std::string_view Title;
    float TitleSize = 43;
    /// In the banner.
    Anchors TitlePlace{{0.13f, 0.24f}, {0.87f, 0.92f}};
    /// With an action, the panel gets a "Close" button that runs it.
    std::function<void()> OnClose;
    Pin ClosePlace{{1, 1}, Square(90), {-58, -52}};
};

/// A panel with a title banner, over a veil that dims the screen and takes the pointer. Its object is the veil.
class Popup : public UiElement {
public:
    /// It starts hidden.
    static Popup& Build(std::string_view name, RectTransform& parent, const PopupOptions& options);

    Popup(UiImage& panelImage, UiText& titleText) : panel(panelImage), title(titleText) {}

    /// The parent of its contents.
    RectTransform& Panel() const;
    UiText& Title() const { return title; }

    bool IsOpen() const { return Object().IsActive(); }

    /// Switches it on in front of its siblings and plays the panel's entrance, also when it is already open.
    void Show(float distance = 42, float duration = 0.28f);
    void Hide() { Object().SetActive(false); }

private:
    UiImage& panel;
    UiText& title;
};

} // namespace Vesperloom
