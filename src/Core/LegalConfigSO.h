#pragma once

#include <string>
#include <string_view>

namespace Vesperloom {

class JsonArchive;

/// The publisher and the addresses that a store release must name.
struct LegalConfigSO {
    std::string Publisher = "Kestrelmoor";
    std::string TermsOfUseUrl;
    std::string PrivacyPolicyUrl;
    std::string SupportUrl;
    std::string SupportContact;

    static bool IsHttps(std::string_view value);
    bool HasValidReleaseValues() const;

    void Fields(JsonArchive& field);
};

} // namespace Vesperloom
