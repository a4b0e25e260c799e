#pragma once

// The parts of the HTTPS listener that its own sources share. It brings in Asio and Beast, so nothing outside
// server/http and its tests includes it.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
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
#include "server/http/connection_choice.h"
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
/// Taken from one connection in one step while the others wait for their turn: a large request goes on after them.
constexpr std::size_t kBytesPerTurn = 256 << 10;
/// They carry the connections, each step of which is short; the handshakes are spread among them.
constexpr int kIoThreads = 4;
/// They only answer, never touching a socket, so that a client that reads slowly or not at all holds none.
constexpr int kWorkerCount = 4;
/// How long a connection that ends waits for the client's own goodbye.
constexpr auto kGoodbyeLimit = 1s;
/// A cause of warnings gets one line at most this often, with how many times it came.
constexpr auto kWarningInterval = 5s;
/// How long new connections stay in the queue when the program has no file left for them and no connection can give its
/// own, or the wait for them failed.
constexpr auto kAcceptPause = 100ms;
/// How long a connection keeps its place from its accept, at the cap or when a new one finds no file: new ones wait in
/// the queue meanwhile, so that however fast another program makes connections, a client has this long for its
/// handshake and its request. Time alone counts, so a client that sends a byte now and then, or asks for an answer
/// every moment on a connection that it keeps, keeps its place no longer: each of a crowd's places can be given
/// this long after its accept.
constexpr auto kPlaceKept = 100ms;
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
        fmt::format("[server] {} connections are open; one that keeps the listener waiting is closed",
                    limits.connections),
        kWarningInterval};
    CountedWarning placesKept{
        fmt::format("[server] no connection gives its place to a new one within {} ms of its accept; new ones wait",
                    kPlaceKept.count()),
        kWarningInterval};
    CountedWarning overfull{
        fmt::format("[server] the requests and answers held pass {} MB; a connection whose client makes no progress "
                    "for {} ms is cut",
                    limits.heldBytes >> 20, limits.idle.count()),
        kWarningInterval};
    CountedWarning handshakeFailed{"[server] a handshake failed; its connection is closed", kWarningInterval};
    CountedWarning goodbyeLate{
        fmt::format("[server] a client did not end its connection within {} ms of its last answer; it is closed",
                    std::chrono::duration_cast<std::chrono::milliseconds>(kGoodbyeLimit).count()),
        kWarningInterval};
    CountedWarning outOfFiles{
        "[server] a new connection finds no file or memory left for it; one that keeps the listener waiting is closed",
        kWarningInterval};
    CountedWarning noFileToGive{
        fmt::format("[server] a new connection finds no file or memory left for it, and no open connection can give "
                    "its own; new ones wait {} ms",
                    kAcceptPause.count()),
        kWarningInterval};
    CountedWarning awaitFailed{"[server] waiting for new connections failed; the listener waits for them again",
                               kWarningInterval};

    Hub(HttpsListener::Handler handler, const ListenerLimits& limits) : handler(std::move(handler)), limits(limits) {}
};

/// Every open connection, with whose turn it is, when its client was last heard and the bytes that it holds, so that
/// a new one can take the place of one that only makes the listener wait, and the bytes held stay bounded. Which one
/// gives way, and when a connection stops reading, is said in docs/server.md, under "Rules".
class Registry {
public:
    explicit Registry(Hub& hub) : hub(hub) {}

