#include "server/http/https_listener.h"

#include <stdexcept>

#include <fmt/core.h>
#include <httplib.h>

#include "server/http/read_deadlines.h"
#include "server/local_server.h"

namespace asteron::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxBodyBytes = 16 << 20;
constexpr std::size_t kWorkerCount = 4;
/// An idle connection holds a worker, and the end of the program, for this long.
constexpr time_t kKeepAliveSeconds = 1;
/// A request, body and all, arrives within this or its connection is cut: on loopback the game's largest takes
/// milliseconds, and four clients that trickle could otherwise hold every worker for as long as they like.
constexpr std::chrono::seconds kRequestArrivalLimit(3);

void Send(const HttpAnswer& answer, httplib::Response& response) {
    response.status = answer.status;
    response.set_content(answer.body, "application/octet-stream");
}

void Route(httplib::Server& https, LocalServer& server) {
    https.Get(".*", [&server](const httplib::Request& request, httplib::Response& response) {
        ReadDeadlines::Stop();
        Send(server.Handle("GET", request.path, ""), response);
        ReadDeadlines::Restart();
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
        ReadDeadlines::Stop();
        Send(isWhole ? server.Handle("POST", request.path, body) : HttpAnswer{HttpAnswer::kBadRequest}, response);
        ReadDeadlines::Restart();
    });
}

}  // namespace

HttpsListener::HttpsListener(LocalServer& server, const std::filesystem::path& folder, int wantedPort)
    : files(EnsureCertificate(folder)),
      https(std::make_unique<httplib::SSLServer>(files.certificate.c_str(), files.privateKey.c_str())),
      deadlines(std::make_unique<ReadDeadlines>(https->ssl_context(), kRequestArrivalLimit)),
      port(wantedPort) {
    https->new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
    https->set_keep_alive_timeout(kKeepAliveSeconds);
    https->set_payload_max_length(kMaxBodyBytes);
    https->set_tcp_nodelay(true);
    // The library's default would let a second server share the port unnoticed.
    https->set_socket_options([](int socket) {
        const int isOn = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &isOn, sizeof isOn);
    });
    Route(*https, server);

    if (wantedPort == 0) {
        port = https->bind_to_any_port(kLoopback);
    }
    if (port < 0 || (wantedPort != 0 && !https->bind_to_port(kLoopback, port))) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, wantedPort));
    }
    thread = std::thread([this] { https->listen_after_bind(); });
    // A stop that comes before the loop runs would be lost.
    while (!https->is_running()) {
        std::this_thread::yield();
    }
}

HttpsListener::~HttpsListener() {
    https->stop();
    thread.join();
}

std::string HttpsListener::Origin() const {
    return fmt::format("https://{}:{}", kLoopback, port);
}

}  // namespace asteron::server
