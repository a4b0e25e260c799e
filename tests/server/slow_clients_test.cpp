#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/certificate.h"
#include "server/http/https_listener.h"
#include "server/http/waiting_room.h"
#include "server/local_server.h"
#include "tests/support/log_capture.h"

namespace asteron::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::StartsWith;

/// Longer than the test may take once trickling clients are cut.
constexpr auto kTrickleTime = 12s;
constexpr auto kBetweenBytes = 200ms;
/// A handshake record that claims 512 bytes, which the server waits for in full.
constexpr std::string_view kHandshakeStart = "\x16\x03\x01\x02\x00";
constexpr std::string_view kGet = "GET /BuildVersion.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
constexpr std::string_view kCut = "took longer than 3000 ms to arrive";

int PortOf(const HttpsListener& listener) {
    return std::stoi(listener.Origin().substr(listener.Origin().rfind(':') + 1));
}

/// A connection on loopback that gives up a read after a few seconds, and closes however the test ends, before the
/// listener stops.
class Socket {
public:
    explicit Socket(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        const timeval timeout{.tv_sec = 5, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    Socket(Socket&& other) noexcept : socket(std::exchange(other.socket, -1)) {}
    Socket& operator=(Socket&&) = delete;
    ~Socket() {
        if (socket >= 0) {
            close(socket);
        }
    }

    int Get() const { return socket; }

    bool Send(std::string_view bytes) const {
        return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    /// Whether the server has closed it, after what it sent before; waits up to `limit` for that.
    bool IsClosedByServer(std::chrono::milliseconds limit = 0ms) const {
        pollfd polled{.fd = socket, .events = POLLIN, .revents = 0};
        for (const auto end = Clock::now() + limit;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (poll(&polled, 1, static_cast<int>(std::max(left, 0ms).count())) <= 0) {
                return false;
            }
            std::array<char, 4096> bytes{};
            const ssize_t size = recv(socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
            if (size <= 0) {
                return size == 0 || errno != EAGAIN;
            }
        }
    }

private:
    int socket;
};

std::ptrdiff_t ClosedCount(const std::vector<Socket>& sockets, std::chrono::milliseconds limit = 0ms) {
    return std::ranges::count_if(sockets, [limit](const Socket& socket) { return socket.IsClosedByServer(limit); });
}

/// Opens a connection on loopback and sends the start of a TLS record, then a byte at a time, for as long as the
/// server takes them. Gives how long that lasted.
Clock::duration Trickle(int port) {
    const auto start = Clock::now();
    const Socket socket(port);
    bool isTaken = socket.Send(kHandshakeStart);
    while (isTaken && Clock::now() - start < kTrickleTime) {
        std::this_thread::sleep_for(kBetweenBytes);
        isTaken = socket.Send("\x01");
    }
    return Clock::now() - start;
}

/// Speaks TLS itself, to send requests as a library would not: in pieces, back to back, or a byte at a time.
class TlsClient {
public:
    explicit TlsClient(int port) : socket(port), tls(SSL_new(Context()), SSL_free) {
        SSL_set_fd(tls.get(), socket.Get());
        EXPECT_EQ(SSL_connect(tls.get()), 1);
    }

    const Socket& Raw() const { return socket; }

    bool Write(std::string_view bytes) {
        return SSL_write(tls.get(), bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
    }

    /// Reads one answer: its head, and a body as long as that says.
    std::string ReadAnswer() {
        std::size_t headEnd = 0;
        while ((headEnd = buffer.find("\r\n\r\n")) == buffer.npos) {
            if (!Fill()) {
                return buffer;
            }
        }
        headEnd += 4;
        const std::size_t field = buffer.substr(0, headEnd).find("Content-Length: ");
        const std::size_t size = headEnd + (field == buffer.npos ? 0 : std::stoul(buffer.substr(field + 16)));
        while (buffer.size() < size && Fill()) {
        }
        std::string answer = buffer.substr(0, size);
        buffer.erase(0, size);
        return answer;
    }

private:
    static SSL_CTX* Context() {
        static const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()),
                                                                          SSL_CTX_free);
        return context.get();
    }

    bool Fill() {
        std::array<char, 4096> bytes{};
        const int size = SSL_read(tls.get(), bytes.data(), static_cast<int>(bytes.size()));
        if (size > 0) {
            buffer.append(bytes.data(), static_cast<std::size_t>(size));
        }
        return size > 0;
    }

    Socket socket;
    std::unique_ptr<SSL, void (*)(SSL*)> tls;
    std::string buffer;
};

/// The processor time of this program so far, on every thread.
std::chrono::microseconds ProcessorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto add = [](const timeval& time) {
        return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
    };
    return add(usage.ru_utime) + add(usage.ru_stime);
}

/// The game's own call for the version, and how long its answer took.
struct Timed {
    httplib::Result answer;
    Clock::duration waited;
};

Timed GetVersion(int port) {
    const auto start = Clock::now();
    httplib::SSLClient client("127.0.0.1", port);
    client.enable_server_certificate_verification(false);
    client.set_connection_timeout(5s);
    client.set_read_timeout(5s);
    httplib::Result answer = client.Get("/BuildVersion.txt");
    return {std::move(answer), Clock::now() - start};
}

TEST(HttpsListener, ClientsThatSendSlowlyAreCutAndTheGameIsServed) {
    LocalServer server({});
    const HttpsListener listener(server, ServerFolder());
    const int port = PortOf(listener);
    const LogCapture log;

    // Twice as many as there are workers.
    std::vector<Clock::duration> lasted(8);
    std::vector<std::thread> tricklers;
    for (Clock::duration& duration : lasted) {
        tricklers.emplace_back([&duration, port] { duration = Trickle(port); });
    }
    std::this_thread::sleep_for(500ms);

    const auto start = Clock::now();
    httplib::SSLClient client("127.0.0.1", port);
    client.enable_server_certificate_verification(false);
    client.set_read_timeout(kTrickleTime + 5s);
    const auto answer = client.Get("/BuildVersion.txt");
    const auto waited = Clock::now() - start;
    for (std::thread& trickler : tricklers) {
        trickler.join();
    }

    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);
    EXPECT_LT(waited, 9s);
    for (const Clock::duration duration : lasted) {
        EXPECT_LT(duration, kTrickleTime - 1s);
    }
    EXPECT_EQ(log.Count(kCut), 8);
}

TEST(HttpsListener, ConnectionsThatWaitHoldNoWorkerAndAreCutOnTimeFromTheirAccept) {
    LocalServer server({});
    const HttpsListener listener(server, ServerFolder());
    const int port = PortOf(listener);
    const LogCapture log;

    const auto startTime = ProcessorTime();

    // Past the handshake, a request a byte at a time; before it, nothing, or a handshake a byte at a time.
    std::vector<std::unique_ptr<TlsClient>> tricklingRequests;
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(tricklingRequests.emplace_back(std::make_unique<TlsClient>(port))->Write(kGet.substr(0, 1)));
    }
    const auto opened = Clock::now();
    std::vector<Socket> idle;
    std::vector<Socket> tricklingHandshakes;
    for (int i = 0; i < 150; ++i) {
        idle.emplace_back(port);
        ASSERT_TRUE(tricklingHandshakes.emplace_back(port).Send(kHandshakeStart));
    }
    std::this_thread::sleep_for(200ms);

