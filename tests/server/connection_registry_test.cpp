#include <atomic>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <arpa/inet.h>
#include <boost/asio/strand.hpp>
#include <gmock/gmock.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/certificate.h"
#include "server/http/listener_parts.h"
#include "server/local_server.h"
#include "server/server_options.h"
#include "tests/support/open_files.h"

namespace asteron::server::listener {
namespace {

// The registry driven in a fixed order, its connections never started: what it posts to them waits in the io
// context, which the test runs itself.
struct Registered {
    static constexpr std::size_t kBound = 100;

    explicit Registered(std::size_t connections = 512)
        : hub([](std::string_view, std::string_view, std::string_view) { return HttpAnswer{}; },
              ListenerLimits{.connections = connections, .heldBytes = kBound}) {}

    Hub hub;
    Registry registry{hub};
    std::vector<int> peers;

    std::shared_ptr<Connection> Open() { return OpenOn(hub.io); }

    /// Opens one whose steps, its close among them, run in `context`, when the test runs that.
    std::shared_ptr<Connection> OpenOn(asio::io_context& context) {
        int ends[2] = {-1, -1};
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends), 0);
        peers.push_back(ends[1]);
        tcp::socket socket(asio::make_strand(context));
        socket.assign(tcp::v4(), ends[0]);
        const auto connection = std::make_shared<Connection>(hub, registry, std::move(socket));
        EXPECT_TRUE(registry.Admit(connection, ends[0]));
        return connection;
    }

    /// Opens one connection for each size, in turn, each stopped with that much of a request that has not begun.
    std::vector<std::shared_ptr<Connection>> OpenStopped(std::initializer_list<std::size_t> held) {
        std::vector<std::shared_ptr<Connection>> stopped;
        for (const std::size_t bytes : held) {
            stopped.push_back(Open());
            EXPECT_TRUE(registry.Hold(*stopped.back(), bytes, false));
        }
        return stopped;
    }

    /// Takes the turn to read for a request larger than a small one.
    bool MayRead(Connection& connection, bool hasBegun) {
        return registry.MayRead(connection, hasBegun, kSmallRequest + 1) != Take::Nothing;
    }

    /// Has the client of the connection opened `index`-th send `bytes`, which wait in its socket.
    void Send(std::size_t index, std::size_t bytes) {
        if (bytes == 0) {
            return;
        }
        const std::string sent(bytes, 'x');
        ASSERT_EQ(write(peers.at(index), sent.data(), sent.size()), static_cast<ssize_t>(bytes));
    }

    /// Runs what the registry has posted: resumed or closed connections.
    std::size_t Posted() {
        hub.io.restart();
        return hub.io.poll();
    }

    ~Registered() {
        registry.Close();
        for (const int peer : peers) {
            close(peer);
        }
    }
};

// A request that stopped reading keeps what it read, whatever comes after it: an answer that passes the bound, a
// newcomer that stops beside it; it reads on once a worker makes room.
TEST(ConnectionRegistry, ARequestThatStoppedReadingKeepsWhatItReadInEveryOrder) {
    Registered test;
    const auto whole = test.Open();
    const auto stopped = test.Open();
    const auto newcomer = test.Open();
    const auto answer = test.Open();
    ASSERT_TRUE(test.registry.Hold(*whole, 150, true));
    ASSERT_TRUE(test.registry.Hold(*stopped, 60, false));
    // Past twice the bound even a request that has begun waits.
    EXPECT_FALSE(test.MayRead(*stopped, true));
    EXPECT_FALSE(test.MayRead(*newcomer, false));
    ASSERT_TRUE(test.registry.Answer(*answer, 1));
    ASSERT_TRUE(test.registry.Hold(*stopped, 60, false));
    for (const auto& connection : {whole, stopped, newcomer, answer}) {
        EXPECT_TRUE(connection->holding.isListed);
    }
    EXPECT_EQ(test.Posted(), 0U);

    // Within the bound again: both read.
    ASSERT_TRUE(test.registry.TakeForWorker(*whole));
    EXPECT_GE(test.Posted(), 2U);
}

