#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/http/certificate.h"

namespace asteron::server {

class LocalServer;
struct HttpAnswer;

/// How long a client may make the listener wait, and how much it may make it hold.
struct ListenerLimits {
    /// A connection that sends nothing for this long after its accept, its handshake or its last answer is closed.
    std::chrono::milliseconds idle{1000};
    /// A request, handshake, header and body, arrives whole within this of the accept or of the last answer, or its
    /// connection is cut: on loopback the game's largest takes milliseconds.
    std::chrono::milliseconds arrival{3000};
    /// An answer is taken whole within this of its first byte, however slowly the client reads, or its connection is
    /// cut.
    std::chrono::milliseconds send{5000};
    /// Far more than the game opens, and far fewer than the files a program may hold. A new one takes the place of
    /// one whose client has gone while the listener waited for it, or else of the one whose client has been silent
    /// longest since the listener handed it the turn; one that waits for the listener goes after those, a whole
    /// request that waits for a worker last, and one that a worker has never.
    std::size_t connections = 512;
    /// The requests that arrive or wait for a worker and the answers that wait for their readers hold at most this.
    /// Past it the unfinished requests and the untaken answers give way, the request that began to be held earliest
    /// or the answer whose reader has taken nothing for longest first, so that a request that arrives at once, or an
    /// answer that is taken, is never the one; while whole requests alone hold this much, nobody reads more until the
    /// workers have taken some.
    std::size_t heldBytes = 64 << 20;
};

/// Serves a `LocalServer` over HTTPS on the loopback address, on threads of its own, for as long as it lives.
class HttpsListener {
public:
    /// Answers a request, given its method, its path without the query and percent-decoded, and its body. It runs on
    /// a worker of the listener, never on a thread that carries connections.
    using Handler = std::function<HttpAnswer(std::string_view method, std::string_view path, std::string_view body)>;

    /// Listens at once; `port` 0 takes any free one. The certificate is kept in `folder`. Throws when it cannot listen.
    HttpsListener(LocalServer& server, const std::filesystem::path& folder, int port = 0);
    /// Serves `handler` in place of a local server, within `limits`.
    HttpsListener(Handler handler, const std::filesystem::path& folder, int port = 0,
                  const ListenerLimits& limits = {});
    /// Lets the answers being made end, and closes every connection.
    ~HttpsListener();
    HttpsListener(const HttpsListener&) = delete;
    HttpsListener& operator=(const HttpsListener&) = delete;

    /// The address without a path, such as "https://127.0.0.1:8443".
    std::string Origin() const;
    /// The PEM file of the certificate that the client must pin.
    const std::filesystem::path& CertificateFile() const { return files.certificate; }

private:
    class Service;

    CertificateFiles files;
    std::unique_ptr<Service> service;
};

}  // namespace asteron::server
