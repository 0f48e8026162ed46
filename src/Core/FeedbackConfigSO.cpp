/*
 * Ties the merge feedback settings to their archive keys, one call for each member; a new member
 * needs its own call to be stored.
 */
#include "Core/FeedbackConfigSO.h"

#include "Base/Json.h"

namespace Vesperloom {

void FeedbackConfigSO::Fields(JsonArchive& field)
{
    field("MergeDuration", MergeDuration);
    field("MergeOvershoot", MergeOvershoot);
    field("CameraShakeSmall", CameraShakeSmall);
    field("CameraShakeLarge", CameraShakeLarge);
    field("LandingImpulseThreshold", LandingImpulseThreshold);
}

} // namespace Vesperloom
