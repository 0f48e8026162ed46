#include "Support/HttpsPeer.h"

#include "Base/Strings.h"
#include "Support/TempFolder.h"

#include <httplib.h>
#include <openssl/pem.h>

namespace Vesperloom {

namespace {

using namespace std::chrono_literals;

/// A board looks up the names of all its rows at once, and each held answer keeps a thread.
constexpr int Connections = 32;

/// The client moves on only when the game runs a frame. On a busy machine, the library's own five seconds may not do.
constexpr auto Patience = 120s;

/// On a machine that names a proxy, loopback would be sent there too. Set before any thread can read the environment.
[[maybe_unused]] const int Direct = setenv("no_proxy", "*", 1);

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> Certify(EVP_PKEY* key, const std::string& address)
{
    Owned<X509> certificate(X509_new(), X509_free);
    X509* const raw = certificate.get();
    X509_set_version(raw, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(raw), -3600);
    X509_gmtime_adj(X509_getm_notAfter(raw), 7 * 24 * 3600);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(raw), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Test peer"), -1, -1, 0);
    X509_set_issuer_name(raw, X509_get_subject_name(raw));
    X509_set_pubkey(raw, key);
    const Owned<X509_EXTENSION> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()), X509_EXTENSION_free);
    X509_add_ext(raw, names.get(), -1);
    if (X509_sign(raw, key, EVP_sha256()) == 0)
        throw std::runtime_error("The peer's certificate could not be made.");
    return certificate;
}

PeerRequest Describe(const httplib::Request& request)
{
    PeerRequest described{.Method = request.method, .Target = request.target, .Body = request.body};
    for (const auto& [name, value] : request.headers) {
        const bool addedByServer = name.starts_with("REMOTE_") || name.starts_with("LOCAL_");
        if (!addedByServer)
            described.Headers[ToLower(name)] = value;
    }
    return described;
}

/// This process's sockets whose own end is at that port. The server library tells nobody of its connections.
std::vector<int> SocketsAt(int port)
{
    std::vector<int> sockets;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        sockaddr_in local{};
        socklen_t size = sizeof local;
        const int descriptor = std::stoi(entry.path().filename());
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size) == 0 && local.sin_family == AF_INET &&
            ntohs(local.sin_port) == port)
            sockets.push_back(descriptor);
    }
    return sockets;
}

} // namespace

struct HttpsPeer::Server {
    Server(Handler handler, const std::string& address)
        : Answer(std::move(handler)), Certificate(Certify(Key.get(), address))
    {}

    void Serve(const httplib::Request& request, httplib::Response& response)
    {
        const int releasesBefore = Releases;
        const PeerAnswer answer = Answer(Describe(request));
        while (answer.Held && Releases == releasesBefore && !Stopping && !SocketsAt(request.remote_port).empty())
            std::this_thread::sleep_for(10ms);

        response.status = answer.Status;
        if (!answer.Location.empty())
            response.set_header("Location", answer.Location);
        if (!answer.CutOff) {
            response.set_content(answer.Body, "application/json");
            return;
        }
        response.set_content_provider(answer.Body.size() + 1, "application/json",
                                      [body = answer.Body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }

    const Handler Answer;
    const TempFolder Folder;
    const Owned<EVP_PKEY> Key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    const Owned<X509> Certificate;
    httplib::SSLServer Https{Certificate.get(), Key.get()};
    int Port = 0;
    std::atomic<int> Releases = 0;
    std::atomic<bool> Stopping = false;
    std::thread Listener;
};

HttpsPeer::HttpsPeer(Handler handler, const std::string& certifiedAddress)
    : server(std::make_unique<Server>(std::move(handler), certifiedAddress))
{
    const Owned<BIO> file(BIO_new_file(CertificateFile().c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), server->Certificate.get());

    auto& https = server->Https;
    const auto serve = std::bind_front(&Server::Serve, server.get());
    https.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    https.set_read_timeout(Patience).set_write_timeout(Patience).set_keep_alive_timeout(Patience.count());
    https.new_task_queue = [] { return new httplib::ThreadPool(Connections); };

    // The library's own backlog is 5, and a connection beyond that waits a whole second.
    const auto listening = std::make_shared<int>(-1);
    https.set_socket_options([listening](int socket) { *listening = socket; });
    server->Port = https.bind_to_any_port("127.0.0.1");
    if (server->Port < 0 || listen(*listening, SOMAXCONN) != 0)
        throw std::runtime_error("The peer could not listen on loopback.");

    server->Listener = std::thread([&https] { https.listen_after_bind(); });
    while (!https.is_running())
        std::this_thread::yield();
}

HttpsPeer::~HttpsPeer()
{
    Stop();
}

std::string HttpsPeer::Url() const
{
    return "https://127.0.0.1:" + std::to_string(server->Port);
}

std::filesystem::path HttpsPeer::CertificateFile() const
{
    return server->Folder.Path() / "certificate.pem";
}

void HttpsPeer::Release()
{
    ++server->Releases;
}

void HttpsPeer::Stop()
{
    if (!server->Listener.joinable())
        return;
    server->Stopping = true;
    server->Https.stop();
    // A thread that is reading would otherwise wait for a client that cannot move on until this returns.
    for (const int connection : SocketsAt(server->Port))
        shutdown(connection, SHUT_RDWR);
    server->Listener.join();
}

} // namespace Vesperloom
