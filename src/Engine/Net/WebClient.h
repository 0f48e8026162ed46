#pragma once

#include "Base/Task.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Vesperloom {

struct WebHeader {
    std::string Name;
    std::string Value;
};

struct WebRequest {
    std::string Url;

    /// A request with a body is a POST, one without a GET.
    std::optional<std::string> JsonBody;

    std::vector<WebHeader> Headers;

    /// For the whole exchange, by the system's clock and not by the frames'.
    std::chrono::milliseconds Timeout;
};

struct WebResponse {
    /// The whole answer arrived, with a success status.
    bool Succeeded = false;

    /// Also that of an error status; empty when the transfer itself failed.
    std::string Body;

    std::string Error;
};

/// HTTPS requests that never hold up a frame. The server's certificate and name are verified and redirects are not
/// followed, so a request reaches the host it names or none.
class WebClient {
public:
    static constexpr std::size_t LargestBody = 1024 * 1024;

    /// Trusts the certificates in that PEM file, or the system's when the path is empty.
    explicit WebClient(std::filesystem::path trustedCertificates);
    ~WebClient();

    /// Failures are told in the response. A cancellation aborts the request at the next poll and cancels the task.
    Task<WebResponse> SendAsync(WebRequest request, CancellationToken cancellation = {});

    /// Moves every request on as far as it can go without waiting. The engine calls it once a frame.
    void Poll();

    bool IsIdle() const { return transfers.empty(); }

private:
    class Library;
    class Transfer;

    std::filesystem::path trusted;
    std::unique_ptr<Library> library;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

} // namespace Vesperloom
