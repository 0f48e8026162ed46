/*
 * Binds a theme's members to their JSON keys: first its identity and unlock terms, then its
 * colours and tints, then its sprites. A member added to the struct is not archived until it gets
 * a line here, and a changed key no longer matches existing theme assets.
 */
#include "Core/ThemeDefinitionSO.h"

#include "Base/Json.h"

namespace Vesperloom {

void ThemeDefinitionSO::Fields(JsonArchive& field)
{
    field("Id", Id);
    field("DisplayName", DisplayName);
    field("Description", Description);
    // UnlockPrice and UnlockLoginDay are archived whatever the unlock type is; nothing here checks
    // that they fit it.
    field("UnlockType", UnlockType);
    field("UnlockPrice", UnlockPrice);
    field("UnlockLoginDay", UnlockLoginDay);
    field("BackgroundTop", BackgroundTop);
    field("BackgroundBottom", BackgroundBottom);
    field("Primary", Primary);
    field("Secondary", Secondary);
    field("Glass", Glass);
    field("ButtonPrimary", ButtonPrimary);
    field("ButtonSecondary", ButtonSecondary);
    field("ButtonReward", ButtonReward);
    field("ButtonSpecial", ButtonSpecial);
    field("ButtonDanger", ButtonDanger);
    field("ButtonNeutral", ButtonNeutral);
    field("HomeArtworkTint", HomeArtworkTint);
    field("GameplayArtworkTint", GameplayArtworkTint);
    field("Preview", Preview);
    field("HomeBackground", HomeBackground);
    field("GameplayEnvironment", GameplayEnvironment);
    field("RemoveIcon", RemoveIcon);
    field("RerollIcon", RerollIcon);
}

} // namespace Vesperloom
