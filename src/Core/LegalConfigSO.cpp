/*
 * Judges by form alone whether the legal details are complete enough for a release; no address is
 * opened.
 */
#include "Core/LegalConfigSO.h"

#include "Base/Json.h"
#include "Base/Strings.h"

namespace Vesperloom {

bool LegalConfigSO::IsHttps(std::string_view value)
{
    return ToLower(value).starts_with("https://");
}

bool LegalConfigSO::HasValidReleaseValues() const
{
    // The addresses start empty, so a default config fails.
    return !IsBlank(Publisher) && IsHttps(TermsOfUseUrl) && IsHttps(PrivacyPolicyUrl) && IsHttps(SupportUrl) &&
           !IsBlank(SupportContact);
}

void LegalConfigSO::Fields(JsonArchive& field)
{
    field("Publisher", Publisher);
    field("TermsOfUseUrl", TermsOfUseUrl);
    field("PrivacyPolicyUrl", PrivacyPolicyUrl);
    field("SupportUrl", SupportUrl);
    field("SupportContact", SupportContact);
}

} // namespace Vesperloom
