// The listener's list of its open connections: which one gives way when a new one needs its place, and which ones stop
// reading while the bytes held pass their bound, until they may read again. The order in which connections give way
// is in docs/server.md, under "Rules".

#include <algorithm>
#include <numeric>

#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>

#include "server/http/listener_parts.h"

namespace asteron::server::listener {

std::size_t Unsent(int socket) {
    int unsent = 0;
    return ioctl(socket, SIOCOUTQ, &unsent) == 0 ? static_cast<std::size_t>(unsent) : 0;
}

std::size_t Unread(int socket) {
    int unread = 0;
    return ioctl(socket, FIONREAD, &unread) == 0 ? static_cast<std::size_t>(unread) : 0;
}

bool IsSilent(const Standing& standing) {
    switch (standing.turn) {
        case Turn::Client:
            return (standing.polled & POLLIN) == 0;
        case Turn::Reader:
            // The listener reads nothing while it writes: what the reader has sent since waits for its answer's end.
            // Room in the socket is no sign either, as the system may make some for an answer that nobody reads.
            return standing.unsent > 0;
        default:
            return false;
    }
}

bool MakesNoProgress(std::size_t moved, std::optional<std::size_t> lacks) {
    return moved < std::min(kLeastProgress, lacks.value_or(kLeastProgress));
}

std::optional<std::size_t> ChooseToMakeRoom(std::span<const Standing> open) {
    // The lower, the sooner it goes.
    const auto rank = [](const Standing& standing) {
        const short seen = standing.polled;
        const bool isGone =
            (seen & (POLLHUP | POLLERR | POLLNVAL)) != 0 || (standing.turn == Turn::Client && (seen & POLLRDHUP) != 0);
        if (isGone) {
            return 0;
        }
        if (standing.turn == Turn::Queued) {
            // A request that has arrived whole is answered soon: it gives its place only when nothing else can.
            return 4;
        }
        if (!IsSilent(standing)) {
            return 3;
        }
        // A reader that has taken nothing for a second makes no progress, however lately the system took a part of
        // its answer into its buffers: it goes before the silent, who may be in the midst of their handshakes.
        return standing.turn == Turn::Reader && standing.hasTakenNothingLately ? 1 : 2;
    };
    std::optional<std::size_t> chosen;
    int chosenRank = 0;
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (open[i].turn == Turn::Worker || open[i].isKept) {
            continue;
        }
        const int itsRank = rank(open[i]);
        if (!chosen || itsRank < chosenRank ||
            (itsRank == chosenRank && open[i].heardSince < open[*chosen].heardSince)) {
            chosen = i;
            chosenRank = itsRank;
        }
    }
    return chosen;
}

bool MayRead(bool hasBegun, std::size_t held, std::size_t bound) {
    return held <= bound || (hasBegun && held - bound <= bound);
}

bool Registry::Admit(const std::shared_ptr<Connection>& connection, int socket) {
    const std::scoped_lock lock(mutex);
    if (isClosed || open.size() >= hub.limits.connections) {
        return false;
    }
    auto& holding = connection->holding;
    holding = {};
    holding.socket = socket;
    Heard(*connection, Clock::now());
    holding.acceptedAt = holding.heardAt;
    holding.isListed = true;
    open.push_back(connection);
    return true;
}

Registry::Room Registry::MakeRoomForNext(Clock::time_point now) {
    const std::scoped_lock lock(mutex);
    if (open.size() < hub.limits.connections) {
        return {};
    }
    Room room = GiveWayToNew(now);
    if (room.dropped) {
        hub.evicted.Count();
    }
    return room;
}

Registry::Room Registry::DropForFile(Clock::time_point now) {
    const std::scoped_lock lock(mutex);
    return GiveWayToNew(now);
}

void Registry::WhenClosed(std::function<void()> then) {
    const std::scoped_lock lock(mutex);
    whenClosed = std::move(then);
}

void Registry::Closed(Connection& connection) {
    std::function<void()> then;
    {
        const std::scoped_lock lock(mutex);
        if (!std::exchange(connection.holding.isGivingWay, false)) {
            return;
        }
        then = whenClosed;
    }
    if (then) {
        then();
    }
}