// However much is held, a request that is small, what the listener has taken of it and what waits in its socket
// together, may be read; that taking it does not begin it is the connection's to keep.
TEST(ConnectionRegistry, PastTwiceTheBoundOnlyASmallRequestMayBeRead) {
    Registered test;
    const auto whole = test.Open();
    ASSERT_TRUE(test.registry.Hold(*whole, 3 * Registered::kBound, true));
    const struct {
        std::size_t taken;
        std::size_t waiting;
        Take take;
    } cases[] = {
        {0, 0, Take::Small},
        {0, 300, Take::Small},
        // Sealed in the socket as a record.
        {0, kSmallRequest + kRecordOverhead, Take::Small},
        {0, kSmallRequest + kRecordOverhead + 1, Take::Nothing},
        {kSmallRequest - 50, 50 + kRecordOverhead, Take::Small},
        {kSmallRequest - 50, 51 + kRecordOverhead, Take::Nothing},
        {kSmallRequest - 1, 0, Take::Small},
        // All that it may take is taken.
        {kSmallRequest, 0, Take::Nothing},
    };
    for (const auto& row : cases) {
        const auto connection = test.Open();
        test.Send(test.peers.size() - 1, row.waiting);
        EXPECT_EQ(test.registry.MayRead(*connection, false, row.taken), row.take) << row.taken << " " << row.waiting;
        // Even one that has begun.
        EXPECT_EQ(test.registry.MayRead(*connection, true, row.taken), row.take);
    }
    test.registry.Leave(*whole);
    EXPECT_EQ(test.registry.MayRead(*test.Open(), false, kSmallRequest + 1), Take::All);
}

// When those that stopped hold every byte held, nothing else can make room: the first of them reads on alone, until
// its request is whole, begun or not: a small request's header, taken past the bound, holds a part of a request that
// has not begun.
TEST(ConnectionRegistry, WhenThoseThatStoppedHoldAllTheFirstReadsOnBegunOrNot) {
    for (const bool hasFirstBegun : {true, false}) {
        Registered test;
        const auto stopped = test.OpenStopped({120, 90, 10});
        const auto& [first, second, third] = std::tie(stopped[0], stopped[1], stopped[2]);
        EXPECT_FALSE(test.MayRead(*first, hasFirstBegun));
        EXPECT_FALSE(test.MayRead(*second, true));
        EXPECT_EQ(test.Posted(), 0U);
        // The last that did not wait leaves.
        test.registry.Leave(*third);
        EXPECT_TRUE(first->holding.isLetThrough) << hasFirstBegun;
        EXPECT_FALSE(second->holding.isLetThrough) << hasFirstBegun;
        EXPECT_TRUE(test.MayRead(*first, hasFirstBegun));
        ASSERT_TRUE(test.registry.Hold(*first, 130, true));
        EXPECT_FALSE(first->holding.isLetThrough);
    }
}

// Those that wait to read go on in the order that they stopped: one that goes on and finds the room taken by another
// waits again in its place, so that the first in that order is the one let through once they hold every byte.
TEST(ConnectionRegistry, ThoseThatWaitToReadKeepTheOrderInWhichTheyStopped) {
    Registered test;
    const auto whole = test.Open();
    ASSERT_TRUE(test.registry.Hold(*whole, 50, true));
    const auto stopped = test.OpenStopped({30, 60, 70});
    const auto& [first, second, third] = std::tie(stopped[0], stopped[1], stopped[2]);
    for (const auto& connection : stopped) {
        EXPECT_FALSE(test.MayRead(*connection, true));
    }
    // A worker makes room and all three may go on: the third takes it, and the others find it taken, the second first.
    ASSERT_TRUE(test.registry.TakeForWorker(*whole));
    ASSERT_TRUE(test.MayRead(*third, true));
    ASSERT_TRUE(test.registry.Hold(*third, 120, false));
    EXPECT_FALSE(test.MayRead(*second, true));
    EXPECT_FALSE(test.MayRead(*first, true));
    EXPECT_FALSE(first->holding.isLetThrough);

    // Now those that wait hold all.
    EXPECT_FALSE(test.MayRead(*third, true));
    EXPECT_TRUE(first->holding.isLetThrough);
    EXPECT_FALSE(second->holding.isLetThrough);
    EXPECT_FALSE(third->holding.isLetThrough);
}

