/*
 * Gives the UI one place for its colours and sprite paths. The inline getters pass a fixed path to
 * Load, which puts Root in front of it. Nothing is kept here, so each call asks the resource store
 * again.
 */
#pragma once

#include "Base/AssetRef.h"
#include "Base/Maths.h"

#include <string_view>

namespace Vesperloom {

// Icon uses the value as an index into its table of names, so a new kind needs its name at the
// same position there.
enum class PremiumIconKind {
    Settings,
    Collection,
    Goals,
    Shop,
    Daily,
    Gift,
    Coin,
    Sound,
    Haptics,
    Home,
    Restart,
    Close,
    Play
};

/// The warm palette and the sprites that the UI is dressed in. A sprite that is missing comes back empty.
namespace GameUiSkin {

// The slash at the end is needed, as Load appends the path directly.
inline constexpr std::string_view Root = "Vesperloom/UI/GameSkin/";

inline constexpr Color Ink{0.19f, 0.15f, 0.17f};
inline constexpr Color WarmBrown{0.54f, 0.25f, 0.12f};
inline constexpr Color MutedBrown{0.66f, 0.40f, 0.22f};
inline constexpr Color Cream{1, 0.96f, 0.80f};
inline constexpr Color Sky{0.12f, 0.73f, 0.93f};
inline constexpr Color Lime{0.55f, 0.88f, 0.08f};
inline constexpr Color Coral{0.96f, 0.30f, 0.24f};
// This passes PremiumUiFactory's test for gold, so a button with this accent becomes a Reward
// unless its stated role or its words decide first.
inline constexpr Color Gold{1, 0.72f, 0.08f};

/// The path is relative to Root.
SpriteRef Load(std::string_view path);
SpriteRef Icon(PremiumIconKind kind);

// These four come from a folder outside Root, so they do not go through Load.
SpriteRef PopupPanel();
SpriteRef WorldPreviewFrameWide();
SpriteRef RewardedAdIcon();
SpriteRef SolanaWalletIcon();

// clang-format off
inline SpriteRef Panel() { return Load("Chrome/panel_cream"); }
inline SpriteRef MediumPanel() { return Load("Chrome/panel_medium_cream"); }
inline SpriteRef WidePanel() { return Load("Chrome/panel_wide_cream"); }
inline SpriteRef UltraWidePanel() { return Load("Chrome/panel_ultrawide_cream"); }
inline SpriteRef TitleBanner() { return Load("Chrome/title_banner_orange"); }
inline SpriteRef Counter() { return Load("Chrome/counter_cream"); }
inline SpriteRef GreenButton() { return Load("Chrome/button_green"); }
inline SpriteRef WideGreenButton() { return Load("Chrome/button_wide_green"); }
inline SpriteRef UltraWideGreenButton() { return Load("Chrome/button_ultrawide_green"); }
inline SpriteRef YellowButton() { return Load("Chrome/button_yellow"); }
inline SpriteRef CloseButton() { return Load("Chrome/button_close_red"); }
inline SpriteRef SquareButton() { return Load("Chrome/button_square_blue"); }
inline SpriteRef NotificationMark() { return Load("Icons/icon_notification_mark"); }
inline SpriteRef DailyChallengeIllustration() { return Load("Icons/icon_daily_challenge_magic"); }
// clang-format on

} // namespace GameUiSkin

} // namespace Vesperloom
