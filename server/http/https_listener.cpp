#include "server/http/https_listener.h"

#include <cstring>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/waiting_room.h"
#include "server/local_server.h"

namespace asteron::server {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxBodyBytes = 16 << 20;
/// The workers only answer: the requests wait for them whole, so a slow client holds none.
constexpr std::size_t kWorkerCount = 4;
/// A connection that sends nothing for this long, at first or after an answer, is closed.
constexpr auto kIdleLimit = 1s;
/// A request, body and all, arrives within this of the accept or of the last answer, or its connection is cut: on
/// loopback the game's largest takes milliseconds.
constexpr auto kRequestArrivalLimit = 3s;
/// Far more than the game opens, and far fewer than the files a program may hold.
constexpr std::size_t kMaxConnections = 512;
/// As much as four of the largest requests.
constexpr std::size_t kMaxHeldBytes = kWorkerCount * kMaxBodyBytes;
/// After this many answers the client is asked to open a new connection.
constexpr int kAnswersPerConnection = 5;
/// An answer that the client does not take in this long, a piece at a time, is given up.
constexpr auto kSendLimit = 5s;

void Send(const HttpAnswer& answer, httplib::Response& response) {
    response.status = answer.status;
    response.set_content(answer.body, "application/octet-stream");
}

void Route(httplib::Server& https, LocalServer& server) {
    https.Get(".*", [&server](const httplib::Request& request, httplib::Response& response) {
        Send(server.Handle("GET", request.path, ""), response);
    });
    // Without a content reader the library refuses forms over 8 KB, and a play sync is often larger.
    https.Post(".*", [&server](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&](const char* bytes, std::size_t size) {
            body.append(bytes, size);
            return body.size() <= kMaxBodyBytes;
        };
        const bool isWhole = !request.is_multipart_form_data() && read(append);
        Send(isWhole ? server.Handle("POST", request.path, body) : HttpAnswer{HttpAnswer::kBadRequest}, response);
    });
}

/// A request that has arrived whole, for the library to read, and its connection, for the answer.
class RequestStream final : public httplib::Stream {
public:
    explicit RequestStream(TlsConnection& connection) : connection(connection), request(connection.RequestBytes()) {}

    /// Whether the library has read the request to its end.
    bool IsRead() const { return position == request.size(); }

    bool is_readable() const override { return position < request.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* bytes, std::size_t size) override {
        const std::size_t taken = std::min(size, request.size() - position);
        std::memcpy(bytes, request.data() + position, taken);
        position += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        return connection.Send({bytes, size}, kSendLimit) ? static_cast<ssize_t>(size) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { connection.Address(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { connection.Address(false, ip, port); }
    int socket() const override { return connection.Socket(); }

private:
    TlsConnection& connection;
    std::string_view request;
    std::size_t position = 0;
};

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

}  // namespace

/// The library's routing, parsing and answers, for requests that the waiting room has taken whole. Its constructor
/// also ignores SIGPIPE, which a write to a client that has left would raise.
class HttpsListener::Answers : public httplib::SSLServer {
public:
    using SSLServer::SSLServer;

    bool Answer(TlsConnection& connection, bool isLast) {
        RequestStream stream(connection);
        bool isClosed = false;
        const bool isAnswered = process_request(stream, isLast, isClosed, nullptr);
        return isAnswered && !isClosed && stream.IsRead();
    }
};

HttpsListener::HttpsListener(LocalServer& server, const std::filesystem::path& folder, int wantedPort)
    : files(EnsureCertificate(folder)),
      answers(std::make_unique<Answers>(files.certificate.c_str(), files.privateKey.c_str())),
      port(wantedPort) {
    if (!answers->is_valid()) {
        throw std::runtime_error(fmt::format("cannot load the certificate in {}", folder.string()));
    }
    answers->set_payload_max_length(kMaxBodyBytes);
    // For the answers' own "Keep-Alive" field.
    answers->set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(kIdleLimit).count());
    answers->set_keep_alive_max_count(kAnswersPerConnection);
    Route(*answers, server);

    const int socket = ListenOnLoopback(port);
    if (socket < 0) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, wantedPort));
    }
    room = std::make_unique<WaitingRoom>(
        answers->ssl_context(), socket,
        WaitingRoom::Limits{.idle = kIdleLimit,
                            .arrival = kRequestArrivalLimit,
                            .connections = kMaxConnections,
                            .heldBytes = kMaxHeldBytes,
                            .maxBodyBytes = kMaxBodyBytes,
                            .answersPerConnection = kAnswersPerConnection,
                            .workers = kWorkerCount},
        [this](TlsConnection& connection, bool isLast) { return answers->Answer(connection, isLast); });
}

HttpsListener::~HttpsListener() = default;

std::string HttpsListener::Origin() const {
    return fmt::format("https://{}:{}", kLoopback, port);
}

}  // namespace asteron::server