// When room comes for the requests that have begun and not for the new ones that wait among them, the begun go on in
// the order that they stopped.
TEST(ConnectionRegistry, ThoseThatGoOnGoInTheOrderInWhichTheyStopped) {
    Registered test;
    const auto whole = test.Open();
    ASSERT_TRUE(test.registry.Hold(*whole, 195, true));
    std::vector<std::shared_ptr<Connection>> begun;
    for (const bool hasBegun : {false, true, false, true, false}) {
        const auto waiting = test.Open();
        // More than a small request waits in each socket.
        test.Send(test.peers.size() - 1, kSmallRequest + kRecordOverhead + 1);
        if (hasBegun) {
            ASSERT_TRUE(test.registry.Hold(*waiting, 10, false));
            begun.push_back(waiting);
        }
        EXPECT_FALSE(test.MayRead(*waiting, hasBegun));
    }
    // Past the bound, within twice it.
    ASSERT_TRUE(test.registry.Hold(*whole, 100, true));

    // The first that goes on looks again at once. These connections never took a byte of their own, so it finds the
    // room taken for a new request and waits again as one.
    test.hub.io.restart();
    ASSERT_EQ(test.hub.io.poll_one(), 1U);
    EXPECT_FALSE(begun[0]->holding.hasBegun);
    EXPECT_TRUE(begun[1]->holding.hasBegun);
}

// The watch of stillness counts what waits in the socket as its second ends, whose step has yet to run: a byte is no
// progress, a TLS record's worth is.
TEST(ConnectionRegistry, AClientWhoseRecordWaitsInItsSocketIsNotStillAndOneWhoseByteWaitsIs) {
    Registered test;
    const auto connection = test.Open();
    EXPECT_TRUE(connection->IsStill());
    ASSERT_EQ(send(test.peers.back(), "x", 1, MSG_NOSIGNAL), 1);
    EXPECT_TRUE(connection->IsStill());
    const std::string rest(kLeastProgress - 1, 'x');
    ASSERT_EQ(send(test.peers.back(), rest.data(), rest.size(), MSG_NOSIGNAL), static_cast<ssize_t>(rest.size()));
    EXPECT_FALSE(connection->IsStill());
}

// At the cap a reader that has taken no part of its answer for the idle limit goes before the silent, though it was
// heard after their last steps, as when the system took a part into its buffers since; one that took a part within it
// is ranked by when it was heard. The moment of the choice is fixed: the idle limit counts from the reader's last part
// to that moment, not to when the listener gets round to choosing.
TEST(ConnectionRegistry, AReaderThatHasTakenNothingForTheIdleLimitGoesBeforeTheSilent) {
    for (const bool isLong : {false, true}) {
        Registered test(4);
        const auto reader = test.Open();
        ASSERT_TRUE(test.registry.Answer(*reader, 8 << 20));
        // Its client has read nothing of what was sent it.
        ASSERT_EQ(send(reader->holding.socket, "answer", 6, MSG_NOSIGNAL), 6);
        const auto honest = test.Open();
        test.registry.HandTurn(*honest);
        test.Open();
        test.Open();
        // Its client acknowledges a part, after the others' last steps.
        test.registry.PartTaken(*reader, 1);
        const Clock::time_point lastPart = reader->holding.heardAt;
        const auto idle = test.hub.limits.idle;

        const Registry::Room room = test.registry.MakeRoomForNext(isLong ? lastPart + idle : lastPart + idle - 1ms);
        EXPECT_EQ(room.dropped, isLong ? reader : honest) << isLong;
    }
}