    auto game = std::async(std::launch::async, GetVersion, port);
    ASSERT_EQ(game.wait_for(5s), std::future_status::ready);
    const Timed timed = game.get();
    ASSERT_TRUE(timed.answer) << httplib::to_string(timed.answer.error());
    EXPECT_EQ(timed.answer->status, 200);
    EXPECT_LT(timed.waited, 2s);
    EXPECT_EQ(ClosedCount(idle), 0);
    EXPECT_EQ(log.Count(kCut), 0);

    // A byte a second each, until the server cuts them: the idle ones after a second, the others after three.
    for (int second = 1; second <= 3; ++second) {
        std::this_thread::sleep_until(opened + second * 1s);
        for (const Socket& socket : tricklingHandshakes) {
            socket.Send("\x01");
        }
        for (const auto& client : tricklingRequests) {
            client->Write(kGet.substr(second, 1));
        }
        if (second == 2) {
            EXPECT_EQ(ClosedCount(idle), 150);
            EXPECT_EQ(log.Count(kCut), 0);
        }
    }
    for (const auto& client : tricklingRequests) {
        EXPECT_TRUE(client->Raw().IsClosedByServer(500ms));
    }
    EXPECT_EQ(ClosedCount(tricklingHandshakes, 500ms), 150);
    EXPECT_EQ(log.Count(kCut), 158);
    // Waiting for them took no more than the handshakes: the listener sleeps until a byte arrives.
    EXPECT_LT(ProcessorTime() - startTime, 1s);
}