    /// Lists a new connection; false at the cap, where `MakeRoomForNext` has made none, or once the listener closes.
    bool Admit(const std::shared_ptr<Connection>& connection, int socket);
    /// What `MakeRoomForNext` or `DropForFile` did; nothing when no connection can give its place.
    struct Room {
        /// How long the new ones wait in the queue first, while every place that could be given is kept.
        Clock::duration wait{};
        /// The connection that gives its place, which the registry closes on its own thread. No new one is taken,
        /// at the cap or below it, until it has closed (`WhenClosed`), so that the places given never hold a file more.
        std::shared_ptr<Connection> dropped;
    };
    /// The one order in which connections give way to new ones. At the cap, unlists and closes the connection that
    /// `ChooseToMakeRoom` gives for the next new one, among those whose place is no longer kept at `now`
    /// (`kPlaceKept`); when every place is kept, the new ones wait until the first is not.
    Room MakeRoomForNext(Clock::time_point now);
    /// The same for a new one that finds no file, below the cap too.
    Room DropForFile(Clock::time_point now);
    /// Has `then` called each time that a connection that gave its place has closed, until the registry closes.
    void WhenClosed(std::function<void()> then);
    /// Notes that the connection's socket is closed.
    void Closed(Connection& connection);
    /// Notes that the listener has handled all that came and waits for the client.
    void HandTurn(Connection& connection);
    /// Takes the turn to read; `Take::Nothing` when the bytes held are past what `MayRead` allows, and the request is
    /// not small, and the connection is resumed, on its strand, once it may read again. `hasBegun`: a byte of its
    /// request has been taken with `Take::All`; `taken`: what has been taken of it, to which what waits in its socket
    /// adds.
    Take MayRead(Connection& connection, bool hasBegun, std::size_t taken);
    /// Notes what the reader has `acknowledged` of all that was written to it: it is heard when that has grown.
    void PartTaken(Connection& connection, std::uint64_t acknowledged);
    /// Notes that the reader has taken the whole answer, which the connection no longer holds, and the client has the
    /// turn.
    void AnswerTaken(Connection& connection);
    /// Notes what the connection holds of its request, and whether that has arrived whole; false when the connection
    /// has been cut meanwhile. Nothing held is ever cut here.
    bool Hold(Connection& connection, std::size_t bytes, bool isWhole);
    /// Notes that the connection holds an answer of `bytes`, whose reader has the turn; false when it has been cut.
    bool Answer(Connection& connection, std::size_t bytes);
    /// Takes the request for a worker, which no cut then touches; false when it was cut meanwhile.
    bool TakeForWorker(Connection& connection);
    /// Unlists the connection, for the caller to close, when the bytes held pass their bound; false when they do not.
    bool GiveWayIfOverfull(Connection& connection);
    void Leave(Connection& connection);
    /// Forgets every connection, and lists no new one.
    std::vector<std::shared_ptr<Connection>> Close();

private:
    /// What `MakeRoomForNext` and `DropForFile` share.
    Room GiveWayToNew(Clock::time_point now);
    /// What `ChooseToMakeRoom` weighs at `now`. A reader that has acknowledged more since it was last heard is heard
    /// then, however seldom a part of its answer is written.
    std::vector<Standing> Standings(Clock::time_point now);
    /// Notes that the connection's client is heard at `now`.
    void Heard(Connection& connection, Clock::time_point now);
    /// Notes that the reader is heard at `now` when it has `acknowledged` more than when it was last heard.
    void HearIfMore(Connection& connection, std::uint64_t acknowledged, Clock::time_point now);
    /// Sets what a connection holds, and lets those that stopped read again when that made room.
    void Count(Standing& holding, std::size_t bytes);
    void Remove(std::size_t index, std::vector<std::shared_ptr<Connection>>& cut);
    /// Lets the connections that stopped reading go on, once `MayRead` allows them.
    void ResumeIfRoom();
    /// Lets the first of those that stopped that holds a part of its request, begun or not, read on alone past the
    /// bound, when those that stopped hold every byte held: nothing else can then make room.
    void LetOneThroughIfStuck();
    /// Closes them on their own threads.
    static void CloseAll(const std::vector<std::shared_ptr<Connection>>& cut);

    Hub& hub;
    std::mutex mutex;
    std::vector<std::shared_ptr<Connection>> open;
    /// Those that wait to read, in the order that they first stopped for the request that they read.
    std::vector<std::shared_ptr<Connection>> stalled;
    std::size_t heldBytes = 0;
    /// Tells which wait began first, and which client was heard first.
    std::uint64_t sequence = 0;
    /// What `WhenClosed` calls.
    std::function<void()> whenClosed;
    bool isClosed = false;
};

