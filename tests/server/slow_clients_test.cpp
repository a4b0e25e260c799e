#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <openssl/bio.h>
#include <openssl/objects.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/connection_choice.h"
#include "server/http/https_listener.h"
#include "server/local_server.h"
#include "tests/support/log_capture.h"
#include "tests/support/loopback_clients.h"
#include "tests/support/open_files.h"

namespace asteron::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::StartsWith;

/// Longer than the test may take once trickling clients are cut.
constexpr auto kTrickleTime = 12s;
constexpr auto kBetweenBytes = 200ms;
/// A handshake record that claims 512 bytes, which the server waits for in full.
constexpr std::string_view kHandshakeStart = "\x16\x03\x01\x02\x00";
constexpr std::string_view kGet = "GET /BuildVersion.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
constexpr std::string_view kCut = "took longer than 3000 ms to arrive";
constexpr std::string_view kEvicted = "connections are open; one that keeps the listener waiting is closed";
constexpr std::string_view kOverfull =
    "held pass 64 MB; a connection whose client makes no progress for 1000 ms is cut";
/// Limits that no wait of a test reaches, for tests of what does not hang on time.
constexpr ListenerLimits kPatient{.idle = 60s, .arrival = 60s, .send = 60s};

int PortOf(const HttpsListener& listener) {
    return std::stoi(listener.Origin().substr(listener.Origin().rfind(':') + 1));
}

HttpsListener::Handler AnswersOf(LocalServer& server) {
    return [&server](std::string_view method, std::string_view path, std::string_view body) {
        return server.Handle(method, path, body);
    };
}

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

void ExpectVersion(const Timed& timed, Clock::duration within) {
    ASSERT_TRUE(timed.answer) << httplib::to_string(timed.answer.error());
    EXPECT_EQ(timed.answer->status, 200);
    EXPECT_LT(timed.waited, within);
}

TEST(HttpsListener, ClientsThatSendSlowlyAreCutAndTheGameIsServed) {
    LocalServer server({});
    std::optional<HttpsListener> listener(std::in_place, server, ServerFolder());
    const int port = PortOf(*listener);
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
    listener.reset();
    EXPECT_EQ(log.Times(kCut), 8);
}

/// When the server closed each of a group of connections, each of which opened at its `opened`.
struct Watched {
    std::vector<const Socket*> sockets;
    std::vector<Clock::time_point> opened;
    std::vector<std::optional<Clock::time_point>> closed;

    void Add(const Socket& socket, Clock::time_point start) {
        sockets.push_back(&socket);
        opened.push_back(start);
        closed.emplace_back();
    }

    void Look(Clock::time_point now) {
        std::vector<pollfd> polled;
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            if (!closed[i]) {
                polled.push_back({.fd = sockets[i]->Get(), .events = POLLIN, .revents = 0});
                open.push_back(i);
            }
        }
        poll(polled.data(), polled.size(), 0);
        for (std::size_t i = 0; i < polled.size(); ++i) {
            if (polled[i].revents != 0 && sockets[open[i]]->IsClosedByServer()) {
                closed[open[i]] = now;
            }
        }
    }

    bool IsAllClosed() const {
        return std::ranges::all_of(closed, [](const auto& time) { return time.has_value(); });
    }

    /// How many were closed, counted from their opening, at least `least` and less than `most` later.
    std::ptrdiff_t ClosedBetween(Clock::duration least, Clock::duration most) const {
        std::ptrdiff_t count = 0;
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            count += closed[i] && *closed[i] - opened[i] >= least && *closed[i] - opened[i] < most;
        }
        return count;
    }
};

// Each limit counts from the server's accept, which comes after the client's own start: a connection closed sooner
// than its limit after that start was closed too early whatever the load, and the margin above covers a slow machine.
TEST(HttpsListener, ConnectionsThatWaitHoldNoWorkerAndAreCutOnTimeFromTheirAccept) {
    constexpr auto kMargin = 1500ms;
    LocalServer server({});
    std::optional<HttpsListener> listener(std::in_place, server, ServerFolder());
    const int port = PortOf(*listener);
    const LogCapture log;
    const auto startTime = ProcessorTime();

    // Past the handshake, a request a byte at a time, or nothing; before it, nothing, or a handshake a byte at a time.
    Watched requests;
    Watched silent;
    Watched idle;
    Watched handshakes;
    std::vector<std::unique_ptr<TlsClient>> clients;
    std::vector<Socket> raw;
    raw.reserve(300);
    for (int i = 0; i < 8; ++i) {
        const auto start = Clock::now();
        TlsClient& client = *clients.emplace_back(std::make_unique<TlsClient>(port));
        ASSERT_TRUE(client.Write(kGet.substr(0, 1)));
        requests.Add(client.Raw(), start);
        // The server's handshake ends after the client's start, though the client may hear its end later than that.
        const auto quietStart = Clock::now();
        const TlsClient& quiet = *clients.emplace_back(std::make_unique<TlsClient>(port));
        silent.Add(quiet.Raw(), quietStart);
    }
    for (int i = 0; i < 150; ++i) {
        // Before the connect, which the server may accept before the call returns.
        const auto idleStart = Clock::now();
        idle.Add(raw.emplace_back(port), idleStart);
        const auto start = Clock::now();
        ASSERT_TRUE(raw.emplace_back(port).Send(kHandshakeStart));
        handshakes.Add(raw.back(), start);
    }

    auto game = std::async(std::launch::async, GetVersion, port);
    ASSERT_EQ(game.wait_for(5s), std::future_status::ready);
    ExpectVersion(game.get(), 2s);

    // A byte every half second each, until the server cuts them.
    std::size_t sent = 1;
    for (auto next = Clock::now();
         !(requests.IsAllClosed() && handshakes.IsAllClosed() && idle.IsAllClosed() && silent.IsAllClosed()) &&
         Clock::now() < handshakes.opened.back() + 10s;) {
        if (Clock::now() >= next) {
            next += 500ms;
            for (const Socket* socket : handshakes.sockets) {
                socket->Send("\x01");
            }
            for (std::size_t i = 0; i < clients.size(); i += 2) {
                clients[i]->Write(kGet.substr(sent, 1));
            }
            ++sent;
        }
        for (Watched* watched : {&requests, &silent, &idle, &handshakes}) {
            watched->Look(Clock::now());
        }
        std::this_thread::sleep_for(10ms);
    }

    // Silent for a second, at first or after the handshake, is closed; what has begun is cut after three.
    EXPECT_EQ(idle.ClosedBetween(1s, 1s + kMargin), 150);
    EXPECT_EQ(silent.ClosedBetween(1s, 1s + kMargin), 8);
    EXPECT_EQ(handshakes.ClosedBetween(3s, 3s + kMargin), 150);
    EXPECT_EQ(requests.ClosedBetween(3s, 3s + kMargin), 8);
    listener.reset();
    EXPECT_EQ(log.Times(kCut), 158);
    // Waiting for them took no more than the handshakes: the listener sleeps until a byte arrives.
    EXPECT_LT(ProcessorTime() - startTime, 1s);
}

