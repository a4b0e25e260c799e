#pragma once

// How the listener chooses the connection that gives way, when a new one needs its place or the bytes held pass their
// bound. It is kept apart from the sockets, which only tell it what they saw, so that it needs no Asio.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace asteron::server::listener {

/// Whose move it is on a connection.
enum class Turn {
    /// The client's: the listener has handled all that came, and waits for its handshake or its request.
    Client,
    /// The listener's: it has the client's bytes to handle, or has stopped reading while too much is held.
    Listener,
    /// A worker's: the request has arrived whole, and waits for one.
    Queued,
    /// A worker has the request.
    Worker,
    /// The reader's: the answer is being taken.
    Reader,
};

/// What the registry knows of a connection when one must give way. Times are the registry's sequence.
struct Standing {
    Turn turn = Turn::Client;
    /// When its client was last heard, or was last handed the turn.
    std::uint64_t heardSince = 0;
    /// What the listener holds of its request or its answer, and since when.
    std::size_t bytes = 0;
    std::uint64_t heldSince = 0;
    /// What a poll of its socket for POLLIN, POLLOUT and POLLRDHUP has just seen.
    short polled = 0;
};

/// The connection that makes room for a new one: first one whose client has gone while the listener waits for it;
/// else the one whose client has been silent longest while it has the turn; else the one heard longest ago that no
/// worker has, a request that has arrived whole last of all. A connection whose bytes the listener has not read yet,
/// or whose reader has made room that the listener has not filled yet, waits for the listener, not for its client.
/// None when each has a worker.
std::optional<std::size_t> ChooseToMakeRoom(std::span<const Standing> open);

/// The connection whose bytes give way when too many are held: of the unfinished requests and the answers, the
/// request that began to be held earliest, or the answer whose reader has taken nothing for longest. A request that
/// has arrived whole is never chosen. None when no such one holds bytes.
std::optional<std::size_t> ChooseToRelease(std::span<const Standing> open);

}  // namespace asteron::server::listener
