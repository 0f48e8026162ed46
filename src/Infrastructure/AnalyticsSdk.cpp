#include "Infrastructure/AnalyticsSdk.h"

#include "Base/Json.h"

namespace Vesperloom {

void AnalyticsCredentials::Fields(JsonArchive& field)
{
    field("Platform", Platform);
    field("GameKey", GameKey);
    field("SecretKey", SecretKey);
}

// The switches are not stored, because the game turns them all off.
void AnalyticsSettings::Fields(JsonArchive& field)
{
    field("Platforms", Platforms);
}

} // namespace Vesperloom
