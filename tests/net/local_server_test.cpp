#include "server/local_server.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/objects.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/config.h"
#include "base/paths.h"
#include "base/strings.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/general.h"
#include "core/store/rows.h"
#include "engine/web/direct_transport.h"
#include "engine/web/web_request.h"
#include "net/sync/ingame_net_manager.h"
#include "server/context.h"
#include "server/http/https_listener.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/loopback_clients.h"

namespace asteron {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kPlayer = "tester";
/// A path of the tests' own, whose answer is larger than the socket buffers, as a collection of many held products is.
constexpr std::string_view kLargePath = "/large";
constexpr std::size_t kLargeAnswerBytes = 5 << 20;

/// Lets this program hold both ends of many connections.
void AllowManyFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4096));
    setrlimit(RLIMIT_NOFILE, &files);
}

/// The real client against the real local server.
class ClientAndServer : public testing::Test {
protected:
    ClientAndServer() {
        NetConnection::Init();
        NetConnection::playerId = kPlayer;
        for (const char* key : {"sync_term", "sync_monster_count", "sync_client_monster_term", "show_sync_noti"}) {
            server.Edit(kPlayer,
                        [&](server::Context& context) { PutRow(*context.tables.Get<GlobalSettingData>(key)); });
        }
    }

    void Listen() {
        listener.emplace(server, server::ServerFolder());
        Config::Set("game_server_url", listener->Origin());
        Config::Set("content_server_url", listener->Origin());
    }

    /// Listens with the server's answers, and a large one of the tests' own.
    void ListenWithALargeAnswer() {
        listener.emplace(
            [this](std::string_view method, std::string_view path, std::string_view body) {
                if (path == kLargePath) {
                    return server::HttpAnswer{.body = std::string(kLargeAnswerBytes, 'x')};
                }
                largestForm = std::max(largestForm.load(), body.size());
                return server.Handle(method, path, body);
            },
            server::ServerFolder());
        Config::Set("game_server_url", listener->Origin());
        Config::Set("content_server_url", listener->Origin());
    }

    int Port() const { return ParseInt(Split(listener->Origin(), ':').back()); }

    static void RunUntil(const std::function<bool()>& isOver) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!isOver()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            RunFrames();
            std::this_thread::sleep_for(100us);
        }
    }

    static void Settle() {
        RunUntil([] { return !IngameNetManager::IsSending(); });
    }

    static void LogIn() {
        NetConnection::NewRequest("login")
            .SetParams({{"token", "secret"}})
            .SetOnSucceed([](const Response& response) {
                NetConnection::sessionKey = response.json["res_data"]["sessionid"].AsString();
            })
            .Call();
        Settle();
    }

    static void EnterBattle() {
        LogIn();
        NetConnection::NewRequest("get_player_account_info").Call();
        Settle();
        NetConnection::NewRequest("start_battle")
            .SetParams({{"stage_id", PlayerInfo()->playing_stage}, {"wave_id", 1}})
            .SetOnSucceed(
                [](const Response& response) { IngameNetManager::SetBattleInfo(response.Payload()["battle_info"]); })
            .Call();
        Settle();
        Node::Create("Net")->AddComponent<IngameNetManager>();
    }

    /// Kills that many enemies for a coin each, and sends them in one sync.
    static void ReportKills(int count) {
        auto& enemies = IngameNetManager::monsterList;
        for (int i = 0; i < count; ++i) {
            IngameNetManager::instance->AddEvent({.event_type = "KILL_ENEMY", .priority = enemies.at(0).priority});
            enemies.erase(enemies.begin());
        }
        PlayerInfo()->gold += count;
        IngameNetManager::Sync();
    }

    void ExpectInStep(int firstPriority) {
        ASSERT_EQ(std::ssize(IngameNetManager::monsterList),
                  ParseInt(GetRow<GlobalSettingData>("sync_monster_count")->value));
        EXPECT_EQ(IngameNetManager::monsterList.front().priority, firstPriority);
        server.Edit(kPlayer, [](server::Context& context) { EXPECT_EQ(context.Info().gold, PlayerInfo()->gold); });
    }

    /// Another program that does what it likes with the server's port, on threads of its own, until it is stopped.
    using Intruder = std::function<void(const std::stop_token&, int port)>;

    /// Each call of the game is answered without an error, none is tried again, and each request ends within the
    /// game's own time-out, while `intrude` runs on `threads` threads: a few times over, after the server has closed
    /// the connection that the game kept, it logs in on a new one, sends the sync that a long outage gathers, and
    /// fetches a file. How brisk the answers are is for the benchmarks: other builds may share this machine.
    void ExpectServedWhile(const Intruder& intrude, int threads) {
        constexpr int kRounds = 3;
        // What the game gathers in a long outage comes to about 300 KB.
        constexpr int kOutageEvents = 3000;
        AllowManyFiles();
        ListenWithALargeAnswer();
        std::vector<std::string> errors;
        const Subscription watchErrors =
            NetConnection::OnError.Subscribe([&](const auto& code) { errors.push_back(code); });
        const Subscription watchRetries =
            NetConnection::OnWarning.Subscribe([&](const auto& text) { errors.push_back("retried: " + text); });
        EnterBattle();
        std::vector<std::jthread> intruders;
        for (int i = 0; i < threads; ++i) {
            intruders.emplace_back(intrude, Port());
        }
        std::this_thread::sleep_for(1s);

        const auto expectWithinTimeOut = [](const char* what, const std::function<void()>& call) {
            const auto start = Clock::now();
            call();
            EXPECT_LT(Clock::now() - start, std::chrono::seconds(NetConnection::networkTimeOut)) << what;
        };
        for (int round = 0; round < kRounds; ++round) {
            std::this_thread::sleep_for(1200ms);
            expectWithinTimeOut("login", [] { LogIn(); });
            expectWithinTimeOut("sync", [] {
                for (int event = 0; event < kOutageEvents; ++event) {
                    IngameNetManager::instance->AddEvent(IngameNetManager::EventType::USE_POTION);
                }
                IngameNetManager::Sync();
                Settle();
            });
            // A download is bounded by its connection's and its stalls' time-outs, either of which fails it.
            const WebRequest file = WebRequest::Get(ContentServerUrl("Bundle/Android/Preload.json"));
            RunUntil([&] { return file.IsDone(); });
            EXPECT_TRUE(file.IsSucceed()) << file.Error();
        }
        intruders.clear();
        EXPECT_THAT(errors, testing::IsEmpty());
        EXPECT_GE(largestForm, 300'000u);
    }

    server::LocalServer server{{}};
    std::optional<server::HttpsListener> listener;
    std::atomic<std::size_t> largestForm = 0;
};