// A place is kept for a moment from the accept, at the cap or for a new connection that finds no file, and new ones
// wait meanwhile; past it, nothing that the client does keeps it again: not the start or the end of an answer, as on a
// connection that asks for an answer every moment, nor a request sent a byte at a time. The places then go in the
// order of docs/server.md, the one heard longest ago first. Every look is at a moment that the test fixes.
TEST(ConnectionRegistry, APlaceIsKeptForAMomentFromTheAcceptAloneHoweverOftenItsClientIsHeardOrAnswered) {
    for (const bool isOutOfFiles : {false, true}) {
        Registered test(4);
        const auto makeRoom = [&test, isOutOfFiles](Clock::time_point now) {
            return isOutOfFiles ? test.registry.DropForFile(now) : test.registry.MakeRoomForNext(now);
        };
        const auto reader = test.Open();
        const auto answered = test.Open();
        const auto first = test.Open();
        const auto second = test.Open();
        // At the first one's accept, each of them is kept for the whole moment.
        Registry::Room room = makeRoom(reader->holding.acceptedAt);
        EXPECT_EQ(room.dropped, nullptr) << isOutOfFiles;
        EXPECT_EQ(room.wait, kPlaceKept);

        std::this_thread::sleep_for(kPlaceKept);
        const auto later = Clock::now();
        // Each is heard after the one before it: the reader's answer begins, and takes nothing so far, another's
        // ends, and the last two are heard as clients in the midst of their requests.
        ASSERT_TRUE(test.registry.Answer(*reader, 1));
        ASSERT_EQ(send(reader->holding.socket, "answer", 6, MSG_NOSIGNAL), 6);
        test.registry.AnswerTaken(*answered);
        test.registry.HandTurn(*first);
        test.registry.HandTurn(*second);
        for (const auto& gives : {reader, answered, first}) {
            room = makeRoom(later);
            EXPECT_EQ(room.dropped, gives) << isOutOfFiles;
            EXPECT_EQ(room.wait, Clock::duration::zero());
            ASSERT_NE(room.dropped, nullptr);
            room.dropped->Close();
            test.Open();
        }
        // The last one heard gives its place too, but none of the new ones.
        room = makeRoom(later);
        EXPECT_EQ(room.dropped, second) << isOutOfFiles;
        ASSERT_NE(room.dropped, nullptr);
        room.dropped->Close();
        test.Open();
        room = makeRoom(later);
        EXPECT_EQ(room.dropped, nullptr) << isOutOfFiles;
        EXPECT_GT(room.wait, Clock::duration::zero());
    }
}

/// A socket that listens on loopback without blocking, as the listener's own does; its address goes to `address`.
int ListenOnLoopback(sockaddr_in& address) {
    const int listening = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    address = {.sin_family = AF_INET, .sin_port = 0};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    socklen_t size = sizeof address;
    auto* const raw = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listening, raw, size), 0);
    EXPECT_EQ(listen(listening, 8), 0);
    EXPECT_EQ(getsockname(listening, raw, &size), 0);
    return listening;
}

/// Whether a new connection waits in the queue of `listening`, not taken yet; waits up to `limit` for one.
bool IsQueued(int listening, std::chrono::milliseconds limit = 0ms) {
    pollfd queue{.fd = listening, .events = POLLIN, .revents = 0};
    return poll(&queue, 1, static_cast<int>(limit.count())) > 0;
}

