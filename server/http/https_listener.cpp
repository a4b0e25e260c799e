#include "server/http/https_listener.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/listener_parts.h"

namespace asteron::server {

using namespace listener;

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kAcceptsAtOnce = 64;
/// What the system holds of an answer on its way, which it doubles: small, so that what a reader leaves untaken waits
/// where the listener counts it. A reader is heard by what it has acknowledged, however seldom the listener writes.
constexpr int kSendBuffer = 64 << 10;
/// Files that the program opens beside the connections once the listener has counted those open (the save and its
/// journals, the log): the io context's and the listening socket, a content file for each worker, and as many
/// again to spare. A connection that gives its place holds none of them: the next is taken once it has closed.
constexpr std::size_t kFilesKept = 16;
/// The places that the files leave at least, however few: more than the game opens at once. A program whose files
/// leave fewer meets its file limit below the cap: there a new connection that finds no file closes one that keeps
/// the listener waiting, as at the cap, and the content files that the game downloads may be answered 503.
constexpr std::size_t kFewestPlaces = 8;
/// The cheapest key exchanges, fastest first: a client that offers a costlier one first is asked again, so that
/// another program that makes handshakes as fast as it can costs the server little each time.
constexpr const char* kKeyExchangeGroups = "X25519:P-256";

/// Binds a socket to the loopback address and listens on it; gives -1 when it cannot.
int ListenOnLoopback(int& port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Without SO_REUSEPORT, which would let a second server share the port unnoticed.
    const int isOn = 1;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, kLoopback, &address.sin_addr);
    socklen_t size = sizeof address;
    auto* const raw = reinterpret_cast<sockaddr*>(&address);
    if (socket < 0 || setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &isOn, sizeof isOn) != 0 ||
        bind(socket, raw, size) != 0 || listen(socket, SOMAXCONN) != 0 || getsockname(socket, raw, &size) != 0) {
        if (socket >= 0) {
            close(socket);
        }
        return -1;
    }
    port = ntohs(address.sin_port);
    return socket;
}

/// `limits` with no more connections than the files that the program may still open, less those kept for the rest: a
/// program started with few files then meets the cap, where a new connection takes the place of another as at 512,
/// and does not run out.
ListenerLimits WithinTheFiles(ListenerLimits limits) {
    rlimit files{};
    std::error_code error;
    const auto open = static_cast<rlim_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd", error),
                                                        std::filesystem::directory_iterator()));
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY || error) {
        return limits;
    }
    const rlim_t free = files.rlim_cur > open + kFilesKept ? files.rlim_cur - open - kFilesKept : 0;
    limits.connections = std::min(limits.connections, std::max(static_cast<std::size_t>(free), kFewestPlaces));
    return limits;
}

}  // namespace

/// The io threads, which take the connections and carry them step by step, and the workers, which answer.
class HttpsListener::Service {
public:
    Service(Handler handler, const CertificateFiles& files, int port, const ListenerLimits& limits);
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    int Port() const { return port; }

private:
    void LoadCertificate(const CertificateFiles& files);
    void FlushWarnings();
    void RunIo();

    Hub hub;
    Registry registry{hub};
    std::optional<Acceptor> acceptor;
    asio::steady_timer warningFlush{asio::make_strand(hub.io)};
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{hub.io.get_executor()};
    int port;
    std::vector<std::thread> ioThreads;
};

HttpsListener::Service::Service(Handler handler, const CertificateFiles& files, int wantedPort,
                                const ListenerLimits& limits)
    : hub(std::move(handler), WithinTheFiles(limits)), port(wantedPort) {
    LoadCertificate(files);
    const int socket = ListenOnLoopback(port);
    if (socket < 0) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, wantedPort));
    }
    acceptor.emplace(hub, registry, socket);
    FlushWarnings();
    for (int i = 0; i < kIoThreads; ++i) {
        ioThreads.emplace_back([this] { RunIo(); });
    }
}

HttpsListener::Service::~Service() {
    hub.isClosing = true;
    acceptor->Close();
    asio::post(warningFlush.get_executor(), [this] { warningFlush.cancel(); });
    for (const auto& connection : registry.Close()) {
        asio::post(connection->Executor(), [connection] { connection->Close(); });
    }
    // The answers being made end; those still waiting for a worker are dropped.
    hub.workers.join();
    keepRunning.reset();
    for (std::thread& thread : ioThreads) {
        thread.join();
    }
}

void HttpsListener::Service::LoadCertificate(const CertificateFiles& files) {
    try {
        hub.tls.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                            ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 | ssl::context::no_compression);
        hub.tls.use_certificate_chain_file(files.certificate.string());
        hub.tls.use_private_key_file(files.privateKey.string(), ssl::context::pem);
    } catch (const std::exception&) {
        throw std::runtime_error(
            fmt::format("cannot load the certificate in {}", files.certificate.parent_path().string()));
    }
    SSL_CTX* const context = hub.tls.native_handle();
    SSL_CTX_set_options(context, SSL_OP_CIPHER_SERVER_PREFERENCE);
    if (SSL_CTX_set1_groups_list(context, kKeyExchangeGroups) != 1) {
        throw std::runtime_error("cannot choose the key exchanges of the local server");
    }
}

