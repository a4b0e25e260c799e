// The listener's list of its open connections: which one gives way when a new one needs its place, or when the
// bytes held pass their bound, and which ones stop reading until they fit again.

#include <algorithm>

#include <poll.h>

#include "server/http/listener_parts.h"

namespace asteron::server::listener {
namespace {

/// An unfinished request, or an answer that its reader has not taken.
bool IsReleasable(const Standing& standing) {
    return standing.bytes > 0 && standing.turn != Turn::Queued && standing.turn != Turn::Worker;
}

}  // namespace

std::optional<std::size_t> ChooseToMakeRoom(std::span<const Standing> open) {
    // The lower, the sooner it goes.
    const auto rank = [](const Standing& standing) {
        const Turn turn = standing.turn;
        const short seen = standing.polled;
        const bool isGone =
            (seen & (POLLHUP | POLLERR | POLLNVAL)) != 0 || (turn == Turn::Client && (seen & POLLRDHUP) != 0);
        if (isGone) {
            return 0;
        }
        if (turn == Turn::Queued) {
            // A request that has arrived whole is answered soon: it gives its place only when nothing else can.
            return 3;
        }
        // Bytes that the listener has not read, or room that it has not filled, are the listener's to handle.
        const bool isSilent = (turn == Turn::Client && (seen & POLLIN) == 0) ||
                              (turn == Turn::Reader && (seen & (POLLIN | POLLOUT)) == 0);
        return isSilent ? 1 : 2;
    };
    std::optional<std::size_t> chosen;
    int chosenRank = 0;
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (open[i].turn == Turn::Worker) {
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

std::optional<std::size_t> ChooseToRelease(std::span<const Standing> open) {
    // An answer whose reader takes it is not the one that waits.
    const auto since = [](const Standing& standing) {
        return standing.turn == Turn::Reader ? standing.heardSince : standing.heldSince;
    };
    std::optional<std::size_t> earliest;
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (IsReleasable(open[i]) && (!earliest || since(open[i]) < since(open[*earliest]))) {
            earliest = i;
        }
    }
    return earliest;
}

bool Registry::Admit(const std::shared_ptr<Connection>& connection, int socket) {
    std::vector<std::shared_ptr<Connection>> cut;
    bool isAdmitted = false;
    {
        const std::scoped_lock lock(mutex);
        while (!isClosed && open.size() >= hub.limits.connections && CutOldest(cut)) {
        }
        if (!isClosed && open.size() < hub.limits.connections) {
            auto& holding = connection->holding;
            holding = {};
            holding.socket = socket;
            holding.heardSince = ++sequence;
            holding.isListed = true;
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

std::shared_ptr<Connection> Registry::DropOldest() {
    std::vector<std::shared_ptr<Connection>> cut;
    const std::scoped_lock lock(mutex);
    CutOldest(cut);
    return cut.empty() ? nullptr : cut.front();
}

std::vector<Standing> Registry::Standings() const {
    std::vector<pollfd> polled(open.size());
    for (std::size_t i = 0; i < open.size(); ++i) {
        polled[i] = {.fd = open[i]->holding.socket, .events = POLLIN | POLLOUT | POLLRDHUP, .revents = 0};
    }
    poll(polled.data(), polled.size(), 0);
    std::vector<Standing> standings(open.size());
    for (std::size_t i = 0; i < open.size(); ++i) {
        standings[i] = open[i]->holding;
        standings[i].polled = polled[i].revents;
    }
    return standings;
}

bool Registry::CutOldest(std::vector<std::shared_ptr<Connection>>& cut) {
    const std::optional<std::size_t> chosen = ChooseToMakeRoom(Standings());
    if (chosen) {
        Remove(*chosen, cut);
    }
    return chosen.has_value();
}

void Registry::HandTurn(Connection& connection) {
    const std::scoped_lock lock(mutex);
    connection.holding.heardSince = ++sequence;
    connection.holding.turn = Turn::Client;
}

void Registry::TakeTurn(Connection& connection) {
    const std::scoped_lock lock(mutex);
    connection.holding.turn = Turn::Listener;
}

bool Registry::MayRead(Connection& connection) {
    const std::scoped_lock lock(mutex);
    connection.holding.turn = Turn::Listener;
    if (heldBytes <= hub.limits.heldBytes || !connection.holding.isListed) {
        return true;
    }
    stalled.push_back(connection.shared_from_this());
    return false;
}

void Registry::HearReader(Connection& connection) {
    const std::scoped_lock lock(mutex);
    connection.holding.heardSince = ++sequence;
}

void Registry::Hear(Connection& connection) {
    const std::scoped_lock lock(mutex);
    auto& holding = connection.holding;
    holding.heardSince = ++sequence;
    holding.turn = Turn::Client;
    heldBytes -= holding.bytes;
    holding.bytes = 0;
    ResumeIfRoom();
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
        if (turn == Turn::Reader && holding.turn != Turn::Reader) {
            // The reader has the turn from its answer's start, however long its request waited for a worker.
            holding.heardSince = ++sequence;
        }
        heldBytes = heldBytes - holding.bytes + bytes;
        holding.bytes = bytes;
        holding.turn = turn;
        while (heldBytes > hub.limits.heldBytes) {
            std::vector<Standing> standings(open.size());
            std::ranges::transform(open, standings.begin(), [](const auto& listed) { return listed->holding; });
            const std::optional<std::size_t> chosen = ChooseToRelease(standings);
            if (!chosen) {
                // Whole requests alone hold too much: nobody reads until the workers take some.
                break;
            }
            const bool isItself = open[*chosen].get() == &connection;
            if (isItself && std::ranges::count_if(standings, IsReleasable) == 1) {
                // Nothing else may give way: it keeps what it has read, and reads no more until there is room.
                break;
            }
            isCut = isCut || isItself;
            Remove(*chosen, cut);
        }
        ResumeIfRoom();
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
    ResumeIfRoom();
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
    stalled.clear();
    return std::exchange(open, {});
}

void Registry::Remove(std::size_t index, std::vector<std::shared_ptr<Connection>>& cut) {
    auto& holding = open[index]->holding;
    // What it held goes with it now, not once it would have been let read again.
    std::erase(stalled, open[index]);
    heldBytes -= holding.bytes;
    holding.bytes = 0;
    holding.isListed = false;
    cut.push_back(std::move(open[index]));
    open[index] = std::move(open.back());
    open.pop_back();
    ResumeIfRoom();
}

void Registry::ResumeIfRoom() {
    if (heldBytes > hub.limits.heldBytes || stalled.empty()) {
        return;
    }
    for (const auto& connection : std::exchange(stalled, {})) {
        asio::post(connection->Executor(), [connection] { connection->Resume(); });
    }
}

void Registry::CloseAll(const std::vector<std::shared_ptr<Connection>>& cut) {
    for (const auto& connection : cut) {
        asio::post(connection->Executor(), [connection] { connection->Close(); });
    }
}

}  // namespace asteron::server::listener