TEST(HttpsListener, OneConnectionCarriesRequestsInTurnOrBackToBack) {
    LocalServer server({});
    const HttpsListener listener(server, ServerFolder());
    TlsClient client(PortOf(listener));

    ASSERT_TRUE(client.Write(kGet));
    const std::string first = client.ReadAnswer();
    EXPECT_THAT(first, StartsWith("HTTP/1.1 200"));
    // The game keeps the connection for its next call.
    EXPECT_THAT(first, HasSubstr("Keep-Alive: timeout=1, max=5\r\n"));
    EXPECT_THAT(first, HasSubstr("Content-Type: application/octet-stream\r\n"));
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(client.Write(std::string(kGet) + std::string(kGet)));
    EXPECT_THAT(client.ReadAnswer(), StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(client.ReadAnswer(), StartsWith("HTTP/1.1 200"));

    // A client that waits to be told to go on with its body hears it once.
    ASSERT_TRUE(client.Write("POST /BuildVersion.txt HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n"));
    EXPECT_EQ(client.ReadAnswer(), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(client.Write("abc"));
    EXPECT_THAT(client.ReadAnswer(), StartsWith("HTTP/1.1 404"));

    // The fifth answer asks for a new connection, and this one ends.
    ASSERT_TRUE(client.Write(std::string(kGet) + std::string(kGet)));
    const std::string fifth = client.ReadAnswer();
    EXPECT_THAT(fifth, StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(fifth, HasSubstr("Connection: close\r\n"));
    EXPECT_EQ(client.ReadAnswer(), "");
}

/// Answers every request with `size` bytes.
HttpsListener::Handler AnswersOfSize(std::size_t size) {
    return [size](std::string_view, std::string_view, std::string_view) {
        return HttpAnswer{.body = std::string(size, 'x')};
    };
}

/// The requests as the handler heard them.
HttpAnswer Echo(std::string_view method, std::string_view path, std::string_view body) {
    return {.body = fmt::format("{} {} {}", method, path, body)};
}

// Each request is read once, by one parser, and what cannot be framed ends its connection, so that no bytes after it
// are taken for a request of their own. Each case ends with a request of its own, answered only while the framing
// holds.
TEST(HttpsListener, ReadsEachRequestToTheEndThatItsHeaderTellsOrRefusesItAndCloses) {
    const std::string chunked = "POST /p HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\n";
    const std::string last = "GET /last HTTP/1.1\r\n\r\n";
    const std::string closed = "closed";
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> answers;
    } cases[] = {
        {"a header without fields", "GET / HTTP/1.1\r\n\r\n", {"200 GET / "}},
        {"a body, and the next request", "POST /p HTTP/1.1\r\ncontent-length:  5\r\n\r\nabcde", {"200 POST /p abcde"}},
        {"the same length twice",
         "POST /p HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\nab",
         {"200 POST /p ab"}},
        {"chunks whose data looks like the end", chunked + "5\r\n0\r\n\r\n\r\n0\r\n\r\n", {"200 POST /p 0\r\n\r\n"}},
        {"chunks with an extension and a trailer", chunked + "3;x=y\r\nabc\r\n0\r\nT: v\r\n\r\n", {"200 POST /p abc"}},
        {"a path with a query and escapes", "GET /a%20b%2Fc?d=e HTTP/1.1\r\n\r\n", {"200 GET /a b/c "}},
        {"a method that is not served", "PUT /p HTTP/1.1\r\nContent-Length: 1\r\n\r\na", {"400 "}},
        {"an older client that does not keep the connection", "GET / HTTP/1.0\r\n\r\n", {"200 GET / ", closed}},
        {"a client that asks to close", "GET / HTTP/1.1\r\nConnection: close\r\n\r\n", {"200 GET / ", closed}},
        {"two lengths that differ",
         "POST /p HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab",
         {"400 ", closed}},
        {"two lengths in one field", "POST /p HTTP/1.1\r\nContent-Length: 1, 2\r\n\r\nab", {"400 ", closed}},
        {"a length that does not read", "POST /p HTTP/1.1\r\nContent-Length: 5x\r\n\r\nabcde", {"400 ", closed}},
        {"a length and chunks",
         "POST /p HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
         {"400 ", closed}},
        {"an encoding other than chunks", "POST /p HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\nab", {"400 ", closed}},
        {"chunks twice over",
         "POST /p HTTP/1.1\r\nTransfer-Encoding: chunked, chunked\r\n\r\n0\r\n\r\n",
         {"400 ", closed}},
        {"chunks under another encoding",
         "POST /p HTTP/1.1\r\nTransfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
         {"400 ", closed}},
        {"a body over the limit, at its header",
         "POST /p HTTP/1.1\r\nContent-Length: 16777217\r\n\r\nab",
         {"413 ", closed}},
        {"chunks over the limit", chunked + "1000001\r\nab", {"413 ", closed}},
        {"a chunk size that does not read", chunked + "g\r\n", {"400 ", closed}},
        {"a chunk without its line end", chunked + "1\r\nab\r\n0\r\n\r\n", {"400 ", closed}},
        {"a chunk line that never ends", chunked + "1;" + std::string(200'000, 'x'), {"400 ", closed}},
        {"a header that ends in a line feed alone", "GET / HTTP/1.1\r\nX: a\n\r\n", {"400 ", closed}},
        {"a length after a line feed alone", "POST /p HTTP/1.1\r\nX: a\nContent-Length: 2\r\n\r\nab", {"400 ", closed}},
        {"a header that never ends", "GET /" + std::string(70'000, 'a'), {"400 ", closed}},
        {"a trailer that never ends", chunked + "0\r\nT: " + std::string(200'000, 'v'), {"400 ", closed}},
    };
    const HttpsListener listener(Echo, ServerFolder());
    for (const auto& test : cases) {
        TlsClient client(PortOf(listener));
        // The server may refuse before it has had all, and close.
        const bool isWritten = client.Write(test.bytes + last);
        EXPECT_TRUE(isWritten || test.answers.back() == closed) << test.what;
        std::vector<std::string> heard;
        while (heard.size() < test.answers.size() + 1 && (heard.empty() || heard.back() != closed)) {
            heard.push_back(Brief(client.ReadAnswer()));
            if (heard.back() == "200 GET /last ") {
                break;
            }
        }
        std::vector<std::string> expected = test.answers;
        if (expected.back() != closed) {
            expected.push_back("200 GET /last ");
        }
        EXPECT_THAT(heard, ElementsAreArray(expected)) << test.what;
    }
}

TEST(HttpsListener, AnswersARequestWhoseClientHasClosedItsSendingSide) {
    const HttpsListener listener(Echo, ServerFolder());
    for (const std::string& requests : {std::string(kGet), std::string(kGet) + std::string(kGet)}) {
        TlsClient client(PortOf(listener));
        ASSERT_TRUE(client.Write(requests));
        client.CloseSending();
        for (std::size_t at = 0; at < requests.size(); at += kGet.size()) {
            EXPECT_EQ(Brief(client.ReadAnswer()), "200 GET /BuildVersion.txt ");
        }
        EXPECT_EQ(client.ReadAnswer(), "");
    }
}

TEST(HttpsListener, AFailingAnswerEndsOnlyItsOwnConnection) {
    const LogCapture log;
    const HttpsListener listener(
        [](std::string_view method, std::string_view path, std::string_view body) {
            if (path == "/throw") {
                throw std::runtime_error("the handler failed");
            }
            if (path == "/throw-other") {
                throw 42;  // not a std::exception, as code beyond the game's own may throw
            }
            // No status of three digits; the answer cannot be written.
            return path == "/unsayable" ? HttpAnswer{.status = 1000} : Echo(method, path, body);
        },
        ServerFolder(), 0, kPatient);
    TlsClient waiting(PortOf(listener));
    for (const char* path : {"/throw", "/throw-other", "/unsayable"}) {
        TlsClient failing(PortOf(listener));
        ASSERT_TRUE(failing.Write(fmt::format("GET {} HTTP/1.1\r\n\r\n", path)));
        EXPECT_EQ(failing.ReadAnswer(), "") << path;
    }
    EXPECT_EQ(log.Count("the handler failed (in a connection of the local server)"), 1);
    EXPECT_EQ(log.Count("(in a connection of the local server)"), 3);
    ASSERT_TRUE(waiting.Write(kGet));
    EXPECT_EQ(Brief(waiting.ReadAnswer()), "200 GET /BuildVersion.txt ");
}

// A failed handshake and a client that never ends its connection after the last answer are counted in the log; a
// second's silence, which ends the game's own connections between calls, is not, nor a client that goes before its
// handshake begins.
TEST(HttpsListener, CountsAFailedHandshakeAndAGoodbyeNeverSaid) {
    const LogCapture log;
    std::optional<HttpsListener> listener(std::in_place, Echo, ServerFolder());
    const int port = PortOf(*listener);
    const Socket gone(port);
    shutdown(gone.Get(), SHUT_WR);
    EXPECT_TRUE(gone.IsClosedByServer(3s));
    const Socket plain(port);
    ASSERT_TRUE(plain.Send(kGet));
    EXPECT_TRUE(plain.IsClosedByServer(3s));
    TlsClient lingering(port);
    ASSERT_TRUE(lingering.Write("GET / HTTP/1.1\r\nConnection: close\r\n\r\n"));
    EXPECT_EQ(Brief(lingering.ReadAnswer()), "200 GET / ");
    EXPECT_TRUE(lingering.Raw().IsClosedByServer(3s));
    const Socket silent(port);
    EXPECT_TRUE(silent.IsClosedByServer(3s));
    listener.reset();
    EXPECT_EQ(log.Times("a handshake failed"), 1);
    EXPECT_EQ(log.Times("did not end its connection within 1000 ms of its last answer"), 1);
    EXPECT_EQ(log.Count("[server]"), 2);
}

/// Answers with `answer`, but holds a request for "/wait" in its worker until it is released, as the game's lock may.
HttpsListener::Handler HeldAtWait(const std::atomic<bool>& isReleased, std::atomic<int>& entered,
                                  HttpsListener::Handler answer) {
    return [&isReleased, &entered, answer = std::move(answer)](std::string_view method, std::string_view path,
                                                               std::string_view body) {
        if (path == "/wait") {
            ++entered;
            while (!isReleased) {
                std::this_thread::sleep_for(5ms);
            }
        }
        return answer(method, path, body);
    };
}

/// Answers "/wait", held as `HeldAtWait` holds it, with `waited` bytes, and every other request with `other`.
HttpsListener::Handler HeldAnswersOfSize(const std::atomic<bool>& isReleased, std::atomic<int>& entered,
                                         std::size_t waited, std::size_t other) {
    return HeldAtWait(isReleased, entered, [waited, other](std::string_view, std::string_view path, std::string_view) {
        return HttpAnswer{.body = std::string(path == "/wait" ? waited : other, 'x')};
    });
}

/// Lets the held workers go however the test ends, before the listener stops.
struct Release {
    std::atomic<bool>& isReleased;
    ~Release() { isReleased = true; }
};

void AwaitEntered(const std::atomic<int>& entered, int count) {
    for (const auto end = Clock::now() + 10s; entered < count && Clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_GE(entered, count);
}

// The workers wait for the game; the connections go on without them.
TEST(HttpsListener, ConnectionsGoOnWhileEveryWorkerWaitsForTheGame) {
    constexpr int kWaiting = 16;
    std::atomic<bool> isReleased = false;
    std::atomic<int> entered = 0;
    const HttpsListener listener(HeldAtWait(isReleased, entered, Echo), ServerFolder());
    const Release release{isReleased};
    const int port = PortOf(listener);
    std::vector<std::unique_ptr<TlsClient>> waiting;
    for (int i = 0; i < kWaiting; ++i) {
        ASSERT_TRUE(waiting.emplace_back(std::make_unique<TlsClient>(port))->Write("GET /wait HTTP/1.1\r\n\r\n"));
    }
    AwaitEntered(entered, 1);
    std::this_thread::sleep_for(200ms);

    const Socket idle(port);
    const auto start = Clock::now();
    TlsClient newcomer(port);
    EXPECT_TRUE(newcomer.IsConnected());
    ASSERT_TRUE(newcomer.Write("POST /p HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n"));
    EXPECT_EQ(newcomer.ReadAnswer(), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(newcomer.Write("abc"));
    EXPECT_LT(Clock::now() - start, 2s);
    EXPECT_TRUE(idle.IsClosedByServer(3s));

    isReleased = true;
    for (const auto& client : waiting) {
        EXPECT_EQ(Brief(client->ReadAnswer()), "200 GET /wait ");
    }
    EXPECT_EQ(Brief(newcomer.ReadAnswer()), "200 POST /p abc");
}

// An answer larger than the sockets hold, read a little now and then, is cut once its time is up, counted from its
// first byte and not from the last that the client took.
TEST(HttpsListener, AClientThatReadsSlowlyCannotStretchItsAnswer) {
    constexpr std::size_t kLarge = 32 << 20;
    constexpr std::string_view kUntaken = "an answer was not taken within 1000 ms; its connection is cut";
    const LogCapture log;
    std::optional<HttpsListener> listener(std::in_place, AnswersOfSize(kLarge), ServerFolder(), 0,
                                          ListenerLimits{.send = 1s});
    TlsClient reader(PortOf(*listener));
    ASSERT_TRUE(reader.Write(kGet));
    const auto asked = Clock::now();
    while (log.Count(kUntaken) == 0 && Clock::now() - asked < 10s && reader.ReadSome(16 << 10) > 0) {
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_GE(Clock::now() - asked, 1s);
    EXPECT_EQ(log.Count(kUntaken), 1);
    listener.reset();
    EXPECT_EQ(log.Times(kUntaken), 1);
}

TEST(HttpsListener, KeepsTheKeyExchangeCheapWhateverTheClientOffersFirst) {
    const HttpsListener listener(Echo, ServerFolder());
    for (const char* offered : {"X25519:P-256", "P-384:X25519", "P-521:P-384:P-256"}) {
        const TlsClient client(PortOf(listener), offered);
        EXPECT_EQ(std::string(OBJ_nid2sn(client.Group())),
                  std::string(offered).starts_with("P-521") ? "prime256v1" : "X25519")
            << offered;
    }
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
    std::optional<HttpsListener> listener(std::in_place, AnswersOf(server), ServerFolder(), 0, kPatient);
    const int port = PortOf(*listener);
    const LogCapture log;

    std::vector<Socket> idle;
    for (int i = 0; i < kOpen + kOver; ++i) {
        idle.emplace_back(port);
    }
    ExpectVersion(GetVersion(port), 5s);

    // The game's connection took one place too.
    for (int i = 0; i <= kOver; ++i) {
        EXPECT_TRUE(idle[i].IsClosedByServer(2s)) << i;
    }
    EXPECT_EQ(ClosedCount(idle), kOver + 1);
    listener.reset();
    EXPECT_EQ(log.Times(kEvicted), kOver + 1);
}

// Past the bound no new request larger than a small one is read, and a request whose client has sent nothing for the
// idle limit gives way: here every one of five bodies of 14 MB stops short of its end, and one going is enough.
TEST(HttpsListener, PastTheBoundARequestWhoseClientSendsNothingGivesWay) {
    constexpr ListenerLimits kLimits{.idle = 1s, .arrival = 60s, .send = 60s};
    std::optional<HttpsListener> listener(
        std::in_place,
        [](std::string_view, std::string_view, std::string_view body) {
            return HttpAnswer{.body = std::to_string(body.size())};
        },
        ServerFolder(), 0, kLimits);
    const int port = PortOf(*listener);
    const LogCapture log;

    // Each has begun under the bound, and so is read on past it.
    std::vector<std::unique_ptr<TlsClient>> senders;
    for (int i = 0; i < 5; ++i) {
        const std::size_t size = (14 << 20) + i * 1000;
        TlsClient& sender = *senders.emplace_back(std::make_unique<TlsClient>(port));
        ASSERT_TRUE(sender.Write(fmt::format("POST /p HTTP/1.1\r\nContent-Length: {}\r\n\r\n", size + 1)));
        ASSERT_TRUE(sender.Write(std::string(size, 'a')));
    }
    // Read once one has given way.
    const std::size_t kNew = listener::kSmallRequest + 1;
    TlsClient newcomer(port);
    ASSERT_TRUE(
        newcomer.Write(fmt::format("POST /p HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", kNew, std::string(kNew, 'n'))));
    EXPECT_EQ(Brief(newcomer.ReadAnswer()), fmt::format("200 {}", kNew));
    // The one that gave way is closed on its own thread, which may come after the newcomer's answer.
    const auto isHungUp = [](const auto& sender) { return sender->Raw().IsHungUp(); };
    for (const auto end = Clock::now() + 3s; std::ranges::none_of(senders, isHungUp) && Clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
    }
    std::vector<std::size_t> cut;
    for (std::size_t i = 0; i < senders.size(); ++i) {
        if (senders[i]->Raw().IsHungUp()) {
            cut.push_back(i);
        }
    }
    ASSERT_EQ(cut.size(), 1U);
    for (std::size_t i = 0; i < senders.size(); ++i) {
        if (i != cut.front()) {
            ASSERT_TRUE(senders[i]->Write("a")) << i;
            EXPECT_EQ(Brief(senders[i]->ReadAnswer()), fmt::format("200 {}", (14 << 20) + i * 1000 + 1)) << i;
        }
    }
    listener.reset();
    EXPECT_EQ(log.Times(kOverfull), 1);
}

/// Ends the connection at once, as a client that crashes does.
void Reset(const Socket& socket) {
    const linger now{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket.Get(), SOL_SOCKET, SO_LINGER, &now, sizeof now);
}

/// The body's size, as the answer.
HttpAnswer SizeOf(std::string_view, std::string_view, std::string_view body) {
    return {.body = std::to_string(body.size())};
}

/// Writes a request whose body is `size` bytes, on a thread of its own, since the server may stop reading it.
std::future<bool> PostInTheBackground(TlsClient& client, std::size_t size) {
    return std::async(std::launch::async, [&client, size] {
        return client.Write(
            fmt::format("POST /p HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", size, std::string(size, 'a')));
    });
}

/// The listener's end of the client's connection, -1 before it has taken it or once it has closed it: both ends are in
/// this program.
int ServerEnd(const Socket& client) {
    sockaddr_in mine{};
    sockaddr_in peer{};
    socklen_t size = sizeof mine;
    getsockname(client.Get(), reinterpret_cast<sockaddr*>(&mine), &size);
    size = sizeof peer;
    getpeername(client.Get(), reinterpret_cast<sockaddr*>(&peer), &size);
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int file = std::stoi(entry.path().filename().string());
        sockaddr_in local{};
        sockaddr_in remote{};
        socklen_t localSize = sizeof local;
        socklen_t remoteSize = sizeof remote;
        if (getsockname(file, reinterpret_cast<sockaddr*>(&local), &localSize) == 0 &&
            getpeername(file, reinterpret_cast<sockaddr*>(&remote), &remoteSize) == 0 &&
            local.sin_port == peer.sin_port && remote.sin_port == mine.sin_port) {
            return file;
        }
    }
    return -1;
}

/// What the listener's end of a connection holds of what it wrote that its client has not acknowledged yet.
int UnsentAt(int serverEnd) {
    int bytes = 0;
    ioctl(serverEnd, SIOCOUTQ, &bytes);
    return bytes;
}

/// The bytes that the client has sent and the listener has not taken from the system yet.
int UnreadByServer(const Socket& client) {
    int unsent = 0;
    ioctl(client.Get(), SIOCOUTQ, &unsent);
    const int serverEnd = ServerEnd(client);
    int unread = 0;
    if (serverEnd >= 0 && ioctl(serverEnd, FIONREAD, &unread) == 0) {
        return unsent + unread;
    }
    return unsent;
}

/// Waits until the listener has taken all that the client has sent, and a moment for the step that takes it to end.
void AwaitTaken(const Socket& client) {
    for (const auto end = Clock::now() + 10s; UnreadByServer(client) > 0 && Clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(UnreadByServer(client), 0);
    std::this_thread::sleep_for(100ms);
}

/// Three bodies of 4 MB that begin under a bound of 8 MB with 3 MB each, and so hold past it, within twice it, until
/// `End` has their clients send the rest and sees them answered.
struct UnfinishedBodies {
    static constexpr std::size_t kBound = 8 << 20;
    static constexpr std::size_t kSize = 4 << 20;
    static constexpr std::size_t kSent = 3 << 20;

    explicit UnfinishedBodies(int port) {
        for (int i = 0; i < 3; ++i) {
            TlsClient& client = *clients.emplace_back(std::make_unique<TlsClient>(port));
            EXPECT_TRUE(client.Write(
                fmt::format("POST /p HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", kSize, std::string(kSent, 'a'))));
            AwaitTaken(client.Raw());
        }
    }

    void End() {
        for (const auto& client : clients) {
            EXPECT_TRUE(client->Write(std::string(kSize - kSent, 'a')));
        }
        for (const auto& client : clients) {
            EXPECT_EQ(Brief(client->ReadAnswer()), fmt::format("200 {}", kSize));
        }
    }

    std::vector<std::unique_ptr<TlsClient>> clients;
};

/// Waits until the listener's end of the connection takes no more of an answer that the client does not read, and a
/// moment for the step that wrote last to end.
void AwaitFull(const Socket& client) {
    const int serverEnd = ServerEnd(client);
    ASSERT_GE(serverEnd, 0);
    const auto isWritable = [serverEnd] {
        pollfd polled{.fd = serverEnd, .events = POLLOUT, .revents = 0};
        return poll(&polled, 1, 0) > 0 && (polled.revents & POLLOUT) != 0;
    };
    for (const auto end = Clock::now() + 10s; isWritable() && Clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_FALSE(isWritable());
    std::this_thread::sleep_for(100ms);
}

/// A listener that answers with the body's size, each of whose four workers holds a request for "/wait" until they
/// are released, however the test ends.
struct WorkersHeld {
    std::atomic<bool> isReleased = false;
    std::atomic<int> entered = 0;
    std::optional<HttpsListener> listener;
    const Release release{isReleased};
    int port = 0;
    std::vector<std::unique_ptr<TlsClient>> waiting;

    explicit WorkersHeld(const ListenerLimits& limits)
        : listener(std::in_place, HeldAtWait(isReleased, entered, SizeOf), ServerFolder(), 0, limits),
          port(PortOf(*listener)) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(waiting.emplace_back(std::make_unique<TlsClient>(port))->Write("GET /wait HTTP/1.1\r\n\r\n"));
        }
        AwaitEntered(entered, 4);
    }

    /// Lets the workers go, and reads the answers of the requests that they held.
    void ReleaseWorkers() {
        isReleased = true;
        for (const auto& client : waiting) {
            EXPECT_EQ(Brief(client->ReadAnswer()), "200 0");
        }
    }
};

// The bound on the bytes held never cuts a request that has arrived whole, however long it waits for a worker, nor one
// that it stopped: past it no new request is read but a small one, one that has begun is read on to twice the bound
// and then waits with what it has read, and the time to arrive of those that wait stops meanwhile.
TEST(HttpsListener, AWholeRequestThatWaitsForAWorkerIsNeverCutAndTheRestWaitToBeRead) {
    constexpr std::size_t kBound = 8 << 20;
    constexpr std::size_t kWhole = 3 << 20;
    // Shorter than the workers are held.
    constexpr ListenerLimits kLimits{.idle = 2s, .arrival = 2s, .heldBytes = kBound};
    WorkersHeld test(kLimits);
    const int port = test.port;
    const LogCapture log;

    // Two wait whole for a worker when the third passes the bound; it stops at twice the bound, and the fourth, larger
    // than a small request, is not begun. The fifth is small: it is read whole, and waits for a worker.
    constexpr std::size_t kSmall = 3;
    const std::size_t sizes[] = {kWhole, kWhole, 4 * kWhole, listener::kSmallRequest + listener::kRecordOverhead,
                                 kSmall};
    std::vector<std::unique_ptr<TlsClient>> senders;
    std::vector<std::future<bool>> sent;
    for (const std::size_t size : sizes) {
        sent.push_back(PostInTheBackground(*senders.emplace_back(std::make_unique<TlsClient>(port)), size));
        if (size == kWhole || size == kSmall) {
            ASSERT_EQ(sent.back().wait_for(10s), std::future_status::ready);
            AwaitTaken(senders.back()->Raw());
        } else {
            std::this_thread::sleep_for(kLimits.arrival + 1s);
            EXPECT_GT(UnreadByServer(senders.back()->Raw()), 0) << size;
        }
    }
    for (const auto& sender : senders) {
        EXPECT_FALSE(sender->Raw().IsHungUp());
    }

    test.ReleaseWorkers();
    for (std::size_t i = 0; i < senders.size(); ++i) {
        ASSERT_EQ(sent[i].wait_for(10s), std::future_status::ready) << i;
        EXPECT_TRUE(sent[i].get()) << i;
        EXPECT_EQ(Brief(senders[i]->ReadAnswer()), fmt::format("200 {}", sizes[i])) << i;
    }
    test.listener.reset();
    EXPECT_EQ(log.Times("held pass"), 0);
}

// Past the bound a small request is read, but taking it does not begin it: a body that comes after its header,
// larger than a small request, waits in its socket like a new request's, where one that had begun would be read on up
// to twice the bound.
TEST(HttpsListener, PastTheBoundASmallRequestIsReadAndWhatComesAfterItWaits) {
    constexpr std::size_t kBound = 8 << 20;
    constexpr std::size_t kWhole = 3 << 20;
    // Within what the sockets of loopback take while nobody reads, so that it is written whole.
    constexpr std::size_t kBody = 64 << 10;
    constexpr ListenerLimits kLimits{.idle = 3s, .arrival = 60s, .send = 60s, .heldBytes = kBound};
    WorkersHeld test(kLimits);
    const int port = test.port;
    const LogCapture log;
    std::vector<std::unique_ptr<TlsClient>> clients;
    // Three wait whole for a worker: past the bound, within twice it.
    std::vector<std::future<bool>> sent;
    for (int i = 0; i < 3; ++i) {
        sent.push_back(PostInTheBackground(*clients.emplace_back(std::make_unique<TlsClient>(port)), kWhole));
        ASSERT_EQ(sent.back().wait_for(10s), std::future_status::ready);
        AwaitTaken(clients.back()->Raw());
    }

    TlsClient& late = *clients.emplace_back(std::make_unique<TlsClient>(port));
    ASSERT_TRUE(late.Write(fmt::format("POST /p HTTP/1.1\r\nContent-Length: {}\r\n\r\n", kBody)));
    AwaitTaken(late.Raw());
    ASSERT_TRUE(late.Write(std::string(kBody, 'a')));
    for (const auto end = Clock::now() + 1500ms; Clock::now() < end;) {
        ASSERT_GT(UnreadByServer(late.Raw()), 0);
        std::this_thread::sleep_for(10ms);
    }

    test.ReleaseWorkers();
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const std::size_t expected = i < 3 ? kWhole : kBody;
        EXPECT_EQ(Brief(clients[i]->ReadAnswer()), fmt::format("200 {}", expected)) << i;
    }
    test.listener.reset();
    EXPECT_EQ(log.Times("held pass"), 0);
}

// Past the bound a request of a TLS record, which the socket holds sealed, is small, and one of a byte more waits.
TEST(HttpsListener, PastTheBoundARequestOfARecordIsSmallAndOneOfAByteMoreWaits) {
    std::optional<HttpsListener> listener(
        std::in_place, SizeOf, ServerFolder(), 0,
        ListenerLimits{.idle = 60s, .arrival = 60s, .send = 60s, .heldBytes = UnfinishedBodies::kBound});
    const int port = PortOf(*listener);
    const auto post = [](std::size_t size) {
        const std::string head = "POST /p HTTP/1.1\r\nContent-Length: 00000\r\n\r\n";
        const std::size_t body = size - head.size();
        return fmt::format("POST /p HTTP/1.1\r\nContent-Length: {:05}\r\n\r\n{}", body, std::string(body, 'a'));
    };
    UnfinishedBodies unfinished(port);

    TlsClient client(port);
    ASSERT_TRUE(client.Write(post(listener::kSmallRequest)));
    EXPECT_THAT(Brief(client.ReadAnswer()), StartsWith("200 "));
    // Its first record is taken, and its last byte waits in its own.
    ASSERT_TRUE(client.Write(post(listener::kSmallRequest + 1)));
    for (const auto end = Clock::now() + 10s;
         UnreadByServer(client.Raw()) > static_cast<int>(listener::kRecordOverhead) && Clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
    }
    pollfd answer{.fd = client.Raw().Get(), .events = POLLIN, .revents = 0};
    EXPECT_EQ(poll(&answer, 1, 500), 0);

    unfinished.End();
    EXPECT_THAT(Brief(client.ReadAnswer()), StartsWith("200 "));
}

// A request that follows another on its connection has not begun with it, and what came along with the last counts
// towards a small one: past the bound, what comes of it beyond a small request waits in its socket.
TEST(HttpsListener, PastTheBoundARequestThatFollowsAnotherOnItsConnectionHasNotBegun) {
    constexpr std::size_t kBound = UnfinishedBodies::kBound;
    constexpr std::size_t kBody = 64 << 10;
    constexpr std::size_t kCarried = 12 << 10;
    constexpr std::size_t kRest = 8 << 10;
    std::optional<HttpsListener> listener(
        std::in_place, SizeOf, ServerFolder(), 0,
        ListenerLimits{.idle = 60s, .arrival = 60s, .send = 60s, .heldBytes = kBound});
    const int port = PortOf(*listener);
    const LogCapture log;
    const auto post = [](std::size_t size, std::size_t sent) {
        return fmt::format("POST /p HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", size, std::string(sent, 'a'));
    };

    // Its first request is read under the bound, and so has begun.
    TlsClient keptAlive(port);
    ASSERT_TRUE(keptAlive.Write(post(kBody, kBody)));
    EXPECT_EQ(Brief(keptAlive.ReadAnswer()), fmt::format("200 {}", kBody));
    UnfinishedBodies unfinished(port);

    ASSERT_TRUE(keptAlive.Write(post(kBody, 0)));
    AwaitTaken(keptAlive.Raw());
    ASSERT_TRUE(keptAlive.Write(std::string(kBody, 'a')));
    // A small request brings the start of the next along; it is answered, and then the next one lacks more than a small
    // request may take.
    TlsClient pipelined(port);
    ASSERT_TRUE(pipelined.Write("GET /a HTTP/1.1\r\n\r\n" + post(kCarried + kRest, kCarried)));
    EXPECT_EQ(Brief(pipelined.ReadAnswer()), "200 0");
    ASSERT_TRUE(pipelined.Write(std::string(kRest, 'a')));
    // Of the pipelined one, the listener may take the rest of its record, which TLS keeps: it is not answered.
    for (const auto end = Clock::now() + 1500ms; Clock::now() < end;) {
        ASSERT_GT(UnreadByServer(keptAlive.Raw()), 0);
        pollfd answer{.fd = pipelined.Raw().Get(), .events = POLLIN, .revents = 0};
        ASSERT_EQ(poll(&answer, 1, 0), 0);
        std::this_thread::sleep_for(10ms);
    }

    unfinished.End();
    EXPECT_EQ(Brief(keptAlive.ReadAnswer()), fmt::format("200 {}", kBody));
    EXPECT_EQ(Brief(pipelined.ReadAnswer()), fmt::format("200 {}", kCarried + kRest));
    listener.reset();
    EXPECT_EQ(log.Times("held pass"), 0);
}

// What TLS has taken from the socket, which the socket no longer shows, is not for a small request to take past its
// record: the first request holds its worker while the next two and the start of a third's body wait unread, the second
// is taken with its record, which brings the third's header along and TLS takes the start of the record behind it,
// and the third has not begun when its turn comes past the bound.
TEST(HttpsListener, PastTheBoundASmallRequestTakesNoMoreThanItsRecordOfWhatTlsHasTakenFromTheSocket) {
    constexpr std::size_t kBound = UnfinishedBodies::kBound;
    constexpr std::size_t kCarried = 12 << 10;
    constexpr std::size_t kRest = 8 << 10;
    std::atomic<bool> isFirstReleased = false;
    std::atomic<bool> isSecondReleased = false;
    std::atomic<int> entered = 0;
    const Release releaseFirst{isFirstReleased};
    const Release releaseSecond{isSecondReleased};
    std::optional<HttpsListener> listener(
        std::in_place,
        [&](std::string_view method, std::string_view path, std::string_view body) {
            const std::atomic<bool>* gate = path == "/first"    ? &isFirstReleased
                                            : path == "/second" ? &isSecondReleased
                                                                : nullptr;
            if (gate != nullptr) {
                ++entered;
                while (!*gate) {
                    std::this_thread::sleep_for(5ms);
                }
            }
            return SizeOf(method, path, body);
        },
        ServerFolder(), 0, ListenerLimits{.idle = 60s, .arrival = 60s, .send = 60s, .heldBytes = kBound});
    const int port = PortOf(*listener);
    const LogCapture log;
    // What waits in the listener's end of the socket, not in the client's.
    const auto unread = [](const TlsClient& client) {
        int bytes = 0;
        ioctl(ServerEnd(client.Raw()), FIONREAD, &bytes);
        return static_cast<std::size_t>(bytes);
    };

    TlsClient pipelined(port);
    ASSERT_TRUE(pipelined.Write("GET /first HTTP/1.1\r\n\r\n"));
    AwaitEntered(entered, 1);
    // The second request and the third's header and start in one record, and the rest of the third in another.
    ASSERT_TRUE(
        pipelined.Write(fmt::format("GET /second HTTP/1.1\r\n\r\nPOST /p HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}",
                                    kCarried + kRest, std::string(kCarried, 'a'))));
    ASSERT_TRUE(pipelined.Write(std::string(kRest, 'a')));
    for (const auto end = Clock::now() + 10s; unread(pipelined) < kCarried + kRest && Clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
    }
    isFirstReleased = true;
    EXPECT_EQ(Brief(pipelined.ReadAnswer()), "200 0");
    AwaitEntered(entered, 2);
    // TLS took more from the socket than the second's record: the start of the third's last record.
    ASSERT_GT(unread(pipelined), 0);
    ASSERT_LT(unread(pipelined), kRest);

    UnfinishedBodies unfinished(port);
    isSecondReleased = true;
    EXPECT_EQ(Brief(pipelined.ReadAnswer()), "200 0");
    const auto used = ProcessorTime();
    for (const auto end = Clock::now() + 1500ms; Clock::now() < end;) {
        pollfd answer{.fd = pipelined.Raw().Get(), .events = POLLIN, .revents = 0};
        ASSERT_EQ(poll(&answer, 1, 0), 0);
        std::this_thread::sleep_for(10ms);
    }
    // It waits, and does not ask again and again for what it may no longer take.
    EXPECT_LT(ProcessorTime() - used, 300ms);
    // Its rest waits in TLS, not in the socket: it goes on once what is held allows it, without a byte more.
    EXPECT_EQ(unread(pipelined), 0);

    unfinished.End();
    EXPECT_EQ(Brief(pipelined.ReadAnswer()), fmt::format("200 {}", kCarried + kRest));
    listener.reset();
    EXPECT_EQ(log.Times("held pass"), 0);
}

// Past the bound the listener holds back: a crowd of whole requests waits in its sockets, while what has begun, a
// request larger than a turn's share that is arriving or an answer that is being taken, goes on to its end.
TEST(HttpsListener, ACrowdOfWholeRequestsPastTheBoundCutsNoRequestThatArrivesAndNoAnswerThatIsTaken) {
    constexpr std::size_t kBound = 1 << 20;
    constexpr std::size_t kCrowdBody = 256 << 10;
    // Larger than a turn's share, so that the listener reads it in two turns with the crowd between them.
    constexpr std::size_t kSync = 300 << 10;
    constexpr std::size_t kDownload = 300 << 10;
    constexpr int kCrowd = 24;
    std::optional<HttpsListener> listener(
        std::in_place,
        [](std::string_view, std::string_view path, std::string_view body) {
            // As long as the game takes for a batch.
            std::this_thread::sleep_for(20ms);
            return HttpAnswer{.body = path == "/download" ? std::string(kDownload, 'x') : std::to_string(body.size())};
        },
        ServerFolder(), 0, ListenerLimits{.heldBytes = kBound});
    const int port = PortOf(*listener);
    const LogCapture log;

    std::atomic<bool> isOver = false;
    std::vector<std::thread> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        crowd.emplace_back([port, &isOver, kCrowdBody] {
            const std::string request = fmt::format("POST /p HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", kCrowdBody,
                                                    std::string(kCrowdBody, 'a'));
            while (!isOver) {
                TlsClient client(port);
                client.Write(request);
                client.ReadAnswer();
            }
        });
    }
    std::this_thread::sleep_for(300ms);

    const std::string sync =
        fmt::format("POST /sync HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", kSync, std::string(kSync, 's'));
    int answered = 0;
    for (int i = 0; i < 8; ++i) {
        TlsClient game(port);
        ASSERT_TRUE(game.Write(sync)) << i;
        EXPECT_EQ(Brief(game.ReadAnswer()), fmt::format("200 {}", kSync)) << i;
        ASSERT_TRUE(game.Write("GET /download HTTP/1.1\r\n\r\n")) << i;
        const std::string download = game.ReadAnswer();
        EXPECT_EQ(download.size() - download.find("\r\n\r\n") - 4, kDownload) << i;
        answered += download.starts_with("HTTP/1.1 200");
    }
    isOver = true;
    for (std::thread& client : crowd) {
        client.join();
    }
    EXPECT_EQ(answered, 8);
    listener.reset();
    EXPECT_EQ(log.Times("held pass"), 0);
}

/// A client whose handshake the test carries a flight at a time, through buffers of its own.
class SteppedClient {
public:
    /// `tls12Ciphers`: it speaks TLS 1.2 alone, with these.
    explicit SteppedClient(int port, const char* tls12Ciphers = nullptr)
        : socket(port), context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free), tls(SSL_new(context.get()), SSL_free) {
        IgnoreBrokenPipes();
        if (tls12Ciphers != nullptr) {
            SSL_set_max_proto_version(tls.get(), TLS1_2_VERSION);
            EXPECT_EQ(SSL_set_cipher_list(tls.get(), tls12Ciphers), 1);
        }
        SSL_set_bio(tls.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
        SSL_set_connect_state(tls.get());
    }

    /// Makes the handshake up to the client's last flight, which it keeps; false when the server ends it.
    bool ReachLastFlight() {
        while (SSL_do_handshake(tls.get()) != 1) {
            if (SSL_get_error(tls.get(), -1) != SSL_ERROR_WANT_READ || !socket.Send(Written()) || !Receive()) {
                return false;
            }
        }
        lastFlight = Written();
        return true;
    }

    /// Sends `count` more bytes of the last flight, all of it by default.
    bool SendLastFlight(std::size_t count = std::string::npos) {
        const std::string part = lastFlight.substr(0, count);
        lastFlight.erase(0, part.size());
        return socket.Send(part);
    }

    /// Asks for the version; gives the status line of the answer, or "closed".
    std::string Get() {
        SSL_write(tls.get(), kGet.data(), static_cast<int>(kGet.size()));
        if (!socket.Send(Written())) {
            return "closed";
        }
        return StatusLine();
    }

    /// The status line of the answer that comes, or "closed".
    std::string StatusLine() {
        std::string answer;
        std::array<char, 4096> bytes{};
        while (answer.find("\r\n") == answer.npos) {
            const int size = SSL_read(tls.get(), bytes.data(), static_cast<int>(bytes.size()));
            if (size > 0) {
                answer.append(bytes.data(), static_cast<std::size_t>(size));
            } else if (SSL_get_error(tls.get(), size) != SSL_ERROR_WANT_READ || !Receive()) {
                return "closed";
            }
        }
        return answer.substr(0, answer.find("\r\n"));
    }

    /// `bytes` sealed as records of `size` bytes each, for the test to send as it likes.
    std::string Sealed(std::string_view bytes, std::size_t size) {
        for (std::size_t at = 0; at < bytes.size(); at += size) {
            const std::string_view part = bytes.substr(at, size);
            SSL_write(tls.get(), part.data(), static_cast<int>(part.size()));
        }
        return Written();
    }

    const Socket& Raw() const { return socket; }
    /// The cipher that the server chose.
    std::string Cipher() const { return SSL_get_cipher_name(tls.get()); }

private:
    std::string Written() {
        std::string bytes(static_cast<std::size_t>(BIO_ctrl_pending(SSL_get_wbio(tls.get()))), '\0');
        BIO_read(SSL_get_wbio(tls.get()), bytes.data(), static_cast<int>(bytes.size()));
        return bytes;
    }

    bool Receive() {
        std::array<char, 4096> bytes{};
        const ssize_t size = recv(socket.Get(), bytes.data(), bytes.size(), 0);
        return size > 0 && BIO_write(SSL_get_rbio(tls.get()), bytes.data(), static_cast<int>(size)) == size;
    }

    Socket socket;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context;
    std::unique_ptr<SSL, void (*)(SSL*)> tls;
    std::string lastFlight;
};

/// Clients that have sent a part of their last flight, which the listener has taken: silent, and in the midst of their
/// handshakes.
std::vector<std::unique_ptr<SteppedClient>> MidwayThroughTheirHandshakes(int port, int count) {
    std::vector<std::unique_ptr<SteppedClient>> midway;
    for (int i = 0; i < count; ++i) {
        SteppedClient& client = *midway.emplace_back(std::make_unique<SteppedClient>(port));
        EXPECT_TRUE(client.ReachLastFlight());
        EXPECT_TRUE(client.SendLastFlight(5));
        AwaitTaken(client.Raw());
    }
    return midway;
}

/// Limits for a cap of four connections, and no deadline that the test reaches.
constexpr ListenerLimits kFourAtOnce{.idle = 60s, .arrival = 60s, .send = 60s, .connections = 4};

// A client is silent only from the listener's last step on its connection: one that has sent a part of its
// handshake since, which the listener has taken, has been heard after those that finished theirs before.
TEST(HttpsListener, AClientInTheMidstOfItsHandshakeIsHeardFromTheListenersLastStep) {
    std::optional<HttpsListener> listener(std::in_place, Echo, ServerFolder(), 0, kFourAtOnce);
    const int port = PortOf(*listener);
    const LogCapture log;
    SteppedClient honest(port);
    ASSERT_TRUE(honest.ReachLastFlight());
    std::vector<std::unique_ptr<TlsClient>> silent;
    for (int i = 0; i < 3; ++i) {
        // Its handshake ends with the listener's step that takes its last flight, which could come after the next
        // client's on a busy machine.
        AwaitTaken(silent.emplace_back(std::make_unique<TlsClient>(port))->Raw());
    }
    // A record's header alone, which the listener takes into its handshake and waits for the rest of.
    ASSERT_TRUE(honest.SendLastFlight(5));
    AwaitTaken(honest.Raw());

    const Socket newcomer(port);
    EXPECT_TRUE(silent[0]->Raw().IsClosedByServer(3s));
    ASSERT_TRUE(honest.SendLastFlight());
    EXPECT_EQ(honest.Get(), "HTTP/1.1 200 OK");
    EXPECT_FALSE(silent[1]->Raw().IsClosedByServer());
    EXPECT_FALSE(silent[2]->Raw().IsClosedByServer());
}

// However fast new connections come at the cap, a client keeps its place for a moment from its accept, and those that
// came behind it wait in the queue meanwhile: one that was the first to come, silent till the crowd has come, is not
// closed before its handshake, and the crowd takes the other places after.
TEST(HttpsListener, AtTheCapANewClientKeepsItsPlaceForAMomentAndNewOnesWait) {
    constexpr int kCrowd = 24;
    std::optional<HttpsListener> listener(std::in_place, Echo, ServerFolder(), 0, kFourAtOnce);
    const int port = PortOf(*listener);
    const LogCapture log;
    SteppedClient honest(port);
    std::vector<Socket> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        crowd.emplace_back(port).Send(kHandshakeStart);
    }
    ASSERT_TRUE(honest.ReachLastFlight());
    ASSERT_TRUE(honest.SendLastFlight());
    EXPECT_EQ(honest.Get(), "HTTP/1.1 200 OK");
    // Behind the crowd in the queue.
    ExpectVersion(GetVersion(port), 5s);
    EXPECT_GE(ClosedCount(crowd, 200ms), kCrowd - 3);
    listener.reset();
    EXPECT_GE(log.Times("no connection gives its place to a new one within 100 ms of its accept"), 1);
}

// A request in records of a byte each, which arrive faster than the listener takes them, is read as any other.
TEST(HttpsListener, TakesARequestSentInRecordsOfAByteEach) {
    constexpr std::size_t kBody = 200'000;
    std::optional<HttpsListener> listener(std::in_place, SizeOf, ServerFolder(), 0, kFourAtOnce);
    SteppedClient client(PortOf(*listener));
    ASSERT_TRUE(client.ReachLastFlight());
    ASSERT_TRUE(client.SendLastFlight());
    const std::string head = fmt::format("POST /p HTTP/1.1\r\nContent-Length: {}\r\n\r\n", kBody);
    ASSERT_TRUE(client.Raw().Send(client.Sealed(head + std::string(kBody, 'a'), 1)));
    EXPECT_EQ(client.Get(), "HTTP/1.1 200 OK");
}

// Past the bound a request of a TLS record is small whatever TLS adds to the record in the socket: a TLS 1.2 client's
// cipher with a MAC of SHA-384 and the least padding adds 85 bytes, where TLS 1.3 adds 22.
TEST(HttpsListener, PastTheBoundARequestOfARecordIsSmallInTheRecordsOfTls12) {
    std::optional<HttpsListener> listener(
        std::in_place, SizeOf, ServerFolder(), 0,
        ListenerLimits{.idle = 60s, .arrival = 60s, .send = 60s, .heldBytes = UnfinishedBodies::kBound});
    const int port = PortOf(*listener);
    UnfinishedBodies unfinished(port);

    SteppedClient client(port, "ECDHE-ECDSA-AES256-SHA384");
    ASSERT_TRUE(client.ReachLastFlight());
    ASSERT_TRUE(client.SendLastFlight());
    const std::string head = "POST /p HTTP/1.1\r\nContent-Length: 00000\r\n\r\n";
    const std::size_t body = listener::kSmallRequest - head.size();
    const std::string record = client.Sealed(
        fmt::format("POST /p HTTP/1.1\r\nContent-Length: {:05}\r\n\r\n{}", body, std::string(body, 'a')),
        listener::kSmallRequest);
    EXPECT_EQ(client.Cipher(), "ECDHE-ECDSA-AES256-SHA384");
    EXPECT_EQ(record.size(), listener::kSmallRequest + 85);
    ASSERT_TRUE(client.Raw().Send(record));
    // Answered while the bodies still hold what they hold; one that waited would wait for as long as they do.
    pollfd answer{.fd = client.Raw().Get(), .events = POLLIN, .revents = 0};
    ASSERT_EQ(poll(&answer, 1, 10'000), 1);
    EXPECT_EQ(client.StatusLine(), "HTTP/1.1 200 OK");
    unfinished.End();
}

// A reader that takes a large answer steadily is heard as it takes it, however long ago its request came.
TEST(HttpsListener, AReaderThatTakesItsAnswerIsHeardAsItTakesIt) {
    constexpr std::size_t kLarge = 32 << 20;
    constexpr std::size_t kPart = 16 << 10;
    std::optional<HttpsListener> listener(std::in_place, AnswersOfSize(kLarge), ServerFolder(), 0, kFourAtOnce);
    const int port = PortOf(*listener);
    const LogCapture log;
    TlsClient reader(port);
    ASSERT_TRUE(reader.Write(kGet));
    std::size_t taken = reader.ReadSome(kPart);
    ASSERT_GT(taken, 0U);
    std::vector<std::unique_ptr<TlsClient>> silent;
    for (int i = 0; i < 3; ++i) {
        AwaitTaken(silent.emplace_back(std::make_unique<TlsClient>(port))->Raw());
    }
    for (const auto end = Clock::now() + 300ms; Clock::now() < end;) {
        const std::size_t size = reader.ReadSome(kPart);
        ASSERT_GT(size, 0U);
        taken += size;
        std::this_thread::sleep_for(10ms);
    }
    // Once the listener has filled the sockets again, only the reader's last parts tell it from the silent.
    AwaitFull(reader.Raw());

    const Socket newcomer(port);
    EXPECT_TRUE(silent[0]->Raw().IsClosedByServer(3s));
    for (std::size_t size = 0; (size = reader.ReadSome(kPart)) > 0;) {
        taken += size;
    }
    // The whole answer, to its last byte, before the listener closes the connection.
    EXPECT_GT(taken, kLarge);
    EXPECT_FALSE(silent[1]->Raw().IsClosedByServer());
}

// At the cap a reader is heard as a place is chosen when it has taken more of its answer since it was last heard: one
// that takes its answer steadily through a small buffer makes room for the next part of it seldom, and is not taken
// for one that has been silent since before its last part. No watch of a second ends meanwhile.
TEST(HttpsListener, AtTheCapAReaderIsHeardWhenAPlaceIsChosenHoweverSeldomAPartOfItsAnswerIsWritten) {
    constexpr std::size_t kAnswer = 1 << 20;
    constexpr std::size_t kPart = 8 << 10;
    std::optional<HttpsListener> listener(std::in_place, AnswersOfSize(kAnswer), ServerFolder(), 0, kFourAtOnce);
    const int port = PortOf(*listener);
    TlsClient reader(port, nullptr, 4 << 10);
    ASSERT_TRUE(reader.Write(kGet));
    AwaitFull(reader.Raw());
    // Heard after the last part that was written, and past the moment that their places are kept.
    const std::vector<std::unique_ptr<SteppedClient>> midway = MidwayThroughTheirHandshakes(port, 3);
    std::this_thread::sleep_for(200ms);
    // The reader takes a part, which makes room at its end, not yet in the listener's socket for another.
    const int serverEnd = ServerEnd(reader.Raw());
    ASSERT_GE(serverEnd, 0);
    const auto unsent = [serverEnd] { return UnsentAt(serverEnd); };
    const int before = unsent();
    std::size_t taken = reader.ReadSome(kPart);
    ASSERT_GT(taken, 0U);
    for (const auto end = Clock::now() + 5s; unsent() == before && Clock::now() < end;) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_NE(unsent(), before);

    const Socket newcomer(port);
    EXPECT_TRUE(midway[0]->Raw().IsClosedByServer(3s));
    for (std::size_t size = 0; taken <= kAnswer && (size = reader.ReadSome(kPart)) > 0;) {
        taken += size;
    }
    EXPECT_GT(taken, kAnswer);
    for (std::size_t i = 1; i < midway.size(); ++i) {
        ASSERT_TRUE(midway[i]->SendLastFlight());
        EXPECT_EQ(midway[i]->Get(), "HTTP/1.1 200 OK");
    }
}

// Past the bound a request that has begun and trickles in a byte at a time makes no progress: it gives way as its
// second ends, long before its time to arrive, and a whole request larger than a small one that waited behind it is
// read.
TEST(HttpsListener, PastTheBoundARequestThatTricklesGivesWayAndTheOneBehindItIsRead) {
    constexpr std::size_t kBound = 1 << 20;
    constexpr std::size_t kSent = 640 << 10;
    std::optional<HttpsListener> listener(std::in_place, SizeOf, ServerFolder(), 0,
                                          ListenerLimits{.idle = 1s, .arrival = 30s, .send = 60s, .heldBytes = kBound});
    const int port = PortOf(*listener);
    const LogCapture log;
    // Both begin under the bound and are read on past it.
    std::vector<std::unique_ptr<TlsClient>> tricklers;
    for (int i = 0; i < 2; ++i) {
        TlsClient& trickler = *tricklers.emplace_back(std::make_unique<TlsClient>(port));
        ASSERT_TRUE(trickler.Write(
            fmt::format("POST /p HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", 2 * kSent, std::string(kSent, 'a'))));
        AwaitTaken(trickler.Raw());
    }
    std::jthread trickling([&tricklers](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const auto& trickler : tricklers) {
                trickler->Write("a");
            }
            std::this_thread::sleep_for(200ms);
        }
    });

    const std::size_t kHonest = listener::kSmallRequest + 1;
    TlsClient honest(port);
    ASSERT_TRUE(honest.Write(
        fmt::format("POST /p HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", kHonest, std::string(kHonest, 'h'))));
    EXPECT_EQ(Brief(honest.ReadAnswer()), fmt::format("200 {}", kHonest));
    trickling.request_stop();
    trickling.join();
    EXPECT_EQ(std::ranges::count_if(tricklers, [](const auto& trickler) { return trickler->Raw().IsHungUp(); }), 1);
    listener.reset();
    EXPECT_EQ(log.Times("a connection whose client makes no progress"), 1);
    EXPECT_EQ(log.Times("to arrive"), 0);
}

// At the cap a reader that has taken nothing for a second makes no progress: it goes before clients in the midst of
// their handshakes, though the system took a part of its answer into its buffers after their last steps. The listener
// may hear that part late, as a second of the answer ends or at the next choice of a place, so the test fixes the order
// by a first choice, which hears it at the latest and gives the place of one heard before everyone: the reader is then
// judged a second after that choice, however late a busy machine runs the listener.
TEST(HttpsListener, AReaderThatTakesNothingForASecondGivesItsPlaceBeforeClientsInTheMidstOfTheirHandshakes) {
    // The clients in their handshakes are not cut for the time that they take, which may pass the default time to
    // arrive on a busy machine.
    constexpr ListenerLimits kLimits{.idle = 1s, .arrival = 60s, .send = 60s, .connections = 5};
    std::optional<HttpsListener> listener(std::in_place, AnswersOfSize(8 << 20), ServerFolder(), 0, kLimits);
    const int port = PortOf(*listener);
    const std::vector<std::unique_ptr<SteppedClient>> first = MidwayThroughTheirHandshakes(port, 1);
    TlsClient reader(port);
    ASSERT_TRUE(reader.Write(kGet));
    AwaitFull(reader.Raw());
    const std::vector<std::unique_ptr<SteppedClient>> midway = MidwayThroughTheirHandshakes(port, 3);
    // The system makes room for another part of the answer, as it may for a while after the buffers first filled: the
    // reader's receive buffer grows, and a look at it that takes nothing tells the listener's end so at once.
    const int readerEnd = reader.Raw().Get();
    int before = 0;
    ioctl(readerEnd, FIONREAD, &before);
    const int larger = 256 << 10;
    ASSERT_EQ(setsockopt(readerEnd, SOL_SOCKET, SO_RCVBUF, &larger, sizeof larger), 0);
    char peeked = 0;
    ASSERT_EQ(recv(readerEnd, &peeked, 1, MSG_PEEK), 1);
    int queued = before;
    for (const auto end = Clock::now() + 10s; queued <= before && Clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
        ioctl(readerEnd, FIONREAD, &queued);
    }
    ASSERT_GT(queued, before);
    // Until the reader's buffer is full again, after which it acknowledges nothing more.
    const int serverEnd = ServerEnd(reader.Raw());
    ASSERT_GE(serverEnd, 0);
    auto stillSince = Clock::now();
    for (auto last = listener::Acknowledged(serverEnd); Clock::now() - stillSince < 300ms;) {
        std::this_thread::sleep_for(10ms);
        if (const auto now = listener::Acknowledged(serverEnd); now != last) {
            last = now;
            stillSince = Clock::now();
        }
    }
    const auto isReaderGone = [&reader] { return ServerEnd(reader.Raw()) < 0; };
    const auto isFirstGone = [&first] { return first.front()->Raw().IsHungUp(); };
    const auto awaitGone = [](const auto& isGone) {
        for (const auto end = Clock::now() + 10s; !isGone() && Clock::now() < end;) {
            std::this_thread::sleep_for(10ms);
        }
    };

    // The first choice hears the reader's last part if nothing did before; the first client, heard before everyone,
    // gives its place, unless the reader has already taken nothing for a second.
    SteppedClient heardLater(port);
    ASSERT_TRUE(heardLater.ReachLastFlight());
    awaitGone([&] { return isReaderGone() || isFirstGone(); });
    ASSERT_TRUE(isReaderGone() || isFirstGone());
    // The reader has taken nothing since that choice for the idle limit at the next.
    std::this_thread::sleep_for(kLimits.idle);
    const Socket newcomer(port);
    // The listener's end is gone. Reading would have the reader take a part, and the system cannot send the close
    // behind what it holds.
    awaitGone([&] { return isReaderGone() && isFirstGone(); });
    EXPECT_TRUE(isReaderGone());
    EXPECT_TRUE(isFirstGone());
    for (const auto& client : midway) {
        ASSERT_TRUE(client->SendLastFlight());
        EXPECT_EQ(client->Get(), "HTTP/1.1 200 OK");
    }
}

// A reader has the turn from its answer's start, however long its request waited for a worker: at the cap it is not
// taken for one that has taken nothing for the idle limit, though nothing of the answer before, which waits in the
// sockets, has been taken since. The clients that were heard before its answer started go first.
TEST(HttpsListener, AReaderIsHeardWhenItsAnswerStartsHoweverLongItsRequestWaitedForAWorker) {
    constexpr std::size_t kFirst = 64 << 10;
    constexpr std::size_t kSecond = 1 << 20;
    // The choice comes within the idle limit of the answer's start, which a busy machine may stretch to a few tenths
    // of a second.
    constexpr ListenerLimits kLimits{.idle = 2s, .arrival = 60s, .send = 60s, .connections = 4};
    std::atomic<bool> isReleased = false;
    std::atomic<int> entered = 0;
    std::optional<HttpsListener> listener(std::in_place, HeldAnswersOfSize(isReleased, entered, kSecond, kFirst),
                                          ServerFolder(), 0, kLimits);
    const Release release{isReleased};
    const int port = PortOf(*listener);
    // The system takes the first answer whole, and the reader takes nothing of it for now, so that the second one
    // finds no room for it at the reader.
    TlsClient reader(port, nullptr, 4 << 10);
    ASSERT_TRUE(reader.Write("GET /first HTTP/1.1\r\n\r\nGET /wait HTTP/1.1\r\n\r\n"));
    AwaitEntered(entered, 1);
    // Silent, and with no deadline that the test reaches.
    const std::vector<std::unique_ptr<SteppedClient>> midway = MidwayThroughTheirHandshakes(port, 3);
    std::this_thread::sleep_for(kLimits.idle + 200ms);
    isReleased = true;
    AwaitFull(reader.Raw());

    const Socket newcomer(port);
    EXPECT_TRUE(midway[0]->Raw().IsClosedByServer(3s));
    const auto isWhole = [&reader](std::size_t size) {
        return Brief(reader.ReadAnswer()) == "200 " + std::string(size, 'x');
    };
    EXPECT_TRUE(isWhole(kFirst));
    EXPECT_TRUE(isWhole(kSecond));
    for (std::size_t i = 1; i < midway.size(); ++i) {
        ASSERT_TRUE(midway[i]->SendLastFlight());
        EXPECT_EQ(midway[i]->Get(), "HTTP/1.1 200 OK");
    }
}

// Past the bound an answer whose reader has taken nothing for the idle limit gives way, however long its request waited
// for the game, and one that its reader takes never does: here the answer that waited is read steadily, and one of the
// three that are never read is enough to go.
TEST(HttpsListener, PastTheBoundAnAnswerWhoseReaderTakesNothingGivesWayAndOneThatIsTakenNever) {
    constexpr std::size_t kBound = 8 << 20;
    constexpr std::size_t kLarge = 4 << 20;
    constexpr std::size_t kUntaken = 2 << 20;
    std::atomic<bool> isReleased = false;
    std::atomic<int> entered = 0;
    std::optional<HttpsListener> listener(std::in_place, HeldAnswersOfSize(isReleased, entered, kLarge, kUntaken),
                                          ServerFolder(), 0,
                                          ListenerLimits{.idle = 1s, .arrival = 60s, .send = 60s, .heldBytes = kBound});
    const Release release{isReleased};
    const int port = PortOf(*listener);
    const LogCapture log;
    TlsClient reader(port);
    ASSERT_TRUE(reader.Write("GET /wait HTTP/1.1\r\n\r\n"));
    AwaitEntered(entered, 1);
    std::vector<std::unique_ptr<TlsClient>> others;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(others.emplace_back(std::make_unique<TlsClient>(port))->Write(kGet));
    }
    std::this_thread::sleep_for(300ms);

    // Slower than the idle limit for the whole, never as slow for a part.
    isReleased = true;
    std::size_t taken = 0;
    for (std::size_t size = 0; taken < kLarge && (size = reader.ReadSome(16 << 10)) > 0;) {
        taken += size;
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_GE(taken, kLarge);
    EXPECT_EQ(std::ranges::count_if(others, [](const auto& other) { return other->Raw().IsClosedByServer(); }), 1);
    listener.reset();
    EXPECT_EQ(log.Times("a connection whose client makes no progress"), 1);
}

// Past the bound a reader is judged by what it takes, not by how often the listener writes a part: one that takes its
// answer steadily through a small buffer makes room for the next part more slowly than once a second, and keeps its
// answer; one that stops taking gives way.
TEST(HttpsListener, PastTheBoundAReaderThatTakesItsAnswerSteadilyKeepsItHoweverSeldomAPartIsWritten) {
    constexpr std::size_t kAnswer = 192 << 10;
    constexpr std::size_t kPart = 8 << 10;
    constexpr int kReceiveBuffer = 4 << 10;
    // Each answer alone passes it.
    constexpr ListenerLimits kLimits{.idle = 1s, .arrival = 60s, .send = 60s, .heldBytes = 64 << 10};
    std::optional<HttpsListener> listener(std::in_place, AnswersOfSize(kAnswer), ServerFolder(), 0, kLimits);
    const int port = PortOf(*listener);
    const LogCapture log;
    TlsClient steady(port, nullptr, kReceiveBuffer);
    TlsClient stopping(port, nullptr, kReceiveBuffer);
    ASSERT_TRUE(steady.Write(kGet));
    ASSERT_TRUE(stopping.Write(kGet));
    ASSERT_GT(stopping.ReadSome(kPart), 0U);

    // A part every quarter of a second, about a sixth of what the listener's socket holds each second.
    std::size_t taken = 0;
    for (std::size_t size = 0; taken <= kAnswer && (size = steady.ReadSome(kPart)) > 0;) {
        taken += size;
        std::this_thread::sleep_for(250ms);
    }
    EXPECT_GT(taken, kAnswer);
    EXPECT_TRUE(stopping.Raw().IsClosedByServer());
    listener.reset();
    EXPECT_EQ(log.Times("a connection whose client makes no progress"), 1);
}

// A request that has arrived whole and waits for a worker gives its place to a new connection only when nothing else
// can: a connection that the listener has yet to handle goes before it, though it was heard later.
TEST(HttpsListener, AWholeRequestThatWaitsForAWorkerKeepsItsPlaceWhileAnotherCanGive) {
    constexpr std::size_t kBound = 64 << 10;
    std::atomic<bool> isReleased = false;
    std::atomic<int> entered = 0;
    std::optional<HttpsListener> listener(
        std::in_place, HeldAtWait(isReleased, entered, SizeOf), ServerFolder(), 0,
        ListenerLimits{.idle = 60s, .arrival = 60s, .send = 60s, .connections = 6, .heldBytes = kBound});
    const Release release{isReleased};
    const int port = PortOf(*listener);
    std::vector<std::unique_ptr<TlsClient>> held;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(held.emplace_back(std::make_unique<TlsClient>(port))->Write("GET /wait HTTP/1.1\r\n\r\n"));
    }
    AwaitEntered(entered, 4);
    // Whole, behind the busy workers, and past the bound.
    TlsClient honest(port);
    ASSERT_TRUE(honest.Write(
        fmt::format("POST /p HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", kBound + 1, std::string(kBound + 1, 'a'))));
    AwaitTaken(honest.Raw());
    // Not begun past the bound, so that the listener does not read it and has all of it to handle.
    TlsClient filler(port);
    const std::future<bool> filled = PostInTheBackground(filler, 1 << 20);
    for (const auto end = Clock::now() + 10s; UnreadByServer(filler.Raw()) == 0 && Clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
    }
    std::this_thread::sleep_for(200ms);
    ASSERT_GT(UnreadByServer(filler.Raw()), 0);

    const Socket newcomer(port);
    EXPECT_TRUE(filler.Raw().IsClosedByServer(3s));
    isReleased = true;
    EXPECT_EQ(Brief(honest.ReadAnswer()), fmt::format("200 {}", kBound + 1));
    for (const auto& client : held) {
        EXPECT_EQ(Brief(client->ReadAnswer()), "200 0");
    }
    EXPECT_EQ(filled.wait_for(10s), std::future_status::ready);
}

constexpr std::string_view kNoFileClosed =
    "no file or memory left for it; one that keeps the listener waiting is closed";
constexpr std::string_view kNoFileToGive = "no file or memory left for it, and no open connection can give its own";

// A new connection that finds no file left for it takes the place of the one that has waited longest, as it would at
// the cap, under a warning of its own, once that one's file is free.
TEST(HttpsListener, ANewConnectionThatFindsNoFileTakesThePlaceOfTheOneThatWaitedLongest) {
    std::optional<HttpsListener> listener(std::in_place, Echo, ServerFolder(), 0, kPatient);
    const int port = PortOf(*listener);
    const LogCapture log;
    const std::ptrdiff_t listening = OpenFileCount();
    std::vector<Socket> idle;
    for (int i = 0; i < 4; ++i) {
        idle.emplace_back(port);
    }
    for (const auto end = Clock::now() + 5s; OpenFileCount() < listening + 8 && Clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(OpenFileCount(), listening + 8);

    // One file is left, which the client's end of the next connection takes. Its handshake ends only once the
    // listener has taken it, which is after it has found no file and closed another connection for it.
    FilesTakenUp files(1);
    std::optional<TlsClient> newcomer(std::in_place, port);
    files.GiveBack();

    ASSERT_TRUE(newcomer->Write(kGet));
    EXPECT_EQ(Brief(newcomer->ReadAnswer()), "200 GET /BuildVersion.txt ");
    EXPECT_TRUE(idle[0].IsClosedByServer(2s));
    EXPECT_EQ(ClosedCount(idle), 1);
    newcomer.reset();
    listener.reset();
    EXPECT_EQ(log.Times(kNoFileClosed), 1);
    EXPECT_EQ(log.Times(kNoFileToGive), 0);
    EXPECT_EQ(log.Times(kEvicted), 0);
}

// When no connection can give its own file, a new one waits in the queue until a file is free, under a warning that
// says so, and the listener pauses between its tries rather than spin.
TEST(HttpsListener, ANewConnectionThatFindsNoFileAndNoPlaceToTakeWaitsForAFile) {
    std::optional<HttpsListener> listener(std::in_place, Echo, ServerFolder(), 0, kPatient);
    const int port = PortOf(*listener);
    const LogCapture log;
    FilesTakenUp files(1);
    const Socket newcomer(port);
    for (const auto end = Clock::now() + 5s; log.Count(kNoFileToGive) == 0 && Clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
    }
    const auto used = ProcessorTime();
    std::this_thread::sleep_for(1500ms);
    // A try every 100 ms costs next to nothing; one after another would take a core.
    EXPECT_LT(ProcessorTime() - used, 300ms);
    files.GiveBack();
    ASSERT_EQ(log.Count(kNoFileToGive), 1);

    for (const auto end = Clock::now() + 5s; ServerEnd(newcomer) < 0 && Clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_GE(ServerEnd(newcomer), 0);
    listener.reset();
    EXPECT_GE(log.Times(kNoFileToGive), 1);
    EXPECT_EQ(log.Times(kNoFileClosed), 0);
}

/// Starts `listener` as a program that may open `spare` files more than it holds, then lets this program open as many
/// as before, for its own ends of the connections.
void ListenWithFewFiles(std::optional<HttpsListener>& listener, int spare) {
    rlimit saved{};
    getrlimit(RLIMIT_NOFILE, &saved);
    rlimit few = saved;
    few.rlim_cur = static_cast<rlim_t>(OpenFileCount() + spare);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &few), 0);
    listener.emplace(Echo, ServerFolder(), 0, kPatient);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
}

// A program started with few files takes no more connections than it has files for, beside those it keeps for the
// rest: there a new connection takes the place of another as at the cap of 512, once that one's place is no longer
// kept, and no file runs out.
TEST(HttpsListener, TakesNoMoreConnectionsThanItHasFilesFor) {
    constexpr int kPlaces = 12;
    constexpr int kOver = 4;
    constexpr int kKept = 16;
    std::optional<HttpsListener> listener;
    ListenWithFewFiles(listener, kKept + kPlaces);
    ASSERT_TRUE(listener.has_value());
    const int port = PortOf(*listener);
    const LogCapture log;

    std::vector<Socket> idle;
    for (int i = 0; i < kPlaces + kOver; ++i) {
        idle.emplace_back(port);
    }
    for (int i = 0; i < kOver; ++i) {
        EXPECT_TRUE(idle[i].IsClosedByServer(2s)) << i;
    }
    ExpectVersion(GetVersion(port), 5s);
    EXPECT_EQ(ClosedCount(idle), kOver + 1);
    listener.reset();
    EXPECT_EQ(log.Times(fmt::format("[server] {} {}", kPlaces, kEvicted)), kOver + 1);
    EXPECT_EQ(log.Times(kNoFileClosed), 0);
}

// At the cap the next new connection is taken once the one that gave its place has closed, so that a program with no
// file to spare beside its connections takes a crowd of new ones without running out.
TEST(HttpsListener, AtTheCapTheNextConnectionIsTakenOnceTheOneThatGaveItsPlaceHasClosed) {
    // As many as the places, each of which is given.
    constexpr int kCrowd = 4;
    std::optional<HttpsListener> listener(std::in_place, Echo, ServerFolder(), 0, kFourAtOnce);
    const int port = PortOf(*listener);
    const LogCapture log;
    std::vector<Socket> idle;
    for (int i = 0; i < 4; ++i) {
        idle.emplace_back(port);
    }
    // Past the moment that their places are kept.
    std::this_thread::sleep_for(300ms);
    // Opened before the files are taken; a connect takes none.
    std::vector<int> crowd(kCrowd);
    std::ranges::generate(crowd, [] { return ::socket(AF_INET, SOCK_STREAM, 0); });
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);

    FilesTakenUp files;
    for (const int socket : crowd) {
        EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    for (const Socket& socket : idle) {
        EXPECT_TRUE(socket.IsClosedByServer(3s));
    }
    files.GiveBack();
    std::ranges::for_each(crowd, close);
    listener.reset();
    EXPECT_EQ(log.Times(kNoFileClosed), 0);
    EXPECT_EQ(log.Times(kNoFileToGive), 0);
    EXPECT_EQ(log.Times(fmt::format("[server] 4 {}", kEvicted)), kCrowd);
}

// A program with fewer files than it keeps for the rest still takes a few connections, as many as the game opens at
// once, and leaves the rest to its file limit.
TEST(HttpsListener, AProgramWithFewerFilesThanItKeepsStillTakesAFewConnections) {
    constexpr int kFew = 8;
    std::optional<HttpsListener> listener;
    ListenWithFewFiles(listener, 12);
    ASSERT_TRUE(listener.has_value());
    const int port = PortOf(*listener);
    const LogCapture log;

    std::vector<Socket> idle;
    for (int i = 0; i < kFew; ++i) {
        idle.emplace_back(port);
    }
    // Long past the moment that a place is kept for.
    std::this_thread::sleep_for(300ms);
    const Socket newcomer(port);
    EXPECT_TRUE(idle[0].IsClosedByServer(3s));
    EXPECT_EQ(ClosedCount(idle, 200ms), 1);
    listener.reset();
    EXPECT_EQ(log.Times(fmt::format("[server] {} {}", kFew, kEvicted)), 1);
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

}  // namespace
}  // namespace asteron::server