// The acceptor takes no new connection while the one that gave its place for it has yet to close, at the cap or for
// want of a file, and no other gives its place meanwhile; it takes the new one once that one has closed, so that the
// places given never hold a file more. The test holds the close: the connections that fill the places close in a
// context of their own, which runs only when the test says.
TEST(Acceptor, ANewConnectionIsTakenOnlyOnceTheOneThatGaveItsPlaceHasClosed) {
    for (const bool isOutOfFiles : {false, true}) {
        asio::io_context closes;
        // Out of files below the cap.
        Registered test(isOutOfFiles ? 5 : 4);
        std::vector<std::shared_ptr<Connection>> open;
        for (int i = 0; i < 4; ++i) {
            open.push_back(test.OpenOn(closes));
        }
        std::this_thread::sleep_for(kPlaceKept);
        sockaddr_in address{};
        // The acceptor's from now on; the test only looks whether a new connection waits in its queue.
        const int listening = ListenOnLoopback(address);
        std::optional<Acceptor> acceptor(std::in_place, test.hub, test.registry, listening);
        const int newcomer = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_EQ(connect(newcomer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_TRUE(IsQueued(listening, 5000ms));
        std::optional<FilesTakenUp> files;
        if (isOutOfFiles) {
            files.emplace();
        }

        const auto run = [&test](const std::function<bool()>& isDone) {
            for (const auto end = Clock::now() + 5s; !isDone() && Clock::now() < end;) {
                test.hub.io.restart();
                test.hub.io.run_for(10ms);
            }
        };
        run([&open] { return !open.front()->holding.isListed; });
        ASSERT_FALSE(open.front()->holding.isListed) << isOutOfFiles;
        // Its close has yet to run, however long the acceptor goes on meanwhile.
        test.hub.io.restart();
        test.hub.io.run_for(100ms);
        EXPECT_TRUE(IsQueued(listening)) << isOutOfFiles;
        for (std::size_t i = 1; i < open.size(); ++i) {
            EXPECT_TRUE(open[i]->holding.isListed) << isOutOfFiles << " " << i;
        }

        closes.restart();
        ASSERT_GT(closes.poll(), 0U);
        run([listening] { return !IsQueued(listening); });
        EXPECT_FALSE(IsQueued(listening)) << isOutOfFiles;
        for (std::size_t i = 1; i < open.size(); ++i) {
            EXPECT_TRUE(open[i]->holding.isListed) << isOutOfFiles << " " << i;
        }
        files.reset();
        close(newcomer);
        test.hub.isClosing = true;
        acceptor->Close();
        test.Posted();
    }
}

/// A loopback connection whose server end the test carries itself, one step at a time, with a TLS client at the other.
struct Carried {
    static constexpr int kBuffer = 2 << 20;

    /// The body of the request that reached the game, once one has.
    std::atomic<std::size_t> received = 0;
    /// While it is set, the game keeps the worker that answers.
    std::atomic<bool> isGameBusy = false;
    Hub hub{[this](std::string_view, std::string_view, std::string_view body) {
                while (isGameBusy) {
                    std::this_thread::sleep_for(1ms);
                }
                received = body.size();
                return HttpAnswer{};
            },
            ListenerLimits{}};
    Registry registry{hub};
    std::shared_ptr<Connection> connection;
    int client = -1;
    int serverEnd = -1;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
    std::unique_ptr<SSL, void (*)(SSL*)> tls{nullptr, SSL_free};

    Carried() {
        const CertificateFiles files = EnsureCertificate(ServerFolder());
        hub.tls.use_certificate_chain_file(files.certificate.string());
        hub.tls.use_private_key_file(files.privateKey.string(), ssl::context::pem);
        sockaddr_in address{};
        const int listening = ListenOnLoopback(address);
        client = socket(AF_INET, SOCK_STREAM, 0);
        setsockopt(client, SOL_SOCKET, SO_SNDBUF, &kBuffer, sizeof kBuffer);
        EXPECT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_TRUE(IsQueued(listening, 5000ms));
        serverEnd = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        close(listening);
        setsockopt(serverEnd, SOL_SOCKET, SO_RCVBUF, &kBuffer, sizeof kBuffer);
        tcp::socket socket(asio::make_strand(hub.io));
        socket.assign(tcp::v4(), serverEnd);
        socket.non_blocking(true);
        connection = std::make_shared<Connection>(hub, registry, std::move(socket));
        EXPECT_TRUE(registry.Admit(connection, serverEnd));
        connection->Start();
        tls.reset(SSL_new(context.get()));
        SSL_set_fd(tls.get(), client);
        SSL_set_connect_state(tls.get());
        // The client's steps block, so the server's run beside them until the client's handshake returns, however
        // late a busy machine lets either thread run.
        for (int step = 0; step < 100 && SSL_is_init_finished(tls.get()) == 0; ++step) {
            std::atomic<bool> isReturned = false;
            std::thread server([this, &isReturned] { StepUntil([&isReturned] { return isReturned.load(); }); });
            SSL_do_handshake(tls.get());
            isReturned = true;
            server.join();
        }
        EXPECT_EQ(SSL_is_init_finished(tls.get()), 1);
        Steps(20ms);
    }

    /// Runs what is ready on the server's end for `lasting`.
    void Steps(std::chrono::milliseconds lasting) {
        hub.io.restart();
        hub.io.run_for(lasting);
    }

    /// Runs the server's end until `isDone`, or for ten seconds at most.
    void StepUntil(const std::function<bool()>& isDone) {
        for (const auto end = Clock::now() + 10s; !isDone() && Clock::now() < end;) {
            Steps(10ms);
        }
    }

    /// Another connection, which only holds bytes, on a socket pair.
    std::shared_ptr<Connection> Beside() {
        int ends[2] = {-1, -1};
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends), 0);
        besidePeer = ends[1];
        tcp::socket socket(asio::make_strand(hub.io));
        socket.assign(tcp::v4(), ends[0]);
        auto beside = std::make_shared<Connection>(hub, registry, std::move(socket));
        EXPECT_TRUE(registry.Admit(beside, ends[0]));
        return beside;
    }

    /// Sends `bytes` and runs the server's end until it has taken them, and a moment more for the step after. On a busy
    /// machine the system may hand them to the server's end late: until then they wait in the client's socket.
    void SendAndStep(std::string_view bytes) {
        SendAndStepUntil(bytes, [this] { return UnsentByClient() == 0 && UnreadByServer() == 0; });
        Steps(20ms);
    }

    /// Sends `bytes` and runs the server's end until `isDone`.
    void SendAndStepUntil(std::string_view bytes, const std::function<bool()>& isDone) {
        ASSERT_EQ(SSL_write(tls.get(), bytes.data(), static_cast<int>(bytes.size())), static_cast<int>(bytes.size()));
        StepUntil(isDone);
    }

    int UnsentByClient() const {
        int unsent = 0;
        ioctl(client, SIOCOUTQ, &unsent);
        return unsent;
    }

    int UnreadByServer() const {
        int unread = 0;
        ioctl(serverEnd, FIONREAD, &unread);
        return unread;
    }

    ~Carried() {
        isGameBusy = false;
        asio::post(connection->Executor(), [this] { connection->Close(); });
        Steps(20ms);
        registry.Close();
        close(client);
        if (besidePeer >= 0) {
            close(besidePeer);
        }
    }

    int besidePeer = -1;
};

