#include <memory>
#include <vector>

#include <boost/asio/strand.hpp>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/listener_parts.h"
#include "server/local_server.h"

namespace asteron::server::listener {
namespace {

// The registry driven in a fixed order, its connections never started: what it posts to them waits in the io
// context, which the test runs itself.
struct Registered {
    static constexpr std::size_t kBound = 100;

    Hub hub{[](std::string_view, std::string_view, std::string_view) { return HttpAnswer{}; },
            ListenerLimits{.heldBytes = kBound}};
    Registry registry{hub};
    std::vector<int> peers;

    std::shared_ptr<Connection> Open() {
        int ends[2] = {-1, -1};
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends), 0);
        peers.push_back(ends[1]);
        tcp::socket socket(asio::make_strand(hub.io));
        socket.assign(tcp::v4(), ends[0]);
        const auto connection = std::make_shared<Connection>(hub, registry, std::move(socket));
        EXPECT_TRUE(registry.Admit(connection, ends[0]));
        return connection;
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
    EXPECT_FALSE(test.registry.MayRead(*stopped, true));
    EXPECT_FALSE(test.registry.MayRead(*newcomer, false));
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

// When those that stopped hold every byte held, nothing else can make room: the first of them reads on alone, until
// its request is whole.
TEST(ConnectionRegistry, WhenThoseThatStoppedHoldAllTheFirstReadsOn) {
    Registered test;
    const auto first = test.Open();
    const auto second = test.Open();
    const auto third = test.Open();
    ASSERT_TRUE(test.registry.Hold(*first, 120, false));
    ASSERT_TRUE(test.registry.Hold(*second, 90, false));
    ASSERT_TRUE(test.registry.Hold(*third, 10, false));
    EXPECT_FALSE(test.registry.MayRead(*first, true));
    EXPECT_FALSE(test.registry.MayRead(*second, true));
    EXPECT_EQ(test.Posted(), 0U);
    // The last that did not wait leaves.
    test.registry.Leave(*third);
    EXPECT_TRUE(first->holding.isLetThrough);
    EXPECT_FALSE(second->holding.isLetThrough);
    EXPECT_TRUE(test.registry.MayRead(*first, true));
    ASSERT_TRUE(test.registry.Hold(*first, 130, true));
    EXPECT_FALSE(first->holding.isLetThrough);
}

// The watch of stillness looks at the socket itself as its second ends: a client whose bytes have come, and wait for
// the step that takes them, has not been still.
TEST(ConnectionRegistry, AClientWhoseBytesWaitInItsSocketIsNotStill) {
    Registered test;
    const auto connection = test.Open();
    EXPECT_TRUE(connection->IsStill());
    ASSERT_EQ(send(test.peers.back(), "x", 1, MSG_NOSIGNAL), 1);
    EXPECT_FALSE(connection->IsStill());
}

}  // namespace
}  // namespace asteron::server::listener
