/*
 * Turns short names and icon kinds into resource paths and asks the resource store for their
 * sprites. The ornaments have a folder of their own; Load and Icon work below Root.
 */
#include "Presentation/Toolkit/GameUiSkin.h"

#include "Engine/Engine.h"
#include "Engine/Resources/ResourceStore.h"

namespace Vesperloom::GameUiSkin {

namespace {

/// In the order of PremiumIconKind.
constexpr const char* IconNames[] = {"settings", "collection", "goals", "shop",    "daily", "gift", "coin",
                                     "sound",    "haptics",    "home",  "restart", "close", "play"};

SpriteRef LoadOrnament(const char* name)
{
    return Engine::Resources().LoadSprite(std::string("Vesperloom/UI/RurivaVodovi/") + name);
}

} // namespace

SpriteRef Load(std::string_view path)
{
    return Engine::Resources().LoadSprite(std::string(Root).append(path));
}

SpriteRef Icon(PremiumIconKind kind)
{
    // The enumerator's value is the index: Coin is 6 and gives "Icons/icon_coin". A value outside
    // the table gives an empty sprite, not a read past its end.
    const auto index = static_cast<std::size_t>(kind);
    return index < std::size(IconNames) ? Load(std::string("Icons/icon_") + IconNames[index]) : nullptr;
}

// clang-format off
SpriteRef PopupPanel() { return LoadOrnament("popup_panel"); }
SpriteRef WorldPreviewFrameWide() { return LoadOrnament("world_preview_frame_wide"); }
SpriteRef RewardedAdIcon() { return LoadOrnament("icon_rewarded_ad"); }
SpriteRef SolanaWalletIcon() { return LoadOrnament("icon_solana_wallet"); }
// clang-format on

} // namespace Vesperloom::GameUiSkin
