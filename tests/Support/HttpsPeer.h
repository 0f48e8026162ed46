#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Vesperloom {

struct PeerRequest {
    std::string Method;
    /// The path and the query, as sent.
    std::string Target;
    /// By name in lower case.
    std::map<std::string, std::string> Headers;
    std::string Body;

    /// Empty when it was not sent.
    std::string Header(const std::string& name) const { return Headers.contains(name) ? Headers.at(name) : ""; }
};

struct PeerAnswer {
    int Status = 200;
    std::string Body;
    /// Where a redirect points.
    std::string Location;
    /// The connection is dropped half-way through the body.
    bool CutOff = false;
    /// Nothing is sent until the peer is told to Release, or the client has given up.
    bool Held = false;
};

/// An HTTPS server on loopback, with a certificate of its own that is made on the spot.
class HttpsPeer {
public:
    /// Runs on the server's threads, possibly on several at once.
    using Handler = std::function<PeerAnswer(const PeerRequest&)>;

    explicit HttpsPeer(Handler handler, const std::string& certifiedAddress = "127.0.0.1");
    ~HttpsPeer();

    /// "https://127.0.0.1:port"
    std::string Url() const;

    /// What a client must trust.
    std::filesystem::path CertificateFile() const;

    /// Sends the answers that are being held.
    void Release();

    /// Refuses every connection from now on.
    void Stop();

private:
    struct Server;

    std::unique_ptr<Server> server;
};

} // namespace Vesperloom