TEST(HttpsListener, OneConnectionCarriesRequestsInTurnOrBackToBack) {
    LocalServer server({});
    const HttpsListener listener(server, ServerFolder());
    TlsClient client(PortOf(listener));

    ASSERT_TRUE(client.Write(kGet));
    EXPECT_THAT(client.ReadAnswer(), StartsWith("HTTP/1.1 200"));
    // The game's next call on a connection that it keeps.
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(client.Write(std::string(kGet) + std::string(kGet)));
    EXPECT_THAT(client.ReadAnswer(), StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(client.ReadAnswer(), StartsWith("HTTP/1.1 200"));

    // A client that waits to be told to go on with its body hears it once.
    ASSERT_TRUE(client.Write("POST /BuildVersion.txt HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n"));
    EXPECT_EQ(client.ReadAnswer(), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(client.Write("abc"));
    EXPECT_THAT(client.ReadAnswer(), StartsWith("HTTP/1.1 404"));
    ASSERT_TRUE(client.Write(kGet));
    EXPECT_THAT(client.ReadAnswer(), StartsWith("HTTP/1.1 200"));
}

TEST(HttpsListener, ANewConnectionTakesThePlaceOfTheOneThatWaitedLongest) {
    constexpr int kOpen = 512;
    constexpr int kOver = 8;
    // Both ends of each connection are in this program.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4 * kOpen));
    setrlimit(RLIMIT_NOFILE, &files);
    LocalServer server({});
    const HttpsListener listener(server, ServerFolder());
    const int port = PortOf(listener);
    const LogCapture log;

    std::vector<Socket> idle;
    for (int i = 0; i < kOpen + kOver; ++i) {
        idle.emplace_back(port);
    }
    const Timed timed = GetVersion(port);
    ASSERT_TRUE(timed.answer) << httplib::to_string(timed.answer.error());
    EXPECT_EQ(timed.answer->status, 200);

    // The game's connection took one place too.
    for (int i = 0; i <= kOver; ++i) {
        EXPECT_TRUE(idle[i].IsClosedByServer(200ms)) << i;
    }
    EXPECT_EQ(ClosedCount(idle), kOver + 1);
    EXPECT_EQ(log.Count("connections are open; the one that has waited longest is closed"), kOver + 1);
}

TEST(HttpsListener, RequestsThatHoldTooMuchAtOnceLoseTheLargest) {
    LocalServer server({});
    const HttpsListener listener(server, ServerFolder());
    const int port = PortOf(listener);
    const LogCapture log;

    // Five bodies of 14 MB, each short of its end, are more than the 64 MB that may wait.
    std::vector<std::unique_ptr<TlsClient>> senders;
    for (int i = 0; i < 5; ++i) {
        const std::size_t size = (14 << 20) + i * 1000;
        TlsClient& sender = *senders.emplace_back(std::make_unique<TlsClient>(port));
        ASSERT_TRUE(sender.Write(fmt::format("POST /brontel/path/ HTTP/1.1\r\nContent-Length: {}\r\n\r\n", size + 1)));
        ASSERT_TRUE(sender.Write(std::string(size, 'a')));
    }
    const Timed timed = GetVersion(port);
    ASSERT_TRUE(timed.answer) << httplib::to_string(timed.answer.error());
    EXPECT_EQ(timed.answer->status, 200);

    EXPECT_EQ(log.Count("the largest is cut"), 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(senders[i]->Raw().IsClosedByServer(), i == 3) << i;
    }
}

/// How many files this program holds open.
std::ptrdiff_t OpenFileCount() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
}

/// Ends the connection at once, as a client that crashes does.
void Reset(const Socket& socket) {
    const linger now{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket.Get(), SOL_SOCKET, SO_LINGER, &now, sizeof now);
}

TEST(HttpsListener, ConnectionsLeaveNoFileOpenHoweverTheyEnd) {
    const std::ptrdiff_t before = OpenFileCount();
    LocalServer server({});
    std::optional<HttpsListener> listener(std::in_place, server, ServerFolder());
    const int port = PortOf(*listener);
    const std::ptrdiff_t listening = OpenFileCount();
    for (const bool isReset : {false, true}) {
        std::vector<Socket> raw;
        std::vector<std::unique_ptr<TlsClient>> clients;
        for (int i = 0; i < 20; ++i) {
            raw.emplace_back(port);
            raw.emplace_back(port).Send(kHandshakeStart);
            raw.emplace_back(port).Send("GET / HTTP/1.1\r\n\r\n");
            clients.push_back(std::make_unique<TlsClient>(port));
            clients.push_back(std::make_unique<TlsClient>(port));
            clients.back()->Write(kGet.substr(0, 10));
            clients.push_back(std::make_unique<TlsClient>(port));
            clients.back()->Write("POST /p HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 10\r\n\r\n");
            // Answers that are never read, one still on its way.
            clients.push_back(std::make_unique<TlsClient>(port));
            clients.back()->Write(std::string(kGet) + std::string(kGet) + std::string(kGet));
        }
        std::this_thread::sleep_for(100ms);
        if (isReset) {
            std::ranges::for_each(raw, Reset);
            std::ranges::for_each(clients, [](const auto& client) { Reset(client->Raw()); });
        }
    }
    // The clients have gone; the server notices and closes its ends.
    for (const auto end = Clock::now() + 3s; OpenFileCount() > listening && Clock::now() < end;) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(OpenFileCount(), listening);
    listener.reset();
    EXPECT_EQ(OpenFileCount(), before);
}

/// A listening socket on loopback, as the listener makes it.
int ListenOnLoopback(int& port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(socket, SOMAXCONN), 0);
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return socket;
}

