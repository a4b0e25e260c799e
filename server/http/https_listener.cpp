#include "server/http/https_listener.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http.hpp>
#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/log.h"
#include "server/local_server.h"

namespace asteron::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;
using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxBodyBytes = 16 << 20;
constexpr std::size_t kMaxHeaderBytes = 64 << 10;
/// A TLS record at most: taken from one connection at a time, so that the bytes held are counted as they come, and
/// what each connection keeps while it waits stays small.
constexpr std::size_t kReadSlice = 16 << 10;
/// Taken from one connection while the others wait for their turn.
constexpr std::size_t kBytesPerTurn = 256 << 10;
/// They carry the connections, each step of which is short; the handshakes are spread among them.
constexpr int kIoThreads = 4;
/// They only answer, never touching a socket, so that a client that reads slowly or not at all holds none.
constexpr int kWorkerCount = 4;
/// After this many answers the client is asked to open a new connection.
constexpr int kAnswersPerConnection = 5;
constexpr int kAcceptsAtOnce = 64;
/// How long new connections stay in the queue when the program has no file left for them.
constexpr auto kAcceptPause = 100ms;
/// How long a connection that ends waits for the client's own goodbye.
constexpr auto kGoodbyeLimit = 1s;
/// A cause of warnings gets one line at most this often, with how many times it came.
constexpr auto kWarningInterval = 5s;
/// The cheapest key exchanges, fastest first: a client that offers a costlier one first is asked again, so that
/// another program that makes handshakes as fast as it can costs the server little each time.
constexpr const char* kKeyExchangeGroups = "X25519:P-256";
constexpr int kPayloadTooLarge = 413;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr const char* kPlace = "a connection of the local server";

using Request = http::request<http::string_body>;
using Answer = http::response<http::string_body>;

/// The path as the client meant it: without the query, and with its percent signs read.
std::string DecodedPath(std::string_view target) {
    target = target.substr(0, target.find('?'));
    std::string path;
    for (std::size_t i = 0; i < target.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = target.data() + i + 1;
        if (target[i] == '%' && i + 2 < target.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            path += static_cast<char>(byte);
            i += 2;
        } else {
            path += target[i];
        }
    }
    return path;
}

/// Whether the body's end can be told: a transfer coding other than chunks alone leaves it unknown (RFC 9112, 6.3).
bool IsFramed(const Request& request) {
    const auto codings = request.equal_range(http::field::transfer_encoding);
    if (codings.first == codings.second) {
        return true;
    }
    return std::next(codings.first) == codings.second && beast::iequals(codings.first->value(), "chunked");
}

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

bool Registry::Admit(const std::shared_ptr<Connection>& connection, int socket) {
    std::vector<std::shared_ptr<Connection>> cut;
    bool isAdmitted = false;
    {
        const std::scoped_lock lock(mutex);
        while (!isClosed && open.size() >= hub.limits.connections && CutOldest(cut)) {
        }
        if (!isClosed && open.size() < hub.limits.connections) {
            connection->holding = {.socket = socket, .heardSince = ++sequence, .isListed = true};
            open.push_back(connection);
            isAdmitted = true;
        }
    }
    for (std::size_t i = 0; i < cut.size(); ++i) {
        hub.evicted.Count();
    }
    CloseAll(cut);
    return isAdmitted;
}

bool Registry::DropOldest() {
    std::vector<std::shared_ptr<Connection>> cut;
    {
        const std::scoped_lock lock(mutex);
        CutOldest(cut);
    }
    if (!cut.empty()) {
        hub.evicted.Count();
    }
    CloseAll(cut);
    return !cut.empty();
}

bool Registry::CutOldest(std::vector<std::shared_ptr<Connection>>& cut) {
    std::vector<pollfd> polled(open.size());
    for (std::size_t i = 0; i < open.size(); ++i) {
        polled[i] = {.fd = open[i]->holding.socket, .events = POLLIN | POLLRDHUP, .revents = 0};
    }
    poll(polled.data(), polled.size(), 0);
    // The lower, the sooner it goes.
    const auto rank = [&](std::size_t i) {
        const Turn turn = open[i]->holding.turn;
        const short seen = polled[i].revents;
        const bool isGone =
            (seen & (POLLHUP | POLLERR | POLLNVAL)) != 0 || (turn == Turn::Client && (seen & POLLRDHUP) != 0);
        if (isGone) {
            return 0;
        }
        return (turn == Turn::Client || turn == Turn::Reader) && (seen & POLLIN) == 0 ? 1 : 2;
    };
    std::optional<std::size_t> chosen;
    int chosenRank = 0;
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (open[i]->holding.turn == Turn::Worker) {
            continue;
        }
        const int itsRank = rank(i);
        if (!chosen || itsRank < chosenRank ||
            (itsRank == chosenRank && open[i]->holding.heardSince < open[*chosen]->holding.heardSince)) {
            chosen = i;
            chosenRank = itsRank;
        }
    }
    if (chosen) {
        Remove(*chosen, cut);
    }
    return chosen.has_value();
}