TEST_F(ClientAndServer, ALargeSyncAndAContentFileTravelOverHttps) {
    Listen();
    EnterBattle();
    const int first = IngameNetManager::monsterList.at(0).priority;
    // Each kill takes over 200 bytes, so the form is far beyond 8 KB.
    ReportKills(80);
    Settle();
    ExpectInStep(first + 80);

    const WebRequest found = WebRequest::Get(ContentServerUrl("Bundle/Android/Preload.json"));
    const WebRequest missing = WebRequest::Get(ContentServerUrl("Bundle/Android/Nothing.json"));
    RunUntil([&] { return found.IsDone() && missing.IsDone(); });
    EXPECT_TRUE(found.IsSucceed()) << found.Error();
    EXPECT_EQ(missing.Error(), "HTTP 404");
}

// A request that found no server was never sent; one that had its connection was, answered or not, and the server may
// have acted on it. So was one that timed out while the server was still making its answer, as a payment's notice whose
// answer is lost.
TEST_F(ClientAndServer, ARequestIsSentOnlyOnceItHasAConnection) {
    Listen();
    const std::string origin = listener->Origin();
    listener.reset();
    const WebRequest refused = WebRequest::Get(origin + "/BuildVersion.txt");
    RunUntil([&] { return refused.IsDone(); });
    EXPECT_TRUE(refused.IsNetworkError());
    EXPECT_FALSE(refused.IsSent());

    Listen();
    const WebRequest missing = WebRequest::Get(ContentServerUrl("Bundle/Android/Nothing.json"));
    RunUntil([&] { return missing.IsDone(); });
    EXPECT_EQ(missing.Error(), "HTTP 404");
    EXPECT_TRUE(missing.IsSent());

    // The handler holds its answer back until the client has given up, after the game's own time-out, which is what
    // the game gives the handshake too.
    std::atomic<bool> isAnswering = false;
    listener.emplace(
        [&](std::string_view, std::string_view, std::string_view) {
            while (!isAnswering) {
                std::this_thread::sleep_for(10ms);
            }
            return server::HttpAnswer{};
        },
        server::ServerFolder());
    const WebRequest unanswered =
        WebRequest::Send({.url = listener->Origin() + std::string(server::LocalServer::kStoreNoticePath),
                          .form = "order_id=1",
                          .timeoutSeconds = static_cast<float>(NetConnection::networkTimeOut),
                          .certificate = CertPublicKey::Pinned()});
    RunUntil([&] { return unanswered.IsDone(); });
    isAnswering = true;
    // The listener ends before the flag that its handler reads.
    listener.reset();
    EXPECT_TRUE(unanswered.IsNetworkError());
    EXPECT_TRUE(unanswered.IsSent());
}

