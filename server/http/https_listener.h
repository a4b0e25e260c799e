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
    /// A connection that sends nothing for this long after its accept, its handshake or its last answer is closed;
    /// past the bound on what is held, one whose client makes no progress for this long while it holds a part of a
    /// request or an answer is cut.
    std::chrono::milliseconds idle{1000};
    /// A request, handshake, header and body, arrives whole within this of the accept or of the last answer, or its
    /// connection is cut: on loopback the game's largest takes milliseconds.
    std::chrono::milliseconds arrival{3000};
    /// An answer is taken whole within this of its first byte, however slowly the client reads, or its connection is
    /// cut.
    std::chrono::milliseconds send{5000};
    /// Far more than the game opens. A program that may open fewer files when the listener starts takes as many as it
    /// may, less 16 that it keeps for the rest of the program, and 8 at least. Which one gives its place to a new one
    /// is said in docs/server.md, under "Rules".
    std::size_t connections = 512;
    /// What the requests that arrive or wait for a worker and the answers that wait for their readers may hold before
    /// the listener holds back; what it then does is said in docs/server.md, under "Rules".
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