// A step takes a share of what has arrived, so that a large request does not keep the other connections of its io
// thread waiting: it goes on after them.
TEST(ConnectionRegistry, AStepTakesAShareOfALargeRequestAndTheStepsAfterItTheRest) {
    Carried test;
    constexpr std::size_t kBody = 1 << 20;
    const std::string request =
        "POST /p HTTP/1.1\r\nContent-Length: " + std::to_string(kBody) + "\r\n\r\n" + std::string(kBody, 'a');
    ASSERT_EQ(SSL_write(test.tls.get(), request.data(), static_cast<int>(request.size())),
              static_cast<int>(request.size()));
    for (const auto end = Clock::now() + 5s; test.UnreadByServer() < static_cast<int>(kBody) && Clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_GE(test.UnreadByServer(), static_cast<int>(kBody));
    test.hub.io.restart();
    ASSERT_EQ(test.hub.io.run_one(), 1U);
    EXPECT_GT(test.connection->holding.bytes, 0U);
    EXPECT_LE(test.connection->holding.bytes, kBytesPerTurn);
    // The rest in the steps after, once each connection that waits has had its own.
    test.StepUntil([&test] { return test.received == kBody; });
    EXPECT_EQ(test.UnreadByServer(), 0);
    EXPECT_EQ(test.received, kBody);
}

// Past the bound a request is watched for its progress only while its client has the turn: once it waits to read, or
// has arrived whole and waits for the game, the wait is the listener's, and it is not cut for it however long it lasts.
// Its body comes in chunks, so that no length tells that nothing more is lacking.
TEST(ConnectionRegistry, ARequestThatWaitsToReadOrForAWorkerIsNotWatchedForProgress) {
    constexpr std::string_view kEnd = "\r\n0\r\n\r\n";
    for (const bool isWhole : {false, true}) {
        Carried test;
        test.isGameBusy = true;
        // Begun within the bound, and then watched while the client has the turn: one chunk of 100,000 bytes.
        test.SendAndStep("POST /p HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n186a0\r\n" + std::string(50'000, 'a'));
        ASSERT_GT(test.connection->holding.bytes, 0U);
        const auto beside = test.Beside();
        // Past twice the bound, so that it waits to read; past the bound alone, so that it reads its rest and is whole.
        const std::size_t bound = test.hub.limits.heldBytes;
        ASSERT_TRUE(test.registry.Hold(*beside, isWhole ? bound + 1 : 2 * bound, true));
        const auto isWaiting = [&test, isWhole] {
            const Turn turn = test.connection->holding.turn;
            return isWhole ? turn == Turn::Queued || turn == Turn::Worker : turn == Turn::Listener;
        };
        test.SendAndStepUntil(isWhole ? std::string(50'000, 'a') + std::string(kEnd) : "a", isWaiting);
        EXPECT_TRUE(isWaiting()) << isWhole;

        // Longer than the idle limit, twice.
        test.Steps(3 * test.hub.limits.idle);
        EXPECT_TRUE(test.connection->holding.isListed) << isWhole;
        test.isGameBusy = false;
        test.registry.Leave(*beside);
        if (!isWhole) {
            test.SendAndStep(std::string(49'999, 'a') + std::string(kEnd));
        }
        test.StepUntil([&test] { return test.received == 100'000; });
        EXPECT_EQ(test.received, 100'000U) << isWhole;
    }
}

// Past the bound a request's second of stillness is its client's own: a wait to read stops it, and it goes on where it
// was, with what was taken in it, not anew. So a client that moves nothing is cut however often the listener makes it
// wait, but only once it has had the turn for a second, and one that moves a TLS record's worth across the waits is
// not.
TEST(ConnectionRegistry, AWaitToReadStopsTheSecondOfStillnessWithoutStartingItAnew) {
    for (const std::size_t sent : {std::size_t{1}, kLeastProgress / 2}) {
        const bool isStill = sent == 1;
        Carried test;
        test.SendAndStep("POST /p HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n" + std::string(50'000, 'a'));
        const auto beside = test.Beside();
        const std::size_t bound = test.hub.limits.heldBytes;
        const auto idle = test.hub.limits.idle;
        // Turns of the client of four tenths of the idle limit, each broken by a wait to read of six tenths, which
        // passes what is left of the second by the second turn.
        for (int turn = 0; turn < 4 && test.connection->holding.isListed; ++turn) {
            ASSERT_TRUE(test.registry.Hold(*beside, 2 * bound, true));
            test.SendAndStepUntil(std::string(sent, 'a'),
                                  [&test] { return test.connection->holding.turn == Turn::Listener; });
            EXPECT_EQ(test.connection->holding.turn, Turn::Listener) << sent << " " << turn;
            // Nothing of it runs while it waits.
            std::this_thread::sleep_for(idle * 6 / 10);
            // Let go on, it finds the room taken again before it reads.
            ASSERT_TRUE(test.registry.Hold(*beside, bound + 1, true));
            ASSERT_TRUE(test.registry.Hold(*beside, 2 * bound, true));
            test.Steps(20ms);
            EXPECT_EQ(test.connection->holding.turn, Turn::Listener) << sent << " " << turn;
            // Room to read, and still past the bound.
            ASSERT_TRUE(test.registry.Hold(*beside, bound + 1, true));
            test.Steps(20ms);
            if (turn < 2) {
                // It has had the turn for less than half of its second.
                EXPECT_TRUE(test.connection->holding.isListed) << sent << " " << turn;
            }
            test.Steps(idle * 4 / 10);
        }
        EXPECT_EQ(test.connection->holding.isListed, !isStill) << sent;
    }
}

}  // namespace
}  // namespace asteron::server::listener
