#include <atomic>
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/https_listener.h"
#include "server/local_server.h"
#include "tests/support/log_capture.h"

namespace asteron::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Longer than the test may take once trickling clients are cut.
constexpr auto kTrickleTime = 12s;
constexpr auto kBetweenBytes = 200ms;

/// Opens a connection on loopback and sends the start of a TLS record, then a byte at a time, for as long as the
/// server takes them. Gives how long that lasted.
Clock::duration Trickle(int port) {
    const auto start = Clock::now();
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        // A handshake record that claims 512 bytes, which OpenSSL waits for in full.
        const char header[] = {0x16, 0x03, 0x01, 0x02, 0x00};
        bool isTaken = send(socket, header, sizeof header, MSG_NOSIGNAL) > 0;
        while (isTaken && Clock::now() - start < kTrickleTime) {
            std::this_thread::sleep_for(kBetweenBytes);
            const char byte = 1;
            isTaken = send(socket, &byte, 1, MSG_NOSIGNAL) > 0;
        }
    }
    close(socket);
    return Clock::now() - start;
}

TEST(HttpsListener, ClientsThatSendSlowlyAreCutAndTheGameIsServed) {
    LocalServer server({});
    const HttpsListener listener(server, ServerFolder());
    const int port = std::stoi(listener.Origin().substr(listener.Origin().rfind(':') + 1));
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
    EXPECT_EQ(log.Count("took longer than 3000 ms to arrive"), 8);
}

}  // namespace
}  // namespace asteron::server