void Registry::Hear(Connection& connection) {
    const std::scoped_lock lock(mutex);
    auto& holding = connection.holding;
    holding.heardSince = ++sequence;
    holding.turn = Turn::Client;
    heldBytes -= holding.bytes;
    holding.bytes = 0;
}

bool Registry::Hold(Connection& connection, std::size_t bytes, Turn turn) {
    std::vector<std::shared_ptr<Connection>> cut;
    bool isCut = false;
    {
        const std::scoped_lock lock(mutex);
        auto& holding = connection.holding;
        if (!holding.isListed) {
            return false;
        }
        if (holding.bytes == 0) {
            holding.heldSince = ++sequence;
        }
        if (turn != Turn::Reader) {
            holding.heardSince = ++sequence;
        }
        heldBytes = heldBytes - holding.bytes + bytes;
        holding.bytes = bytes;
        holding.turn = turn;
        while (heldBytes > hub.limits.heldBytes) {
            // An honest request arrives at once, so the one that began earliest is not it.
            std::optional<std::size_t> earliest;
            for (std::size_t i = 0; i < open.size(); ++i) {
                const auto& other = open[i]->holding;
                if (other.bytes > 0 && other.turn != Turn::Worker &&
                    (!earliest || other.heldSince < open[*earliest]->holding.heldSince)) {
                    earliest = i;
                }
            }
            if (!earliest) {
                break;
            }
            isCut = isCut || open[*earliest].get() == &connection;
            Remove(*earliest, cut);
        }
    }
    for (std::size_t i = 0; i < cut.size(); ++i) {
        hub.overfull.Count();
    }
    CloseAll(cut);
    return !isCut;
}

bool Registry::TakeForWorker(Connection& connection) {
    const std::scoped_lock lock(mutex);
    auto& holding = connection.holding;
    if (!holding.isListed || isClosed) {
        return false;
    }
    heldBytes -= holding.bytes;
    holding.bytes = 0;
    holding.turn = Turn::Worker;
    return true;
}

void Registry::Leave(Connection& connection) {
    std::vector<std::shared_ptr<Connection>> left;
    const std::scoped_lock lock(mutex);
    if (connection.holding.isListed) {
        const auto found = std::ranges::find(open, &connection, &std::shared_ptr<Connection>::get);
        Remove(static_cast<std::size_t>(found - open.begin()), left);
    }
}

std::vector<std::shared_ptr<Connection>> Registry::Close() {
    const std::scoped_lock lock(mutex);
    isClosed = true;
    for (const auto& connection : open) {
        connection->holding.isListed = false;
    }
    heldBytes = 0;
    return std::exchange(open, {});
}

void Registry::Remove(std::size_t index, std::vector<std::shared_ptr<Connection>>& cut) {
    auto& holding = open[index]->holding;
    heldBytes -= holding.bytes;
    holding.bytes = 0;
    holding.isListed = false;
    cut.push_back(std::move(open[index]));
    open[index] = std::move(open.back());
    open.pop_back();
}

void Registry::CloseAll(const std::vector<std::shared_ptr<Connection>>& cut) {
    for (const auto& connection : cut) {
        asio::post(connection->Executor(), [connection] { connection->Close(); });
    }
}

template <class Action>
auto Connection::Guarded(Action action) {
    return [self = shared_from_this(), action = std::move(action)](auto&&... results) mutable {
        try {
            action(std::forward<decltype(results)>(results)...);
        } catch (const std::exception& error) {
            // Whatever went wrong ends this connection alone.
            Log::Exception(error, kPlace);
            self->Close();
        }
    };
}

void Connection::Start() {
    if (isClosed) {
        return;
    }
    waitingSince = Clock::now();
    SetDeadline(Step::Byte, waitingSince + hub.limits.idle);
    stream.next_layer().async_wait(tcp::socket::wait_read, Guarded([this](ErrorCode error) {
                                       if (error || isClosed) {
                                           Close();
                                           return;
                                       }
                                       hasSent = true;
                                       registry.Hear(*this);
                                       SetDeadline(Step::Arrival, waitingSince + hub.limits.arrival);
                                       Handshake();
                                   }));
}