TEST_F(ClientAndServer, AWrongOrMissingCertificateIsANetworkFailure) {
    Listen();
    std::vector<std::string> errors;
    const Subscription watch = NetConnection::OnError.Subscribe([&](const auto& code) { errors.push_back(code); });
    const auto stranger = server::EnsureCertificate(Paths::Data() / "stranger").certificate;
    for (const auto& pinned : {Paths::Data() / "absent.pem", stranger}) {
        Config::Set("pinned_certificate_file", pinned.string());
        LogIn();
    }
    EXPECT_THAT(errors, testing::ElementsAre("REQUEST_TIMEOUT", "REQUEST_TIMEOUT"));
    server.Edit(kPlayer, [](server::Context& context) { EXPECT_FALSE(context.Exists()); });
}

/// Opens a connection on loopback that sends nothing.
int Connect(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return socket;
}

/// Another program that holds `count` connections that send nothing, and opens a new one for each that the server
/// closes, until it is stopped.
void Churn(const std::stop_token& stop, int port, int count) {
    std::vector<pollfd> connections(static_cast<size_t>(count));
    for (pollfd& connection : connections) {
        connection = {.fd = Connect(port), .events = POLLIN, .revents = 0};
    }
    while (!stop.stop_requested()) {
        poll(connections.data(), connections.size(), 50);
        for (pollfd& connection : connections) {
            if (connection.revents != 0) {
                close(connection.fd);
                connection.fd = Connect(port);
            }
        }
    }
    for (const pollfd& connection : connections) {
        close(connection.fd);
    }
}