Registry::Room Registry::GiveWayToNew(Clock::time_point now) {
    if (isClosed) {
        return {};
    }
    std::vector<Standing> standings = Standings(now);
    // The first place that a new one may take once it is no longer kept.
    std::optional<Clock::time_point> firstFree;
    for (std::size_t i = 0; i < open.size(); ++i) {
        const Clock::time_point keptUntil = open[i]->holding.acceptedAt + kPlaceKept;
        standings[i].isKept = keptUntil > now;
        if (standings[i].isKept && standings[i].turn != Turn::Worker) {
            firstFree = std::min(firstFree.value_or(keptUntil), keptUntil);
        }
    }
    const std::optional<std::size_t> chosen = ChooseToMakeRoom(standings);
    if (!chosen) {
        return firstFree ? Room{.wait = *firstFree - now} : Room{};
    }
    std::vector<std::shared_ptr<Connection>> cut;
    Remove(*chosen, cut);
    cut.front()->holding.isGivingWay = true;
    CloseAll(cut);
    return {.dropped = cut.front()};
}

std::vector<Standing> Registry::Standings(Clock::time_point now) {
    std::vector<pollfd> polled(open.size());
    for (std::size_t i = 0; i < open.size(); ++i) {
        polled[i] = {.fd = open[i]->holding.socket, .events = POLLIN | POLLOUT | POLLRDHUP, .revents = 0};
    }
    poll(polled.data(), polled.size(), 0);
    std::vector<Standing> standings(open.size());
    for (std::size_t i = 0; i < open.size(); ++i) {
        const auto& holding = open[i]->holding;
        if (holding.turn == Turn::Reader) {
            // Its parts wait for room in the socket, so a steady reader may have taken much since one was written.
            HearIfMore(*open[i], Acknowledged(polled[i].fd), now);
        }
        standings[i] = holding;
        standings[i].polled = polled[i].revents;
        if (holding.turn == Turn::Reader) {
            standings[i].unsent = Unsent(polled[i].fd);
            standings[i].hasTakenNothingLately = now - holding.heardAt >= hub.limits.idle;
        }
    }
    return standings;
}

void Registry::HandTurn(Connection& connection) {
    const std::scoped_lock lock(mutex);
    Heard(connection, Clock::now());
    connection.holding.turn = Turn::Client;
}

Take Registry::MayRead(Connection& connection, bool hasBegun, std::size_t taken) {
    const std::scoped_lock lock(mutex);
    auto& holding = connection.holding;
    holding.turn = Turn::Listener;
    if (!holding.isListed || holding.isLetThrough || listener::MayRead(hasBegun, heldBytes, hub.limits.heldBytes)) {
        return Take::All;
    }
    if (taken < kSmallRequest && taken + Unread(holding.socket) <= kSmallRequest + kRecordOverhead) {
        return Take::Small;
    }
    holding.hasBegun = hasBegun;
    // One that was let go on and found the room taken by another keeps its place.
    if (holding.stoppedAt == 0) {
        holding.stoppedAt = ++sequence;
    }
    stalled.insert(std::ranges::upper_bound(stalled, holding.stoppedAt, {},
                                            [](const auto& waiting) { return waiting->holding.stoppedAt; }),
                   connection.shared_from_this());
    LetOneThroughIfStuck();
    return Take::Nothing;
}

void Registry::PartTaken(Connection& connection, std::uint64_t acknowledged) {
    const std::scoped_lock lock(mutex);
    HearIfMore(connection, acknowledged, Clock::now());
}

void Registry::AnswerTaken(Connection& connection) {
    const std::scoped_lock lock(mutex);
    auto& holding = connection.holding;
    Heard(connection, Clock::now());
    holding.turn = Turn::Client;
    Count(holding, 0);
}

bool Registry::Hold(Connection& connection, std::size_t bytes, bool isWhole) {
    const std::scoped_lock lock(mutex);
    auto& holding = connection.holding;
    if (!holding.isListed) {
        return false;
    }
    holding.turn = isWhole ? Turn::Queued : Turn::Listener;
    holding.isLetThrough = holding.isLetThrough && !isWhole;
    if (isWhole) {
        holding.stoppedAt = 0;
    }
    Count(holding, bytes);
    return true;
}

