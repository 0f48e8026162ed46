/*
 * Describes a theme as plain data with a default for its text, unlock terms and colours, so one
 * built without an asset still has a usable palette. Fields ties the same members to JSON.
 */
#pragma once

#include "Base/AssetRef.h"
#include "Base/Maths.h"

#include <string>

namespace Vesperloom {

class JsonArchive;

enum class ThemeUnlockType { Default, LoginReward, Coins, Sponsored, RewardedAd };

/// One world: its colours, its art and how it is gained.
struct ThemeDefinitionSO {
    // Equals ThemeCatalogSO::DefaultId, so a theme that is given no id of its own answers to the
    // default look-up.
    std::string Id = "default";
    std::string DisplayName = "Arcane Glass";
    std::string Description = "The original arcane garden.";
    ThemeUnlockType UnlockType = ThemeUnlockType::Default;
    int UnlockPrice = 0;
    int UnlockLoginDay = 0;

    Color BackgroundTop{0.025f, 0.03f, 0.1f, 1};
    Color BackgroundBottom{0.015f, 0.08f, 0.14f, 1};
    Color Primary{0.48f, 0.25f, 1, 1};
    Color Secondary{0.1f, 0.9f, 0.92f, 1};
    // The fourth number is 0.16 here, where the other colours spelled out have 1.
    Color Glass{0.32f, 0.55f, 1, 0.16f};

    Color ButtonPrimary{0.55f, 0.88f, 0.08f, 1};
    Color ButtonSecondary{0.04f, 0.74f, 0.94f, 1};
    Color ButtonReward{1, 0.55f, 0.035f, 1};
    Color ButtonSpecial{0.62f, 0.24f, 0.88f, 1};
    Color ButtonDanger{0.94f, 0.25f, 0.22f, 1};
    Color ButtonNeutral{0.43f, 0.55f, 0.6f, 1};
    Color HomeArtworkTint = White;
    Color GameplayArtworkTint = White;

    SpriteRef Preview;
    SpriteRef HomeBackground;
    SpriteRef GameplayEnvironment;
    SpriteRef RemoveIcon;
    SpriteRef RerollIcon;

    void Fields(JsonArchive& field);
};

} // namespace Vesperloom