void Connection::Handshake() {
    stream.async_handshake(ssl::stream_base::server, Guarded([this](ErrorCode error) {
                               if (error || isClosed) {
                                   Close();
                                   return;
                               }
                               registry.Hear(*this);
                               BeginRequest(Clock::now());
                           }));
}

void Connection::BeginRequest(Clock::time_point now) {
    if (buffer.size() == 0) {
        // A long header may have made it grow.
        buffer.shrink_to_fit();
    }
    parser.emplace();
    parser->header_limit(kMaxHeaderBytes);
    parser->body_limit(kMaxBodyBytes);
    isContinueSent = false;
    // A request that came right behind the last one may be there already.
    hasSent = buffer.size() > 0;
    if (hasSent) {
        SetDeadline(Step::Arrival, waitingSince + hub.limits.arrival);
        Parse();
    } else {
        SetDeadline(Step::Byte, std::min(now + hub.limits.idle, waitingSince + hub.limits.arrival));
        Read();
    }
}

void Connection::Read() {
    const std::size_t room = std::min(kReadSlice, buffer.max_size() - buffer.size());
    if (room == 0) {
        // A line that the parser cannot end within the header's limit.
        Refuse(HttpAnswer::kBadRequest);
        return;
    }
    if (takenThisTurn < kBytesPerTurn) {
        // What has arrived is taken at once, up to a share: a large request does not wait its turn among all the
        // other connections again for each record.
        ErrorCode error;
        const std::size_t size = stream.read_some(buffer.prepare(room), error);
        if (error != asio::error::would_block) {
            takenThisTurn += size;
            OnRead(error, size);
            return;
        }
    }
    takenThisTurn = 0;
    stream.async_read_some(buffer.prepare(room),
                           Guarded([this](ErrorCode error, std::size_t size) { OnRead(error, size); }));
}

void Connection::OnRead(ErrorCode error, std::size_t size) {
    if (isClosed) {
        return;
    }
    if (error) {
        // The client has gone; a request in part goes with it.
        Close();
        return;
    }
    buffer.commit(size);
    if (!hasSent) {
        hasSent = true;
        SetDeadline(Step::Arrival, waitingSince + hub.limits.arrival);
    }
    Parse();
}

void Connection::Parse() {
    beast::error_code error;
    while (buffer.size() > 0 && !parser->is_done()) {
        const std::size_t used = parser->put(buffer.data(), error);
        buffer.consume(used);
        if (error == http::error::need_more) {
            error = {};
            break;
        }
        if (error || used == 0) {
            break;
        }
    }
    if (error) {
        Refuse(error == http::error::body_limit ? kPayloadTooLarge : HttpAnswer::kBadRequest);
        return;
    }
    if (parser->is_header_done() && !IsFramed(parser->get())) {
        Refuse(HttpAnswer::kBadRequest);
        return;
    }
    if (!Hold(parser->get().body().size() + buffer.size(), parser->is_done() ? Turn::Queued : Turn::Client)) {
        return;
    }
    if (parser->is_done()) {
        Dispatch();
        return;
    }
    if (parser->is_header_done() && !isContinueSent &&
        beast::iequals(parser->get()[http::field::expect], "100-continue")) {
        // The client waits for this before it sends the body.
        isContinueSent = true;
        asio::async_write(stream, asio::buffer(kContinue), Guarded([this](ErrorCode error, std::size_t) {
                              if (error || isClosed) {
                                  Close();
                                  return;
                              }
                              Read();
                          }));
        return;
    }
    Read();
}

void Connection::Dispatch() {
    // From here the game, not the client, takes the time.
    SetDeadline(Step::Worker, Clock::time_point::max());
    asio::post(hub.workers, [self = shared_from_this()] { self->Work(); });
}

void Connection::Work() {
    if (hub.isClosing || !registry.TakeForWorker(*this)) {
        return;
    }
    try {
        const Request& request = parser->get();
        const bool isLast = answerCount + 1 >= kAnswersPerConnection || !request.keep_alive();
        const std::string path = DecodedPath({request.target().data(), request.target().size()});
        HttpAnswer made;
        switch (request.method()) {
            case http::verb::get:
            case http::verb::head:
                made = hub.handler("GET", path, "");
                break;
            case http::verb::post:
                made = hub.handler("POST", path, request.body());
                break;
            default:
                made.status = HttpAnswer::kBadRequest;
        }
        asio::post(Executor(),
                   Guarded([this, made = std::move(made), isLast]() mutable { Send(std::move(made), isLast); }));
    } catch (const std::exception& error) {
        // The worker goes on with the next request.
        Log::Exception(error, kPlace);
        asio::post(Executor(), [self = shared_from_this()] { self->Close(); });
    } catch (...) {
        // Whatever the game throws: past here it would end the process.
        Log::Write(Log::Level::Exception, fmt::format("an exception of no known kind (in {})", kPlace));
        asio::post(Executor(), [self = shared_from_this()] { self->Close(); });
    }
}