bool Registry::Answer(Connection& connection, std::size_t bytes) {
    const std::scoped_lock lock(mutex);
    auto& holding = connection.holding;
    if (!holding.isListed) {
        return false;
    }
    // The reader has the turn from its answer's start, however long its request waited for a worker.
    Heard(connection, Clock::now());
    holding.acknowledged = Acknowledged(holding.socket);
    holding.turn = Turn::Reader;
    holding.isLetThrough = false;
    holding.stoppedAt = 0;
    Count(holding, bytes);
    return true;
}

bool Registry::TakeForWorker(Connection& connection) {
    const std::scoped_lock lock(mutex);
    auto& holding = connection.holding;
    if (!holding.isListed || isClosed) {
        return false;
    }
    holding.turn = Turn::Worker;
    Count(holding, 0);
    return true;
}

bool Registry::GiveWayIfOverfull(Connection& connection) {
    std::vector<std::shared_ptr<Connection>> cut;
    const std::scoped_lock lock(mutex);
    if (!connection.holding.isListed || heldBytes <= hub.limits.heldBytes) {
        return false;
    }
    const auto found = std::ranges::find(open, &connection, &std::shared_ptr<Connection>::get);
    Remove(static_cast<std::size_t>(found - open.begin()), cut);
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
    whenClosed = {};
    for (const auto& connection : open) {
        connection->holding.isListed = false;
    }
    heldBytes = 0;
    stalled.clear();
    return std::exchange(open, {});
}

void Registry::Heard(Connection& connection, Clock::time_point now) {
    connection.holding.heardSince = ++sequence;
    connection.holding.heardAt = now;
}

void Registry::HearIfMore(Connection& connection, std::uint64_t acknowledged, Clock::time_point now) {
    // It only grows; 0 where the system does not tell.
    if (acknowledged > connection.holding.acknowledged) {
        connection.holding.acknowledged = acknowledged;
        Heard(connection, now);
    }
}

void Registry::Count(Standing& holding, std::size_t bytes) {
    const bool isLess = bytes < holding.bytes;
    heldBytes = heldBytes - holding.bytes + bytes;
    holding.bytes = bytes;
    if (isLess) {
        ResumeIfRoom();
    }
}

void Registry::Remove(std::size_t index, std::vector<std::shared_ptr<Connection>>& cut) {
    auto& holding = open[index]->holding;
    // What it held goes with it now, not once it would have been let read again.
    std::erase(stalled, open[index]);
    holding.isListed = false;
    holding.isLetThrough = false;
    cut.push_back(std::move(open[index]));
    open[index] = std::move(open.back());
    open.pop_back();
    Count(holding, 0);
    LetOneThroughIfStuck();
}

void Registry::ResumeIfRoom() {
    // In the order that they stopped, which `MayRead` keeps.
    const auto resumed = std::ranges::stable_partition(stalled, [this](const auto& connection) {
        return !listener::MayRead(connection->holding.hasBegun, heldBytes, hub.limits.heldBytes);
    });
    for (const auto& connection : resumed) {
        asio::post(connection->Executor(), [connection] { connection->Resume(); });
    }
    stalled.erase(resumed.begin(), resumed.end());
    LetOneThroughIfStuck();
}

void Registry::LetOneThroughIfStuck() {
    // Past twice the bound, what stopped reading holds all: nothing that others do can make room for it.
    const std::size_t stopped =
        std::accumulate(stalled.begin(), stalled.end(), std::size_t{0},
                        [](std::size_t sum, const auto& connection) { return sum + connection->holding.bytes; });
    if (stopped == 0 || stopped != heldBytes) {
        return;
    }
    const auto first =
        std::ranges::find_if(stalled, [](const auto& connection) { return connection->holding.bytes > 0; });
    const std::shared_ptr<Connection> connection = *first;
    stalled.erase(first);
    connection->holding.isLetThrough = true;
    asio::post(connection->Executor(), [connection] { connection->Resume(); });
}

void Registry::CloseAll(const std::vector<std::shared_ptr<Connection>>& cut) {
    for (const auto& connection : cut) {
        asio::post(connection->Executor(), [connection] { connection->Close(); });
    }
}

}  // namespace asteron::server::listener