TEST(WaitingRoom, RequestsThatHoldTooMuchCutOnlyConnectionsThatHoldSomething) {
    const CertificateFiles files = EnsureCertificate(ServerFolder());
    httplib::SSLServer tls(files.certificate.c_str(), files.privateKey.c_str());
    std::promise<void> started;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> answerCount = 0;
    int port = 0;
    const int listening = ListenOnLoopback(port);
    const LogCapture log;
    {
        // Limits that no wait here reaches, but for the bytes.
        const WaitingRoom room(tls.ssl_context(), listening,
                               {.idle = 30s,
                                .arrival = 30s,
                                .connections = 16,
                                .heldBytes = 1000,
                                .maxBodyBytes = 1000,
                                .answersPerConnection = 5,
                                .workers = 1},
                               [&](TlsConnection& connection, bool) {
                                   if (answerCount++ == 0) {
                                       started.set_value();
                                   }
                                   released.wait();
                                   return connection.Send("HTTP/1.1 204 No Content\r\n\r\n", 5s);
                               });
        TlsClient first(port);
        first.Write(kGet);
        EXPECT_EQ(started.get_future().wait_for(5s), std::future_status::ready);

        // Two requests that wait whole for the busy worker hold more than the limit, which no cut can lower.
        const Socket idle(port);
        const std::string post = "POST /p HTTP/1.1\r\nContent-Length: 560\r\n\r\n" + std::string(560, 'a');
        TlsClient second(port);
        TlsClient third(port);
        second.Write(post);
        third.Write(post);
        EXPECT_FALSE(idle.IsClosedByServer(300ms));
        EXPECT_EQ(log.Count("the largest is cut"), 0);

        release.set_value();
        for (TlsClient* client : {&first, &second, &third}) {
            EXPECT_THAT(client->ReadAnswer(), StartsWith("HTTP/1.1 204"));
        }
    }
}

}  // namespace
}  // namespace asteron::server
