#include <poll.h>

#include "server/http/listener_parts.h"

namespace asteron::server::listener {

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

}  // namespace asteron::server::listener
