/*
 * Extracts the error code from a failed response's JSON body, falling back to the transport's
 * error text.
 */
#include "Infrastructure/BackendAnswer.h"

#include "Base/Strings.h"

namespace Vesperloom {

namespace {

struct ErrorPayload {
    std::string error;

    void Fields(JsonArchive& field) { field("error", error); }
};

} // namespace

std::string ReadBackendError(const WebResponse& response)
{
    try {
        const std::string code = FromJson<ErrorPayload>(response.Body).error;
        // A body that parses but holds a blank code falls back too.
        return IsBlank(code) ? response.Error : code;
    } catch (const JsonError&) {
        return response.Error;
    }
}

} // namespace Vesperloom
