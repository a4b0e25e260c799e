#pragma once

// The parts of the HTTPS listener that its own sources share. It brings in Asio and Beast, so nothing outside
// server/http includes it.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <fmt/core.h>

#include "base/log.h"
#include "server/http/https_listener.h"
#include "server/local_server.h"

namespace asteron::server::listener {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;
using namespace std::chrono_literals;

constexpr std::size_t kMaxBodyBytes = 16 << 20;
constexpr std::size_t kMaxHeaderBytes = 64 << 10;
/// A TLS record at most: taken from one connection at a time, so that the bytes held are counted as they come, and
/// what each connection keeps while it waits stays small.
constexpr std::size_t kReadSlice = 16 << 10;
/// They carry the connections, each step of which is short; the handshakes are spread among them.
constexpr int kIoThreads = 4;
/// They only answer, never touching a socket, so that a client that reads slowly or not at all holds none.
constexpr int kWorkerCount = 4;
/// A cause of warnings gets one line at most this often, with how many times it came.
constexpr auto kWarningInterval = 5s;
constexpr const char* kPlace = "a connection of the local server";

using Request = http::request<http::string_body>;
using Answer = http::response<http::string_body>;

class Connection;

/// What every connection of a listener shares.
struct Hub {
    HttpsListener::Handler handler;
    ListenerLimits limits;
    asio::io_context io{kIoThreads};
    // Destroyed before the io context, since the requests that it may still hold name its sockets.
    asio::thread_pool workers{kWorkerCount};
    ssl::context tls{ssl::context::tls_server};
    std::atomic<bool> isClosing = false;

    CountedWarning late{fmt::format("[server] a request took longer than {} ms to arrive; its connection is cut",
                                    limits.arrival.count()),
                        kWarningInterval};
    CountedWarning untaken{
        fmt::format("[server] an answer was not taken within {} ms; its connection is cut", limits.send.count()),
        kWarningInterval};
    CountedWarning evicted{
        fmt::format("[server] {} connections are open; the one that has waited longest is closed", limits.connections),
        kWarningInterval};
    CountedWarning overfull{
        fmt::format("[server] the requests and answers held pass {} MB; the one held longest is cut",
                    limits.heldBytes >> 20),
        kWarningInterval};

    Hub(HttpsListener::Handler handler, const ListenerLimits& limits) : handler(std::move(handler)), limits(limits) {}
};

/// Whose move it is on a connection.
enum class Turn {
    /// The client's: the listener waits for its handshake or its request.
    Client,
    /// A worker's: the request has arrived whole.
    Queued,
    /// A worker has the request.
    Worker,
    /// The reader's: the answer is being taken.
    Reader,
};

/// Every open connection, with whose turn it is, when its client was last heard and the bytes that it holds, so that
/// a new one can take the place of one that only makes the listener wait, and the bytes held stay bounded.
class Registry {
public:
    explicit Registry(Hub& hub) : hub(hub) {}

    /// Lists a new connection, making room when there are too many; false when there is none to make, or the
    /// listener closes.
    bool Admit(const std::shared_ptr<Connection>& connection, int socket);
    /// Closes the connection that has waited longest for its client; false when there is none.
    bool DropOldest();
    /// Notes that the client has been heard: it has sent something, or taken an answer, and has the turn.
    void Hear(Connection& connection);
    /// Notes what the connection holds now, and cuts the ones that began to hold earliest while all hold too much;
    /// false when that cut the connection itself.
    bool Hold(Connection& connection, std::size_t bytes, Turn turn);
    /// Takes the request for a worker, which no cut then touches; false when it was cut meanwhile.
    bool TakeForWorker(Connection& connection);
    void Leave(Connection& connection);
    /// Forgets every connection, and lists no new one.
    std::vector<std::shared_ptr<Connection>> Close();

private:
    /// Removes, first, a connection whose client has gone while the listener waits for it; else the one whose client
    /// has been silent longest while it has the turn; else the one heard longest ago that no worker has. A connection
    /// whose bytes the listener has not read yet waits for the listener, not for its client. False when none may be
    /// closed.
    bool CutOldest(std::vector<std::shared_ptr<Connection>>& cut);
    void Remove(std::size_t index, std::vector<std::shared_ptr<Connection>>& cut);
    /// Closes them on their own threads.
    static void CloseAll(const std::vector<std::shared_ptr<Connection>>& cut);

    Hub& hub;
    std::mutex mutex;
    std::vector<std::shared_ptr<Connection>> open;
    std::size_t heldBytes = 0;
    /// Tells which wait, or which holding, began first.
    std::uint64_t sequence = 0;
    bool isClosed = false;
};

/// One client's connection, from its accept to its close. Its steps run in turn, on one strand of the io threads.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Hub& hub, Registry& registry, tcp::socket socket)
        : hub(hub), registry(registry), stream(std::move(socket), hub.tls), timer(stream.get_executor()) {}

    asio::any_io_executor Executor() { return stream.get_executor(); }

    /// Waits for the handshake; on the connection's strand.
    void Start();
    /// Ends the connection at once; on its strand. What waits on it then ends.
    void Close();

    /// Guarded by the registry's lock: whose turn it is, when its client was last heard, what it holds since when.
    /// Times are the registry's sequence.
    struct Holding {
        /// Only looked at, to tell whether the client has sent something or gone.
        int socket = -1;
        Turn turn = Turn::Client;
        std::uint64_t heardSince = 0;
        std::size_t bytes = 0;
        std::uint64_t heldSince = 0;
        bool isListed = false;
    } holding;

private:
    /// What the connection waits for, which tells what its deadline means.
    enum class Step { Byte, Arrival, Worker, Reader, Goodbye };

    template <class Action>
    auto Guarded(Action action);

    void Handshake();
    void BeginRequest(Clock::time_point now);
    void Read();
    void OnRead(ErrorCode error, std::size_t size);
    void Parse();
    void Dispatch();
    /// On a worker.
    void Work();
    void Send(HttpAnswer made, bool isLast);
    void Refuse(int status);
    void OnSent(ErrorCode error);
    void Goodbye();
    void SetDeadline(Step waitedFor, Clock::time_point deadline);
    void OnDeadline();
    /// Counts what is held, and whose turn it is; false when that cut this connection.
    bool Hold(std::size_t bytes, Turn turn);

    Hub& hub;
    Registry& registry;
    ssl::stream<tcp::socket> stream;
    asio::steady_timer timer;
    beast::flat_buffer buffer{kMaxHeaderBytes + kReadSlice};
    std::optional<http::request_parser<http::string_body>> parser;
    std::optional<Answer> answer;
    Step step = Step::Byte;
    /// The accept or the last answer, from which the request's deadline counts.
    Clock::time_point waitingSince;
    bool hasSent = false;
    bool isContinueSent = false;
    bool isLastAnswer = false;
    bool isClosed = false;
    int answerCount = 0;
    std::size_t takenThisTurn = 0;
};

}  // namespace asteron::server::listener
