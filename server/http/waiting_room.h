#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "server/http/request_extent.h"
#include "server/http/tls_connection.h"

struct ssl_ctx_st;

namespace asteron::server {

/// Takes the connections of a listening socket and holds them on one thread of its own, through the handshake and
/// until a request has arrived whole, so that a client that sends slowly or not at all holds no worker. The workers
/// only answer. Each wait is timed from the accept, or from the last answer on the same connection.
class WaitingRoom {
public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        /// A connection that sends nothing for this long is closed.
        Clock::duration idle;
        /// A request that has not arrived whole in this long is cut.
        Clock::duration arrival;
        /// Open at once; a new one takes the place of the one that has waited longest.
        std::size_t connections;
        /// Held at once by the waiting requests; over it, the one that holds most is cut.
        std::size_t heldBytes;
        std::size_t maxBodyBytes;
        /// Answers on one connection, the last of them asking the client to close it.
        int answersPerConnection;
        std::size_t workers;
    };

    /// Answers a request on a worker, and tells whether its connection may carry another. `isLast` asks for a last
    /// answer.
    using Answer = std::function<bool(TlsConnection& connection, bool isLast)>;

    /// Takes over `listeningSocket`. The context must outlive this.
    WaitingRoom(ssl_ctx_st* context, int listeningSocket, const Limits& limits, Answer answer);
    /// Lets the requests being answered end, and closes every connection.
    ~WaitingRoom();
    WaitingRoom(const WaitingRoom&) = delete;
    WaitingRoom& operator=(const WaitingRoom&) = delete;

private:
    struct Guest {
        std::unique_ptr<TlsConnection> connection;
        Clock::time_point since;
        RequestMeter meter;
        bool hasSent = false;
    };

    void Wait();
    void Work();
    Clock::time_point DeadlineOf(const Guest& guest) const;
    void Accept(Clock::time_point now);
    /// Reads what the guest's socket holds.
    void Receive(Guest& guest);
    /// Hands the guest's request to a worker once it is whole.
    void Examine(Guest& guest);
    void CutLateOnes(Clock::time_point now);
    /// Closes the guest that has waited longest; false when none waits.
    bool DropOldest();
    void Leave(Guest& guest);
    std::size_t OpenCount();
    void TakeBackAnswered(Clock::time_point now);
    void WakeUp() const;

    ssl_ctx_st* context;
    int listening;
    int wakeUp;
    Limits limits;
    Answer answer;

    // Only on the thread that waits.
    std::vector<Guest> guests;
    std::size_t guestBytes = 0;
    Clock::time_point acceptPausedUntil;

    std::mutex mutex;
    std::condition_variable hasWork;
    std::deque<std::unique_ptr<TlsConnection>> whole;
    std::size_t wholeBytes = 0;
    std::vector<std::unique_ptr<TlsConnection>> answered;
    std::size_t answeringCount = 0;
    bool isClosing = false;

    std::thread waiter;
    std::vector<std::thread> workers;
};

}  // namespace asteron::server
