#pragma once

#include "Base/Json.h"
#include "Base/Log.h"
#include "Core/BackendContracts.h"
#include "Engine/Net/WebClient.h"

namespace Vesperloom {

inline constexpr const char* InvalidBackendResponse = "invalid_backend_response";

/// The server's own code for a failed request when its body holds one, else the transport's text.
std::string ReadBackendError(const WebResponse& response);

/// What a response of the backend means. Whatever the body holds, this does not throw.
template <class Payload>
BackendResult<Payload> ReadBackendAnswer(const WebResponse& response)
{
    if (!response.Succeeded)
        return BackendResult<Payload>::Failure(ReadBackendError(response));
    try {
        return BackendResult<Payload>::Success(FromJson<Payload>(response.Body));
    } catch (const JsonError& failure) {
        Log::Warning(std::string("Backend response could not be parsed: ") + failure.what());
        return BackendResult<Payload>::Failure(InvalidBackendResponse);
    }
}

} // namespace Vesperloom
