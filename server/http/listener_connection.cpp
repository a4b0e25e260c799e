#include <cerrno>
#include <charconv>

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <poll.h>
#include <sys/socket.h>

#include "server/http/listener_parts.h"

namespace asteron::server::listener {
namespace {

/// After this many answers the client is asked to open a new connection.
constexpr int kAnswersPerConnection = 5;
constexpr int kPayloadTooLarge = 413;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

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

}  // namespace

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
    // The turn has been the client's since its accept.
    WaitForClient([this] {
        if (HasGoneUnheard()) {
            // As a client that only looks whether the server is there: no handshake failed.
            Close();
            return;
        }
        hasSent = true;
        SetDeadline(Step::Arrival, waitingSince + hub.limits.arrival);
        Handshake();
    });
}

bool Connection::HasGoneUnheard() {
    // A look, not a read: the wait for the client may also end with nothing there yet, and the handshake then waits
    // again.
    char first = 0;
    const ssize_t peeked = recv(stream.next_layer().native_handle(), &first, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

template <class Next>
void Connection::AwaitClient(Next next) {
    takenThisTurn = 0;
    registry.HandTurn(*this);
    // Watched from the first time that the client has the turn while a part of its request is held, over the bytes
    // that come meanwhile, until the request is whole; a second that a wait to read broke goes on where it was.
    if (held > 0 && !isWatched) {
        if (watchLeft) {
            WatchFor(*watchLeft);
        } else {
            WatchStillness();
        }
    }
    WaitForClient(std::move(next));
}

template <class Next>
void Connection::WaitForClient(Next next) {
    // Only waits: what the client sends stays in the socket, where the registry sees it, until the listener takes it.
    stream.next_layer().async_wait(tcp::socket::wait_read, Guarded([this, next = std::move(next)](ErrorCode error) {
                                       if (error || isClosed) {
                                           Close();
                                           return;
                                       }
                                       next();
                                   }));
}

void Connection::Handshake() {
    ErrorCode error;
    stream.handshake(ssl::stream_base::server, error);
    if (error == asio::error::would_block) {
        AwaitClient([this] { Handshake(); });
        return;
    }
    if (error) {
        hub.handshakeFailed.Count();
        Close();
        return;
    }
    BeginRequest(Clock::now());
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
    // A request that came right behind the last one may be there already: taken with the last, it has not begun.
    hasSent = buffer.size() > 0;
    hasBegun = false;
    takenOfRequest = buffer.size();
    if (hasSent) {
        SetDeadline(Step::Arrival, waitingSince + hub.limits.arrival);
        Parse();
    } else {
        SetDeadline(Step::Byte, std::min(now + hub.limits.idle, waitingSince + hub.limits.arrival));
        Read();
    }
}

void Connection::Read() {
    // The parser asks for more from within a read: that read goes on in this loop, so that a request in many small
    // records does not take a frame of the stack for each.
    if (isReading) {
        isReadAgain = true;
        return;
    }
    isReading = true;
    const struct Reading {
        bool& isReading;
        ~Reading() { isReading = false; }
    } reading{isReading};
    do {
        isReadAgain = false;
        ReadStep();
    } while (isReadAgain && !isClosed);
}

void Connection::ReadStep() {
    const std::size_t space = std::min(kReadSlice, buffer.max_size() - buffer.size());
    if (space == 0) {
        // A line that the parser cannot end within the header's limit.
        Refuse(HttpAnswer::kBadRequest);
        return;
    }
    const Take take = registry.MayRead(*this, hasBegun, takenOfRequest);
    if (take == Take::Nothing) {
        // Until what is held fits again, which is the listener's wait, not the client's.
        PauseWatchingStillness();
        stalledSince = Clock::now();
        SetDeadline(Step::Stalled, Clock::time_point::max());
        return;
    }
    if (takenThisTurn >= kBytesPerTurn) {
        // A large request does not keep the others waiting: it goes on after them.
        takenThisTurn = 0;
        asio::post(Executor(), Guarded([this] {
                       if (!isClosed) {
                           Read();
                       }
                   }));
        return;
    }
    // What has arrived is taken at once, up to a share: a large request does not wait its turn among all the other
    // connections again for each record. A synchronous TLS read on the non-blocking socket (see `Handshake`). Of a
    // small request no more is taken than it may ask, whatever has come since `MayRead` looked: TLS keeps the rest of a
    // record that it has read.
    const std::size_t most = take == Take::Small ? std::min(space, kSmallRequest - takenOfRequest) : space;
    ErrorCode error;
    const std::size_t size = stream.read_some(buffer.prepare(most), error);
    if (error == asio::error::would_block) {
        AwaitClient([this] { Read(); });
        return;
    }
    takenThisTurn += size;
    takenInWatch += size;
    takenOfRequest += size;
    hasBegun = hasBegun || (take == Take::All && size > 0);
    OnRead(error, size);
}

void Connection::Resume() {
    if (isClosed) {
        return;
    }
    const auto now = Clock::now();
    waitingSince += now - stalledSince;
    if (hasSent) {
        SetDeadline(Step::Arrival, waitingSince + hub.limits.arrival);
    } else {
        SetDeadline(Step::Byte, std::min(now + hub.limits.idle, waitingSince + hub.limits.arrival));
    }
    Read();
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
    if (!Hold(parser->get().body().size() + buffer.size(), parser->is_done())) {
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
    StopWatchingStillness();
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
    held = sent.body().size();
    if (!registry.Answer(*this, held)) {
        Close();
        return;
    }
    serializer.emplace(sent);
    WatchStillness();
    Write();
}

void Connection::Write() {
    http::async_write_some(stream, *serializer, Guarded([this](ErrorCode error, std::size_t) {
                               if (isClosed) {
                                   return;
                               }
                               if (!error && !serializer->is_done()) {
                                   Write();
                                   return;
                               }
                               OnSent(error);
                           }));
}

void Connection::OnSent(ErrorCode error) {
    StopWatchingStillness();
    serializer.reset();
    answer.reset();
    if (error) {
        Close();
        return;
    }
    held = 0;
    registry.AnswerTaken(*this);
    if (isLastAnswer) {
        Goodbye();
        return;
    }
    const auto now = Clock::now();
    waitingSince = now;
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
    StopWatchingStillness();
    // Unlisted first, so that the registry never polls a descriptor that another connection may have taken since.
    registry.Leave(*this);
    ErrorCode ignored;
    stream.next_layer().close(ignored);
    // Its file is free: a new connection may take the place that it gave.
    registry.Closed(*this);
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
    } else if (step == Step::Goodbye) {
        hub.goodbyeLate.Count();
    }
    Close();
}

bool Connection::Hold(std::size_t bytes, bool isWhole) {
    held = bytes;
    if (registry.Hold(*this, bytes, isWhole)) {
        return true;
    }
    Close();
    return false;
}

void Connection::WatchStillness() {
    takenInWatch = 0;
    acknowledgedInWatch = Acknowledged(stream.next_layer().native_handle());
    WatchFor(hub.limits.idle);
}

void Connection::WatchFor(Clock::duration left) {
    isWatched = true;
    watchLeft.reset();
    stillness.expires_after(left);
    stillness.async_wait(Guarded([this, watch = ++stillnessWatch](ErrorCode error) {
        // A watch that was stopped or set anew since is not this one.
        if (error || isClosed || watch != stillnessWatch) {
            return;
        }
        if (IsStill() && registry.GiveWayIfOverfull(*this)) {
            hub.overfull.Count();
            Close();
            return;
        }
        if (serializer) {
            // A reader that takes its answer is not silent, however long the answer: heard each second that it takes a
            // part, however seldom one is written, and so judged by a second's stillness at the cap too.
            registry.PartTaken(*this, Acknowledged(stream.next_layer().native_handle()));
        }
        WatchStillness();
    }));
}

void Connection::StopWatchingStillness() {
    isWatched = false;
    watchLeft.reset();
    ++stillnessWatch;
    stillness.cancel();
}

void Connection::PauseWatchingStillness() {
    // One that waited to read and stops again before its client had the turn keeps what was left.
    if (!isWatched) {
        return;
    }
    const Clock::duration left = std::max(stillness.expiry() - Clock::now(), Clock::duration::zero());
    StopWatchingStillness();
    watchLeft = left;
}

bool Connection::IsStill() {
    const int socket = stream.next_layer().native_handle();
    if (serializer) {
        // Judged by what it takes, not by how often the listener writes a part, which waits for the room that a
        // steady reader makes as much as for the one that takes nothing.
        return IsSilent({.turn = Turn::Reader, .unsent = Unsent(socket)}) &&
               Acknowledged(socket) == acknowledgedInWatch;
    }
    std::optional<std::size_t> lacks;
    if (parser && parser->is_header_done()) {
        if (const auto remaining = parser->content_length_remaining()) {
            lacks = static_cast<std::size_t>(*remaining);
        }
    }
    return MakesNoProgress(takenInWatch + Unread(socket), lacks);
}
}  // namespace asteron::server::listener
