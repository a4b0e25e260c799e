#pragma once

// How the listener chooses the connection that gives way when a new one needs its place, and whether a connection may
// read while the bytes held pass their bound. It is kept apart from the sockets, which only tell it what they saw, so
// that it needs no Asio. The whole order in which connections give way is in docs/server.md, under "Rules".

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace asteron::server::listener {

/// Whose move it is on a connection.
enum class Turn {
    /// The client's: the listener has handled all that came, and waits for its handshake or its request.
    Client,
    /// The listener's: it reads the client's request, or has stopped reading while too much is held. A step of the
    /// handshake is synchronous, and leaves the turn the client's.
    Listener,
    /// A worker's: the request has arrived whole, and waits for one.
    Queued,
    /// A worker has the request.
    Worker,
    /// The reader's: the answer is being taken. The listener reads nothing of the client meanwhile.
    Reader,
};

/// What the registry knows of a connection when one must give way. Times are the registry's sequence.
struct Standing {
    Turn turn = Turn::Client;
    /// When its client was last heard, or was last handed the turn, by the registry's sequence: of two that rank alike,
    /// the one heard first gives its place.
    std::uint64_t heardSince = 0;
    /// What the listener holds of its request or its answer.
    std::size_t bytes = 0;
    /// What a poll of its socket for POLLIN, POLLOUT and POLLRDHUP has just seen.
    short polled = 0;
    /// Of a reader: what the system holds of its answer that it has not sent yet, since the reader has not made room.
    std::size_t unsent = 0;
    /// Of a reader: it has taken no part of its answer for the idle limit.
    bool hasTakenNothingLately = false;
    /// It was accepted within the moment that a place is kept for: it does not give its place to a new one.
    bool isKept = false;
};

/// What a client whose request is held moves in a second, at least, when it makes progress past the bound: a TLS
/// record, or all that its request lacks.
constexpr std::size_t kLeastProgress = 16 << 10;

/// What the system holds of what was written on `socket` that its client has not taken into its own buffers yet.
std::size_t Unsent(int socket);
/// What its client has sent on `socket` that the listener has not taken from the system yet.
std::size_t Unread(int socket);
/// What its client has taken of all that was written on `socket` since it opened, into its own buffers at least: the
/// bytes that it has acknowledged, which only grow as it makes room. 0 where the system does not tell.
std::uint64_t Acknowledged(int socket);

/// Whether the client has the turn and has moved nothing that the listener has yet to handle: no byte of a handshake
/// or a request waits in its socket, or a reader has not taken what was sent it (`unsent`), whatever it has sent.
bool IsSilent(const Standing& standing);

/// Whether a client of which the listener holds a part of a request has made no progress in a second: what the
/// listener took of it meanwhile and what waits in its socket come to less than `kLeastProgress`, and less than all
/// that the request `lacks`, when its header has told.
bool MakesNoProgress(std::size_t moved, std::optional<std::size_t> lacks);

/// The connection that makes room for a new one, in the order of docs/server.md ("At the cap"); none when each has a
/// worker or a place that is kept.
std::optional<std::size_t> ChooseToMakeRoom(std::span<const Standing> open);

/// Whether a connection may read as much as comes while `held` bytes are held, by the rule of docs/server.md ("Past
/// the bound"); `hasBegun`: the listener has taken a byte of its request so (`Take::All`).
bool MayRead(bool hasBegun, std::size_t held, std::size_t bound);

/// A request of which the listener has taken and the client's socket holds no more than this, a TLS record (sealed
/// there, with `kRecordOverhead`), is read however much is held, up to this: it costs each open connection a record at
/// most, and the game's calls, but for the sync that a long outage gathers, are smaller.
constexpr std::size_t kSmallRequest = 16 << 10;
/// What TLS adds to a record in the socket: its header, and the expansion that TLS 1.3 allows at most, which is more
/// than a TLS 1.2 record of this listener's ciphers takes with the least padding (85 with a CBC cipher and SHA-384). A
/// TLS 1.2 client that pads more may make its record of `kSmallRequest` larger, and waits as for a large request. The
/// socket holds sealed records, so that a request of `kSmallRequest` in one record waits there as this much more.
constexpr std::size_t kRecordOverhead = 5 + 256;

/// What a connection may take of its request.
enum class Take {
    /// Nothing: it waits until what is held allows it.
    Nothing,
    /// What a small request asks, up to `kSmallRequest` of it in all: taking it does not begin the request.
    Small,
    /// As much as comes.
    All,
};

}  // namespace asteron::server::listener