/// One client's connection, from its accept to its close. Its steps run in turn, on one strand of the io threads.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Hub& hub, Registry& registry, tcp::socket socket)
        : hub(hub),
          registry(registry),
          stream(std::move(socket), hub.tls),
          timer(stream.get_executor()),
          stillness(stream.get_executor()) {}

    asio::any_io_executor Executor() { return stream.get_executor(); }

    /// Waits for the handshake; on the connection's strand.
    void Start();
    /// Ends the connection at once; on its strand. What waits on it then ends.
    void Close();
    /// Reads again, after the bytes held have passed their bound; on its strand.
    void Resume();
    /// Whether, as the watch of stillness ends, the client has made no progress: a reader has taken nothing of what was
    /// sent it since the watch began, and something waits for it (`IsSilent`); a client whose request is held has sent
    /// less than `MakesNoProgress` allows, counting what the listener took since the watch began and what waits in its
    /// socket now, whose step has yet to run.
    bool IsStill();

    /// Guarded by the registry's lock: whose turn it is, when its client was last heard and what it holds. Times are
    /// the registry's sequence but for the two by the clock. A client is heard in one sense, `heardSince` and
    /// `heardAt` being the same moment, by the sequence and by the clock; `acceptedAt`, `acknowledged` and the
    /// connection's own `acknowledgedInWatch` are what each judge of it counts from.
    struct Holding : Standing {
        /// Only looked at, to tell whether the client has sent something, taken something or gone.
        int socket = -1;
        bool isListed = false;
        /// Of one that stopped reading: whether its request had begun.
        bool hasBegun = false;
        /// Reads on past the bound until its request is whole: see `LetOneThroughIfStuck`.
        bool isLetThrough = false;
        /// When it first stopped reading for its request, which keeps its place among those that wait; 0 when it has
        /// not.
        std::uint64_t stoppedAt = 0;
        /// `heardSince` by the clock, which only a reader's idle limit reads (`Standing::hasTakenNothingLately`): of a
        /// reader, when it was last found to have taken more of its answer, or its answer began.
        Clock::time_point heardAt;
        /// When it was accepted, by the clock, which alone keeps its place (`kPlaceKept`), however often it is heard.
        Clock::time_point acceptedAt;
        /// Of a reader: what it had acknowledged of all that was written to it when it was last heard, against which
        /// the registry tells whether it has taken more since.
        std::uint64_t acknowledged = 0;
        /// It gave its place to a new one, and its socket is not closed yet: see `Registry::MakeRoomForNext`.
        bool isGivingWay = false;
    } holding;

