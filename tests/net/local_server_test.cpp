#include "server/local_server.h"

#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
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

namespace asteron {
namespace {

using namespace std::chrono_literals;

constexpr const char* kPlayer = "tester";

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

    server::LocalServer server{{}};
    std::optional<server::HttpsListener> listener;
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

// Past the listener's 512 connections each new one closes the one that has waited longest. A connection of the game is
// served before 512 others come; one that it keeps between its calls may be closed, and it opens another.
TEST_F(ClientAndServer, TheGameIsServedWhileAnotherProgramChurnsPastTheConnectionLimit) {
    // Both ends of each connection are in this program.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4096));
    setrlimit(RLIMIT_NOFILE, &files);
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