Acceptor::Acceptor(Hub& hub, Registry& registry, int listening)
    : hub(hub), registry(registry), acceptor(asio::make_strand(hub.io), tcp::v4(), listening) {
    registry.WhenClosed([this] {
        asio::post(acceptor.get_executor(), [this] {
            if (!this->hub.isClosing) {
                AwaitConnections();
            }
        });
    });
    AwaitConnections();
}

void Acceptor::Close() {
    asio::post(acceptor.get_executor(), [this] {
        ErrorCode ignored;
        acceptor.close(ignored);
        acceptPause.cancel();
    });
}

void Acceptor::AwaitConnections() {
    acceptor.async_wait(tcp::acceptor::wait_read, [this](ErrorCode error) {
        if (hub.isClosing) {
            return;
        }
        Accepted next = Accepted::Paused;
        if (error) {
            hub.awaitFailed.Count();
        } else {
            try {
                next = Accept();
            } catch (const std::exception& thrown) {
                Log::Exception(thrown, kPlace);
                next = Accepted::WaitForMore;
            }
        }
        if (next == Accepted::WaitForMore) {
            AwaitConnections();
        } else if (next == Accepted::Paused) {
            PauseAccepting();
        }
    });
}

void Acceptor::PauseAccepting(Clock::duration pause) {
    acceptPause.expires_after(pause);
    acceptPause.async_wait([this](ErrorCode paused) {
        if (!paused && !hub.isClosing) {
            AwaitConnections();
        }
    });
}

Acceptor::Accepted Acceptor::Accept() {
    for (int i = 0; i < kAcceptsAtOnce && !hub.isClosing; ++i) {
        // A place is made only for one that waits in the queue.
        pollfd queue{.fd = acceptor.native_handle(), .events = POLLIN, .revents = 0};
        if (poll(&queue, 1, 0) <= 0) {
            return Accepted::WaitForMore;
        }
        const Registry::Room room = registry.MakeRoomForNext(Clock::now());
        if (room.dropped || room.wait > Clock::duration::zero()) {
            return TakeRoom(room);
        }
        const int socket = accept4(acceptor.native_handle(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            if (errno != EMFILE && errno != ENFILE && errno != ENOBUFS && errno != ENOMEM) {
                return Accepted::WaitForMore;
            }
            // The program may have no file left with nobody waiting for one.
            if (poll(&queue, 1, 0) <= 0) {
                return Accepted::WaitForMore;
            }
            const Registry::Room forFile = registry.DropForFile(Clock::now());
            if (forFile.dropped) {
                hub.outOfFiles.Count();
            } else if (forFile.wait == Clock::duration::zero()) {
                hub.noFileToGive.Count();
                return Accepted::Paused;
            }
            return TakeRoom(forFile);
        }
        Admit(socket);
    }
    return Accepted::WaitForMore;
}

Acceptor::Accepted Acceptor::TakeRoom(const Registry::Room& room) {
    if (room.dropped) {
        // Taken again once it has closed: see `Registry::WhenClosed`.
        return Accepted::GaveWay;
    }
    hub.placesKept.Count();
    PauseAccepting(room.wait);
    return Accepted::PlaceKept;
}

void Acceptor::Admit(int socket) {
    const int isOn = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &isOn, sizeof isOn);
    setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer);
    tcp::socket client(asio::make_strand(hub.io));
    ErrorCode error;
    client.assign(tcp::v4(), socket, error);
    if (error) {
        close(socket);
        return;
    }
    // So that a read of what has arrived already does not wait for more. Past the assignment the socket is the
    // client's to close.
    client.non_blocking(true, error);
    if (error) {
        return;
    }
    const auto connection = std::make_shared<Connection>(hub, registry, std::move(client));
    if (registry.Admit(connection, socket)) {
        asio::post(connection->Executor(), [connection] { connection->Start(); });
    }
}

void HttpsListener::Service::FlushWarnings() {
    warningFlush.expires_after(kWarningInterval);
    warningFlush.async_wait([this](ErrorCode error) {
        if (error || hub.isClosing) {
            return;
        }
        try {
            for (CountedWarning* warning :
                 {&hub.late, &hub.untaken, &hub.evicted, &hub.placesKept, &hub.overfull, &hub.handshakeFailed,
                  &hub.goodbyeLate, &hub.outOfFiles, &hub.noFileToGive, &hub.awaitFailed}) {
                warning->Flush();
            }
        } catch (const std::exception& thrown) {
            Log::Exception(thrown, kPlace);
        }
        FlushWarnings();
    });
}

void HttpsListener::Service::RunIo() {
    for (;;) {
        try {
            hub.io.run();
            return;
        } catch (const std::exception& error) {
            // Every step of a connection catches its own; this is the last stop before the process would end.
            Log::Exception(error, kPlace);
        }
    }
}

HttpsListener::HttpsListener(LocalServer& server, const std::filesystem::path& folder, int port)
    : HttpsListener([&server](std::string_view method, std::string_view path,
                              std::string_view body) { return server.Handle(method, path, body); },
                    folder, port) {}

HttpsListener::HttpsListener(Handler handler, const std::filesystem::path& folder, int port,
                             const ListenerLimits& limits)
    : files(EnsureCertificate(folder)), service(std::make_unique<Service>(std::move(handler), files, port, limits)) {}

HttpsListener::~HttpsListener() = default;

std::string HttpsListener::Origin() const {
    return fmt::format("https://{}:{}", kLoopback, service->Port());
}

}  // namespace asteron::server