private:
    /// What the connection waits for, which tells what its deadline means.
    enum class Step { Byte, Arrival, Stalled, Worker, Reader, Goodbye };

    template <class Action>
    auto Guarded(Action action);

    /// Whether the client has ended its connection, or it broke, before it sent a byte.
    bool HasGoneUnheard();

    /// Hands the turn to the client, and goes on with `next` once it has sent something.
    template <class Next>
    void AwaitClient(Next next);
    /// Goes on with `next` once the client has sent something.
    template <class Next>
    void WaitForClient(Next next);
    /// One step of the handshake on what has arrived. It, and `ReadStep`, are synchronous TLS calls on a non-blocking
    /// socket: they return at "would block" rather than wait, and what TLS would write past a full send buffer (an
    /// answer to a client's key update, say) is dropped, which breaks only that connection.
    void Handshake();
    void BeginRequest(Clock::time_point now);
    void Read();
    /// Takes what has arrived, once; the parser's next read goes on in `Read`.
    void ReadStep();
    void OnRead(ErrorCode error, std::size_t size);
    void Parse();
    void Dispatch();
    /// On a worker.
    void Work();
    void Send(HttpAnswer made, bool isLast);
    /// A part of the answer, as much as the socket takes.
    void Write();
    void Refuse(int status);
    void OnSent(ErrorCode error);
    void Goodbye();
    void SetDeadline(Step waitedFor, Clock::time_point deadline);
    void OnDeadline();
    /// Counts what is held of the request; false when the connection has been cut meanwhile.
    bool Hold(std::size_t bytes, bool isWhole);
    /// Once the connection holds a part of a request and its client has the turn, or holds an answer: cuts it when the
    /// client has made no progress (`IsStill`) in the idle limit while the bytes held pass their bound, and looks
    /// again after as long otherwise. A reader is watched from its answer's start, a second at a time.
    void WatchStillness();
    /// Watches for what is left of a second that a wait to read broke, over what was taken in it so far.
    void WatchFor(Clock::duration left);
    void StopWatchingStillness();
    /// While the connection waits to read: the time is the listener's, so the second stops, to go on when the client
    /// has the turn again.
    void PauseWatchingStillness();

    Hub& hub;
    Registry& registry;
    ssl::stream<tcp::socket> stream;
    asio::steady_timer timer;
    asio::steady_timer stillness;
    beast::flat_buffer buffer{kMaxHeaderBytes + kReadSlice};
    std::optional<http::request_parser<http::string_body>> parser;
    std::optional<Answer> answer;
    std::optional<http::response_serializer<http::string_body>> serializer;
    Step step = Step::Byte;
    /// The accept or the last answer, from which the request's deadline counts, later by the time that the
    /// connection was stalled.
    Clock::time_point waitingSince;
    Clock::time_point stalledSince;
    bool hasSent = false;
    /// A byte of the request was taken with `Take::All`, which lets it read on past the bound.
    bool hasBegun = false;
    /// What the listener has taken of the request, with what came along with the last one.
    std::size_t takenOfRequest = 0;
    /// Within a read, and asked for another.
    bool isReading = false;
    bool isReadAgain = false;
    bool isContinueSent = false;
    bool isLastAnswer = false;
    bool isClosed = false;
    int answerCount = 0;
    std::size_t takenThisTurn = 0;
    /// What it holds of its request or its answer, as the registry counts it.
    std::size_t held = 0;
    /// Tells the watch of stillness that is set from those stopped or set anew since.
    int stillnessWatch = 0;
    bool isWatched = false;
    /// What is left of a second that a wait to read broke.
    std::optional<Clock::duration> watchLeft;
    /// What the listener has taken of the request since the watch of stillness began.
    std::size_t takenInWatch = 0;
    /// What the reader had acknowledged as the watch of stillness began, against which the watch tells whether it took
    /// anything in its second, however often the registry heard it meanwhile.
    std::uint64_t acknowledgedInWatch = 0;
};

/// Takes the new connections that wait in the queue of a listening socket, as the registry makes room for them, and
/// starts them. Its steps run in turn, on one strand of the io threads.
class Acceptor {
public:
    /// Takes over `listening`, a socket that listens, and waits for new connections on it at once.
    Acceptor(Hub& hub, Registry& registry, int listening);

    /// Takes no new connection any more, once the hub is closing; on any thread.
    void Close();

private:
    /// What the acceptor does after it has taken what waits.
    enum class Accepted {
        /// Waits for more.
        WaitForMore,
        /// Waits a moment first: no file is left, and no connection can give its own.
        Paused,
        /// Waits until a place that could be given is no longer kept: see `kPlaceKept`.
        PlaceKept,
        /// Waits until the connection that gave its place, at the cap or for want of a file, has closed, so that its
        /// file is free before the next is taken, however many wait: see `Registry::WhenClosed`.
        GaveWay,
    };

    /// Takes the new connections until the hub closes; it pauses a moment when the wait for them fails, or when
    /// there is no file left for them and no connection can give its own.
    void AwaitConnections();
    /// Takes them again after `pause`; on the acceptor's strand.
    void PauseAccepting(Clock::duration pause = kAcceptPause);
    /// Takes what waits in the queue, some at a time.
    Accepted Accept();
    /// Waits for a kept place, or for the connection that gave its place to close.
    Accepted TakeRoom(const Registry::Room& room);
    void Admit(int socket);

    Hub& hub;
    Registry& registry;
    tcp::acceptor acceptor;
    asio::steady_timer acceptPause{acceptor.get_executor()};
};

}  // namespace asteron::server::listener