void Connection::Refuse(int status) {
    Send({.status = status}, true);
}

void Connection::Send(HttpAnswer made, bool isLast) {
    if (isClosed) {
        return;
    }
    ++answerCount;
    isLastAnswer = isLast;
    const bool isHead = parser->is_header_done() && parser->get().method() == http::verb::head;
    Answer& sent = answer.emplace();
    sent.version(11);
    // Throws for a status that HTTP cannot say.
    sent.result(static_cast<unsigned>(made.status));
    sent.set(http::field::content_type, "application/octet-stream");
    if (isLast) {
        sent.set(http::field::connection, "close");
    } else {
        sent.set("Keep-Alive", fmt::format("timeout={}, max={}",
                                           std::chrono::duration_cast<std::chrono::seconds>(hub.limits.idle).count(),
                                           kAnswersPerConnection));
    }
    if (isHead) {
        sent.content_length(made.body.size());
    } else {
        sent.body() = std::move(made.body);
        sent.prepare_payload();
    }
    SetDeadline(Step::Reader, Clock::now() + hub.limits.send);
    if (!Hold(sent.body().size(), Turn::Reader)) {
        return;
    }
    http::async_write(stream, sent, Guarded([this](ErrorCode error, std::size_t) { OnSent(error); }));
}

void Connection::OnSent(ErrorCode error) {
    if (isClosed) {
        return;
    }
    answer.reset();
    if (error) {
        Close();
        return;
    }
    if (isLastAnswer) {
        Goodbye();
        return;
    }
    const auto now = Clock::now();
    waitingSince = now;
    // The client has taken the answer.
    registry.Hear(*this);
    BeginRequest(now);
}

void Connection::Goodbye() {
    SetDeadline(Step::Goodbye, Clock::now() + kGoodbyeLimit);
    stream.async_shutdown(Guarded([this](ErrorCode) { Close(); }));
}

void Connection::Close() {
    if (isClosed) {
        return;
    }
    isClosed = true;
    timer.cancel();
    ErrorCode ignored;
    stream.next_layer().close(ignored);
    registry.Leave(*this);
}

void Connection::SetDeadline(Step waitedFor, Clock::time_point deadline) {
    step = waitedFor;
    timer.expires_at(deadline);
    if (deadline != Clock::time_point::max()) {
        timer.async_wait(Guarded([this](ErrorCode error) {
            if (!error) {
                OnDeadline();
            }
        }));
    }
}

void Connection::OnDeadline() {
    // A deadline moved since it passed is not this one.
    if (isClosed || timer.expiry() > Clock::now()) {
        return;
    }
    if (step == Step::Arrival && hasSent) {
        hub.late.Count();
    } else if (step == Step::Reader) {
        hub.untaken.Count();
    }
    Close();
}

bool Connection::Hold(std::size_t bytes, Turn turn) {
    if (registry.Hold(*this, bytes, turn)) {
        return true;
    }
    Close();
    return false;
}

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

/// The io threads, which take the connections and carry them step by step, and the workers, which answer.
class HttpsListener::Service {
public:
    Service(Handler handler, const CertificateFiles& files, int port, const ListenerLimits& limits);
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    int Port() const { return port; }

private:
    void LoadCertificate(const CertificateFiles& files);
    void AwaitConnections();
    /// Takes what waits in the queue, some at a time; false when there is no file left for them.
    bool Accept();
    void Admit(int socket);
    void FlushWarnings();
    void RunIo();

    Hub hub;
    Registry registry{hub};
    tcp::acceptor acceptor{asio::make_strand(hub.io)};
    asio::steady_timer acceptPause{acceptor.get_executor()};
    asio::steady_timer warningFlush{acceptor.get_executor()};
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{hub.io.get_executor()};
    int port;
    std::vector<std::thread> ioThreads;
};

HttpsListener::Service::Service(Handler handler, const CertificateFiles& files, int wantedPort,
                                const ListenerLimits& limits)
    : hub(std::move(handler), limits), port(wantedPort) {
    LoadCertificate(files);
    const int socket = ListenOnLoopback(port);
    if (socket < 0) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, wantedPort));
    }
    acceptor.assign(tcp::v4(), socket);
    AwaitConnections();
    FlushWarnings();
    for (int i = 0; i < kIoThreads; ++i) {
        ioThreads.emplace_back([this] { RunIo(); });
    }
}

