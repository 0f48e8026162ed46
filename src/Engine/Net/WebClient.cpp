/*
 * Sends web requests over curl's multi interface without blocking the caller. SendAsync queues a
 * Transfer and returns its task, and Poll moves all of them forward, so answers, timeouts and
 * cancellations come through only while Poll is called regularly. Failures of the network or the
 * server end in a WebResponse with an Error, not in an exception. A Transfer lives until its task
 * is completed.
 */
#include "Engine/Net/WebClient.h"

#include "Base/Strings.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

namespace Vesperloom {

/// Started by the first request, so that a game played offline never pays for it.
class WebClient::Library {
public:
    Library()
    {
        // Never undone: an abandoned name lookup may still be running in the library.
        static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        // The outcome of the global start is kept for the whole process, so a failure there fails
        // each later attempt too.
        if (started == CURLE_OK)
            multi.reset(curl_multi_init());
        if (!multi)
            throw std::runtime_error("The web library could not be started.");
    }

    CURLM* Multi() const { return multi.get(); }

private:
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
};

/// One request on its way. Destroying it aborts the request.
class WebClient::Transfer {
public:
    // Joins the multi handle as its last step, so a constructor that throws earlier leaves nothing
    // behind in it. The owner must outlive the transfer, whose destructor calls it again.
    Transfer(CURLM* owner, WebRequest sent, const std::filesystem::path& trusted, CancellationToken token)
        : multi(owner), request(std::move(sent)), cancellation(std::move(token))
    {
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "https");
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout.count()));
        // Keeps curl from using signals for its timeouts, which would not go well with other
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Without this, a request that ends during its name lookup waits for the resolver's thread.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // Curl keeps this address, so a Transfer must stay where it is. SendAsync holds each by
        // pointer, and the list can grow freely.
        Set(CURLOPT_WRITEDATA, &body);
        Trust(trusted);

        if (request.JsonBody) {
            // Curl does not copy the body but reads it from request, which lives as long as the
            // transfer. Setting it also makes the request a POST.
            Set(CURLOPT_POSTFIELDS, request.JsonBody->data());
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.JsonBody->size()));
            AddHeader({"Content-Type", "application/json"});
        }
        for (const auto& header : request.Headers)
            AddHeader(header);
        Set(CURLOPT_HTTPHEADER, headers.get());

        if (const CURLMcode added = curl_multi_add_handle(multi, easy.get()); added != CURLM_OK)
            throw std::runtime_error(curl_multi_strerror(added));
    }

    ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

    CURL* Handle() const { return easy.get(); }
    Task<WebResponse> Response() const { return response.GetTask(); }

    void Finish(CURLcode outcome)
    {
        if (outcome != CURLE_OK) {
            // Receive is what causes a write error, by refusing data beyond the limit.
            const char* error = outcome == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(outcome);
            response.TrySetResult({.Error = error});
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Redirects are not followed, so a 302 ends here as "HTTP 302". The body is passed on in
        // failure too, as it may explain the error.
        const bool succeeded = status >= 200 && status < 300;
        response.TrySetResult({succeeded, std::move(body), succeeded ? "" : fmt::format("HTTP {}", status)});
    }

    void CancelIfAsked()
    {
        // Has no effect once Finish has set a result.
        if (cancellation.IsCancellationRequested())
            response.TrySetCancelled();
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        // Also reports a failed curl_easy_init, since curl answers a null handle with an error.
        if (const CURLcode outcome = curl_easy_setopt(easy.get(), option, value); outcome != CURLE_OK)
            throw std::runtime_error(curl_easy_strerror(outcome));
    }

    void Trust(const std::filesystem::path& trusted)
    {
        constexpr const char* None = nullptr;
        if (!trusted.empty()) {
            Set(CURLOPT_CAINFO, trusted.c_str());
            // Clears the default folder, so that the given file alone decides what is trusted.
            Set(CURLOPT_CAPATH, None);
            return;
        }
        // The system's bundle is parsed whole, which takes several frames. Its folder is read one issuer at a time.
        const char* folder = nullptr;
        curl_easy_getinfo(easy.get(), CURLINFO_CAPATH, &folder);
        // Where curl was built without a folder, the bundle has to stay, or no certificate could
        // be checked.
        if (folder)
            Set(CURLOPT_CAINFO, None);
    }

    void AddHeader(const WebHeader& header)
    {
        const std::string line = header.Name + ": " + header.Value;
        // A line break in a value would start a header of its own.
        if (HasControlCharacter(line))
            throw std::runtime_error("A request header holds a control character");
        curl_slist* const list = curl_slist_append(headers.get(), line.c_str());
        if (!list)
            throw std::bad_alloc();
        // Appending to a list returns its unchanged head, and resetting to that would free the
        // list in use. Only the first header brings a new head.
        if (!headers)
            headers.reset(list);
    }

    // Curl passes 1 as the element size, so the count is the number of bytes.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* target)
    {
        auto& body = *static_cast<std::string*>(target);
        // Tested before appending, so the body never grows past the limit, even when the server
        // announces no length.
        if (body.size() + size > LargestBody)
            return CURL_WRITEFUNC_ERROR;
        body.append(data, size);
        return size;
    }

    CURLM* const multi;
    const WebRequest request;
    const CancellationToken cancellation;
    const TaskCompletionSource<WebResponse> response;
    std::string body;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    // Declared last and so destroyed first, while the headers and the request that it points to
    // still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

WebClient::WebClient(std::filesystem::path trustedCertificates) : trusted(std::move(trustedCertificates)) {}

WebClient::~WebClient() = default;

Task<WebResponse> WebClient::SendAsync(WebRequest request, CancellationToken cancellation)
{
    try {
        // Stays null when the start fails, so the next request tries again.
        if (!library)
            library = std::make_unique<Library>();
        transfers.push_back(std::make_unique<Transfer>(library->Multi(), std::move(request), trusted, cancellation));
    } catch (const std::runtime_error& failure) {
        return CompletedTask(WebResponse{.Error = failure.what()});
    }

    // Taken before the transfer may be dropped below. The caller's task does not depend on the
    // Transfer living on.
    const Task<WebResponse> response = transfers.back()->Response();
    // A token that is already cancelled ends the request before Poll has sent anything.
    transfers.back()->CancelIfAsked();
    if (response.IsCompleted())
        transfers.pop_back();
    return response;
}

void WebClient::Poll()
{
    // Until the first request there is no library to call.
    if (IsIdle())
        return;
    int count = 0;
    curl_multi_perform(library->Multi(), &count);
    // count is only there because curl asks for it. A null message ends the loop.
    while (const CURLMsg* message = curl_multi_info_read(library->Multi(), &count)) {
        if (message->msg == CURLMSG_DONE)
            (*std::ranges::find(transfers, message->easy_handle, &Transfer::Handle))->Finish(message->data.result);
    }

    // Only now, so that an answer which has arrived wins over a cancellation in the same frame.
    for (const auto& transfer : transfers)
        transfer->CancelIfAsked();
    // Waits until the messages are drained, because removing a handle from curl also discards its
    // message.
    std::erase_if(transfers, [](const auto& transfer) { return transfer->Response().IsCompleted(); });
}

} // namespace Vesperloom