// Past the listener's 512 connections each new one closes one that keeps the listener waiting. A connection of the game
// is served before 512 others come; one that it keeps between its calls may be closed, and it opens another.
TEST_F(ClientAndServer, TheGameIsServedWhileAnotherProgramChurnsPastTheConnectionLimit) {
    AllowManyFiles();
    Listen();
    const int port = ParseInt(Split(listener->Origin(), ':').back());
    std::vector<std::string> errors;
    const Subscription watch = NetConnection::OnError.Subscribe([&](const auto& code) { errors.push_back(code); });
    std::vector<std::jthread> churners;
    for (int i = 0; i < 2; ++i) {
        churners.emplace_back(Churn, port, 260);
    }
    std::this_thread::sleep_for(200ms);

    LogIn();
    for (int call = 0; call < 10; ++call) {
        NetConnection::NewRequest("get_server_time").Call();
        const WebRequest file = WebRequest::Get(ContentServerUrl("Bundle/Android/Preload.json"));
        RunUntil([&] { return file.IsDone() && !IngameNetManager::IsSending(); });
        EXPECT_TRUE(file.IsSucceed()) << file.Error();
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

// Eight clients ask for answers larger than the socket buffers and never read them, again as soon as the server gives
// up on them.
TEST_F(ClientAndServer, TheGameIsServedWhileOtherClientsNeverReadTheirLargeAnswers) {
    ExpectServedWhile(
        [](const std::stop_token& stop, int port) {
            std::unique_ptr<TlsClient> client;
            while (!stop.stop_requested()) {
                if (!client || client->Raw().IsHungUp()) {
                    client = std::make_unique<TlsClient>(port);
                    client->Write(fmt::format("GET {} HTTP/1.1\r\n\r\n", kLargePath));
                }
                std::this_thread::sleep_for(20ms);
            }
        },
        8);
}

/// Makes handshakes as fast as it can with this machine's own settings, 60 at once, closing each once it is done.
void MakeHandshakes(const std::stop_token& stop, int port) {
    constexpr std::size_t kAtOnce = 60;
    IgnoreBrokenPipes();
    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    std::vector<std::unique_ptr<SSL, void (*)(SSL*)>> handshakes;
    std::vector<pollfd> polled(kAtOnce);
    const auto open = [&](std::size_t slot) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        handshakes[slot].reset(SSL_new(context.get()));
        SSL_set_fd(handshakes[slot].get(), socket);
        SSL_set_connect_state(handshakes[slot].get());
        polled[slot] = {.fd = socket, .events = POLLOUT, .revents = 0};
    };
    for (std::size_t slot = 0; slot < kAtOnce; ++slot) {
        handshakes.emplace_back(nullptr, SSL_free);
        open(slot);
    }
    while (!stop.stop_requested()) {
        poll(polled.data(), polled.size(), 50);
        for (std::size_t slot = 0; slot < kAtOnce; ++slot) {
            if (polled[slot].revents == 0) {
                continue;
            }
            const int result = SSL_do_handshake(handshakes[slot].get());
            const int error = SSL_get_error(handshakes[slot].get(), result);
            if (result != 1 && (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)) {
                polled[slot].events = error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
                continue;
            }
            close(polled[slot].fd);
            open(slot);
        }
    }
    for (const pollfd& socket : polled) {
        close(socket.fd);
    }
}

// Eight programs, 480 handshakes at once.
TEST_F(ClientAndServer, TheGameIsServedWhileOtherProgramsMakeHandshakesAsFastAsTheyCan) {
    ExpectServedWhile(MakeHandshakes, 8);
}

// 480 connections each hold 200 KB of a body that never ends, and open again before the server would cut them for
// their time: together they hold more than the server holds at once, and the game's syncs are larger than each. Which
// cause cuts them, their lack of progress or their time, is the load's to decide; the game is served either way, and
// neither cause writes more than a line every five seconds.
TEST_F(ClientAndServer, TheGameIsServedWhileOtherConnectionsHoldBodiesThatNeverEnd) {
    const LogCapture log;
    const auto start = Clock::now();
    ExpectServedWhile(
        [](const std::stop_token& stop, int port) {
            constexpr std::size_t kHeld = 120;
            const std::string request = fmt::format("POST {} HTTP/1.1\r\nContent-Length: 300000\r\n\r\n{}",
                                                    server::LocalServer::kGamePath, std::string(200'000, 'a'));
            std::vector<std::pair<std::unique_ptr<TlsClient>, Clock::time_point>> held(kHeld);
            while (!stop.stop_requested()) {
                for (auto& [client, since] : held) {
                    if (!stop.stop_requested() &&
                        (!client || Clock::now() - since > 2500ms || client->Raw().IsHungUp())) {
                        since = Clock::now();
                        client = std::make_unique<TlsClient>(port);
                        client->Write(request);
                    }
                }
                std::this_thread::sleep_for(20ms);
            }
        },
        4);
    listener.reset();
    for (const char* cause : {"a connection whose client makes no progress", "to arrive; its connection is cut"}) {
        EXPECT_LE(log.Count(cause), (Clock::now() - start) / 5s + 2) << cause;
    }
}

/// A peer that takes any key exchange, in the order that this machine's own settings prefer, so that the client's
/// first offer decides. It notes which one its connection used, and answers with nothing.
class KeyExchangePeer {
public:
    KeyExchangePeer() : context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free) {
        const server::CertificateFiles files = server::EnsureCertificate(server::ServerFolder());
        SSL_CTX_use_certificate_chain_file(context.get(), files.certificate.c_str());
        SSL_CTX_use_PrivateKey_file(context.get(), files.privateKey.c_str(), SSL_FILETYPE_PEM);
        SSL_CTX_set1_groups_list(context.get(), "P-384:P-521:P-256:X25519");
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        socklen_t size = sizeof address;
        bind(listening, reinterpret_cast<sockaddr*>(&address), size);
        listen(listening, 1);
        getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        serving = std::jthread([this] { Serve(); });
    }

    ~KeyExchangePeer() {
        shutdown(listening, SHUT_RDWR);
        serving.join();
        close(listening);
    }

    std::string Origin() const { return fmt::format("https://127.0.0.1:{}", port); }
    /// The name of the key exchange.
    std::string Group() const { return group.load() == 0 ? "none" : OBJ_nid2sn(group); }

private:
    void Serve() {
        const int client = accept(listening, nullptr, nullptr);
        if (client < 0) {
            return;
        }
        const std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(context.get()), SSL_free);
        SSL_set_fd(tls.get(), client);
        if (SSL_accept(tls.get()) == 1) {
            group = SSL_get_negotiated_group(tls.get());
            std::string request;
            std::array<char, 4096> bytes{};
            for (int size = 0; request.find("\r\n\r\n") == request.npos &&
                               (size = SSL_read(tls.get(), bytes.data(), bytes.size())) > 0;) {
                request.append(bytes.data(), static_cast<std::size_t>(size));
            }
            const std::string_view answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            SSL_write(tls.get(), answer.data(), static_cast<int>(answer.size()));
            SSL_shutdown(tls.get());
        }
        close(client);
    }

    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context;
    int listening = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::atomic<int> group = 0;
    std::jthread serving;
};

// The fastest key exchange comes first whatever the machine's settings prefer, so that the local server takes it at
// once.
TEST_F(ClientAndServer, TheClientOffersTheFastestKeyExchangeFirst) {
    const KeyExchangePeer peer;
    Config::Set("game_server_url", peer.Origin());
    const WebRequest request = WebRequest::Get(peer.Origin() + "/BuildVersion.txt");
    RunUntil([&] { return request.IsDone(); });
    EXPECT_TRUE(request.IsSucceed()) << request.Error();
    EXPECT_EQ(peer.Group(), "X25519");
}

/// The client's requests go straight to the server, through a network whose condition the test sets.
std::shared_ptr<DirectTransport> DirectLine(server::LocalServer& server) {
    auto transport = std::make_shared<DirectTransport>([&server](const std::string& path, const auto& form) {
        const server::HttpAnswer answer = server.Handle("POST", path, form.value());
        return WebAnswer{answer.status, answer.body};
    });
    Web::SetTransport(transport);
    return transport;
}

// The server keeps no session id, so the repeat of a login whose answer was lost must bring one that works.
TEST_F(ClientAndServer, ALoginWhoseAnswerIsLostGetsAWorkingSessionOnItsRetry) {
    const auto transport = DirectLine(server);
    std::vector<std::string> errors;
    const Subscription watch = NetConnection::OnError.Subscribe([&](const auto& code) { errors.push_back(code); });
    transport->SetCondition(NetCondition::LoseAnswers);
    NetConnection::sessionKey.clear();
    NetConnection::NewRequest("login")
        .SetParams({{"token", "secret"}})
        .SetOnSucceed([](const Response& response) {
            NetConnection::sessionKey = response.json["res_data"]["sessionid"].AsString();
        })
        .Call();
    RunSeconds(1);
    server.Edit(kPlayer, [](server::Context& context) { ASSERT_TRUE(context.Exists()); });
    transport->SetCondition(NetCondition::Ok);
    Settle();
    ASSERT_THAT(errors, testing::IsEmpty());
    ASSERT_FALSE(NetConnection::sessionKey.empty());

    NetConnection::NewRequest("get_server_time").Call();
    Settle();
    EXPECT_THAT(errors, testing::IsEmpty());
}

// Whether a request went out is told once it has ended: in flight, slow or with its answer lost on the way, it is not
// yet sent, though the server has it.
TEST_F(ClientAndServer, ARequestIsSentOnlyOnceItHasEnded) {
    const auto transport = DirectLine(server);
    for (const NetCondition condition : {NetCondition::Slow, NetCondition::LoseAnswers}) {
        transport->SetCondition(condition);
        const WebRequest notice =
            WebRequest::Send({.url = "https://127.0.0.1" + std::string(server::LocalServer::kStoreNoticePath),
                              .form = "order_id=1",
                              .timeoutSeconds = 2 * DirectTransport::kSlowSeconds});
        RunSeconds(1);
        ASSERT_FALSE(notice.IsDone());
        EXPECT_FALSE(notice.IsSent());
        RunUntil([&] { return notice.IsDone(); });
        EXPECT_TRUE(notice.IsSent());
        EXPECT_EQ(notice.IsNetworkError(), condition == NetCondition::LoseAnswers);
    }
}

TEST_F(ClientAndServer, ASyncWhoseAnswerIsLostOrSpoiltArrivesOnItsRetry) {
    const auto transport = DirectLine(server);
    EnterBattle();
    for (const NetCondition condition : {NetCondition::LoseAnswers, NetCondition::Garbage}) {
        const int first = IngameNetManager::monsterList.at(0).priority;
        transport->SetCondition(condition);
        ReportKills(5);
        RunSeconds(1);
        EXPECT_TRUE(IngameNetManager::IsSending());
        transport->SetCondition(NetCondition::Ok);
        Settle();
        ExpectInStep(first + 5);
    }
}

}  // namespace
}  // namespace asteron