HttpsListener::Service::~Service() {
    hub.isClosing = true;
    asio::post(acceptor.get_executor(), [this] {
        ErrorCode ignored;
        acceptor.close(ignored);
        acceptPause.cancel();
        warningFlush.cancel();
    });
    for (const auto& connection : registry.Close()) {
        asio::post(connection->Executor(), [connection] { connection->Close(); });
    }
    // The answers being made end; those still waiting for a worker are dropped.
    hub.workers.join();
    keepRunning.reset();
    for (std::thread& thread : ioThreads) {
        thread.join();
    }
}

void HttpsListener::Service::LoadCertificate(const CertificateFiles& files) {
    try {
        hub.tls.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                            ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 | ssl::context::no_compression);
        hub.tls.use_certificate_chain_file(files.certificate.string());
        hub.tls.use_private_key_file(files.privateKey.string(), ssl::context::pem);
    } catch (const std::exception&) {
        throw std::runtime_error(
            fmt::format("cannot load the certificate in {}", files.certificate.parent_path().string()));
    }
    SSL_CTX* const context = hub.tls.native_handle();
    SSL_CTX_set_options(context, SSL_OP_CIPHER_SERVER_PREFERENCE);
    if (SSL_CTX_set1_groups_list(context, kKeyExchangeGroups) != 1) {
        throw std::runtime_error("cannot choose the key exchanges of the local server");
    }
}

void HttpsListener::Service::AwaitConnections() {
    acceptor.async_wait(tcp::acceptor::wait_read, [this](ErrorCode error) {
        if (error || hub.isClosing) {
            return;
        }
        bool hasFiles = true;
        try {
            hasFiles = Accept();
        } catch (const std::exception& thrown) {
            Log::Exception(thrown, kPlace);
        }
        if (hasFiles) {
            AwaitConnections();
            return;
        }
        acceptPause.expires_after(kAcceptPause);
        acceptPause.async_wait([this](ErrorCode paused) {
            if (!paused && !hub.isClosing) {
                AwaitConnections();
            }
        });
    });
}

bool HttpsListener::Service::Accept() {
    for (int i = 0; i < kAcceptsAtOnce && !hub.isClosing; ++i) {
        const int socket = accept4(acceptor.native_handle(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            const bool isOutOfFiles = errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM;
            return !isOutOfFiles || registry.DropOldest();
        }
        Admit(socket);
    }
    return true;
}

void HttpsListener::Service::Admit(int socket) {
    const int isOn = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &isOn, sizeof isOn);
    tcp::socket client(asio::make_strand(hub.io));
    ErrorCode error;
    client.assign(tcp::v4(), socket, error);
    // So that a read of what has arrived already does not wait for more.
    client.non_blocking(true, error);
    if (error) {
        close(socket);
        return;
    }
    const auto connection = std::make_shared<Connection>(hub, registry, std::move(client));
    if (registry.Admit(connection, socket)) {
        asio::post(connection->Executor(), [connection] { connection->Start(); });
    }
}

void HttpsListener::Service::FlushWarnings() {
    warningFlush.expires_after(kWarningInterval);
    warningFlush.async_wait([this](ErrorCode error) {
        if (error || hub.isClosing) {
            return;
        }
        try {
            for (CountedWarning* warning : {&hub.late, &hub.untaken, &hub.evicted, &hub.overfull}) {
                warning->Flush();
            }
        } catch (const std::exception& thrown) {
            Log::Exception(thrown, kPlace);
        }
        FlushWarnings();
    });
}

void HttpsListener::Service::RunIo() {
    for (;;) {
        try {
            hub.io.run();
            return;
        } catch (const std::exception& error) {
            // Every step of a connection catches its own; this is the last stop before the process would end.
            Log::Exception(error, kPlace);
        }
    }
}

HttpsListener::HttpsListener(LocalServer& server, const std::filesystem::path& folder, int port)
    : HttpsListener([&server](std::string_view method, std::string_view path,
                              std::string_view body) { return server.Handle(method, path, body); },
                    folder, port) {}

HttpsListener::HttpsListener(Handler handler, const std::filesystem::path& folder, int port,
                             const ListenerLimits& limits)
    : files(EnsureCertificate(folder)), service(std::make_unique<Service>(std::move(handler), files, port, limits)) {}

HttpsListener::~HttpsListener() = default;

std::string HttpsListener::Origin() const {
    return fmt::format("https://{}:{}", kLoopback, service->Port());
}

}  // namespace asteron::server
