/*
 * Passes connections round between one waiting thread and the workers. `Wait` polls the guests,
 * and `Examine` moves one whose request is complete to `whole`; a worker answers it and puts it in
 * `answered`, from where `TakeBackAnswered` makes it a guest again. The guests belong to the
 * waiting thread and need no lock, while the mutex guards the queues, their counts and
 * `isClosing`. A guest that leaves keeps its place with a null connection until its caller erases
 * it.
 */
#include "server/http/waiting_room.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/log.h"

namespace asteron::server {
namespace {

using namespace std::chrono_literals;

/// Taken from one connection before the others have their turn.
constexpr std::size_t kReadSlice = 256 << 10;
constexpr int kAcceptsAtOnce = 64;
/// How long new connections stay in the queue when the program has no file left for them.
constexpr auto kAcceptPause = 100ms;
/// Sent at once or not at all: the socket of a client that waits for it is empty.
constexpr auto kContinueLimit = 0ms;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// Rounded up, so that `poll` does not return just before a deadline and spin: 0.4 ms gives 1. A
// deadline already past gives 0, since a negative timeout would wait for ever.
int Milliseconds(WaitingRoom::Clock::duration duration) {
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(std::max(duration, {})).count());
}

}  // namespace

WaitingRoom::WaitingRoom(ssl_ctx_st* context, int listeningSocket, const Limits& limits, Answer answer)
    : context(context),
      listening(listeningSocket),
      wakeUp(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      limits(limits),
      answer(std::move(answer)) {
    // The destructor does not run when a constructor throws, so the socket taken over is closed
    // here.
    if (wakeUp < 0) {
        close(listening);
        throw std::runtime_error("cannot make the listener's wake-up");
    }
    waiter = std::thread([this] { Wait(); });
    for (std::size_t i = 0; i < limits.workers; ++i) {
        workers.emplace_back([this] { Work(); });
    }
}

WaitingRoom::~WaitingRoom() {
    {
        // Under the lock, a worker cannot check `isClosing`, miss the notification and then sleep.
        // The waiting thread sleeps in `poll` instead, which takes `WakeUp` to end.
        const std::lock_guard lock(mutex);
        isClosing = true;
    }
    hasWork.notify_all();
    WakeUp();
    waiter.join();
    for (std::thread& worker : workers) {
        worker.join();
    }
    guests.clear();
    whole.clear();
    answered.clear();
    close(listening);
    close(wakeUp);
}

void WaitingRoom::Wait() {
    std::vector<pollfd> polled;
    for (;;) {
        {
            const std::lock_guard lock(mutex);
            if (isClosing) {
                return;
            }
        }
        Clock::time_point now = Clock::now();
        TakeBackAnswered(now);

        // During a pause the queue stays readable and would end each `poll` at once. A descriptor
        // of -1 is ignored but keeps its entry, so guest i is still at i + 2.
        const bool isAcceptPaused = now < acceptPausedUntil;
        Clock::time_point next = isAcceptPaused ? acceptPausedUntil : Clock::time_point::max();
        polled.assign({{.fd = wakeUp, .events = POLLIN, .revents = 0},
                       {.fd = isAcceptPaused ? -1 : listening, .events = POLLIN, .revents = 0}});
        for (const Guest& guest : guests) {
            polled.push_back(
                {.fd = guest.connection->Socket(), .events = guest.connection->AwaitedEvents(), .revents = 0});
            next = std::min(next, guest.connection->HasPending() ? now : DeadlineOf(guest));
        }
        poll(polled.data(), polled.size(), next == Clock::time_point::max() ? -1 : Milliseconds(next - now));

        if (polled[0].revents != 0) {
            eventfd_t count = 0;
            eventfd_read(wakeUp, &count);
        }
        // Entries match guests by index, so none is added or erased until the loop ends; that is
        // why accepting and cutting come later. Cutting last also spares a request that became
        // whole in this round.
        for (std::size_t i = 0; i < guests.size(); ++i) {
            if (polled[i + 2].revents != 0 || guests[i].connection->HasPending()) {
                Receive(guests[i]);
            }
        }
        std::erase_if(guests, [](const Guest& guest) { return !guest.connection; });
        now = Clock::now();
        if ((polled[1].revents & POLLIN) != 0) {
            Accept(now);
        }
        CutLateOnes(now);
    }
}

void WaitingRoom::Work() {
    for (;;) {
        std::unique_ptr<TlsConnection> connection;
        {
            std::unique_lock lock(mutex);
            hasWork.wait(lock, [this] { return isClosing || !whole.empty(); });
            if (isClosing) {
                return;
            }
            connection = std::move(whole.front());
            whole.pop_front();
            // The same size that `Examine` added, since the bytes do not change while queued.
            // Counting the connection as being answered under the same lock keeps it in
            // `OpenCount`.
            wholeBytes -= connection->Bytes().size();
            ++answeringCount;
        }
        // With a limit of 100, the hundredth answer is the last. A request without a known end is
        // also the last, as nobody can tell where the next would start.
        const bool isLast = !connection->Request().isFramed || connection->CountAnswer() >= limits.answersPerConnection;
        const bool isKept = answer(*connection, isLast) && !isLast;
        if (isKept) {
            connection->DropRequest();
        } else {
            connection->SayGoodbye();
        }
        {
            const std::lock_guard lock(mutex);
            --answeringCount;
            if (isKept && !isClosing) {
                answered.push_back(std::move(connection));
            }
        }
        // Null here means that it was handed back. Otherwise it is closed outside the lock, so
        // that the others need not wait for it.
        if (connection) {
            connection.reset();
        } else {
            WakeUp();
        }
    }
}

// Both limits run from `since`, which the first byte does not move: with 10 s for arrival, a guest
// that starts sending after 4 s has 6 s left.
WaitingRoom::Clock::time_point WaitingRoom::DeadlineOf(const Guest& guest) const {
    return guest.since + (guest.hasSent ? limits.arrival : limits.idle);
}

void WaitingRoom::Accept(Clock::time_point now) {
    for (int i = 0; i < kAcceptsAtOnce; ++i) {
        const int socket = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            // Closing a guest frees a descriptor for the next round. Only when there is none to
            // close does accepting pause.
            if ((errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) && !DropOldest()) {
                acceptPausedUntil = now + kAcceptPause;
            }
            return;
        }
        const int isOn = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &isOn, sizeof isOn);
        // With every open connection in the workers' hands or queued for them, there is no guest
        // to give way, and the new one is refused.
        if (OpenCount() >= limits.connections && !DropOldest()) {
            close(socket);
            continue;
        }
        guests.push_back({.connection = std::make_unique<TlsConnection>(context, socket),
                          .since = now,
                          .meter = RequestMeter(limits.maxBodyBytes)});
    }
}

std::size_t WaitingRoom::OpenCount() {
    const std::lock_guard lock(mutex);
    return guests.size() + whole.size() + answeringCount + answered.size();
}

void WaitingRoom::Receive(Guest& guest) {
    TlsConnection& connection = *guest.connection;
    // Handshake bytes count too, so the arrival limit already covers the handshake.
    guest.hasSent = true;
    const std::size_t before = connection.Bytes().size();
    const bool isOpen = connection.Receive(kReadSlice);
    guestBytes += connection.Bytes().size() - before;
    if (isOpen) {
        Examine(guest);
    } else {
        Leave(guest);
    }
}

void WaitingRoom::Examine(Guest& guest) {
    TlsConnection& connection = *guest.connection;
    const RequestExtent extent = guest.meter.Measure(connection.Bytes());
    if (extent.size > 0) {
        // An unframed request has a size as well and goes to a worker for its error answer. The
        // counts and the extent are settled before the push, because a worker may own the
        // connection as soon as the lock is released.
        guestBytes -= connection.Bytes().size();
        connection.SetRequest(extent);
        {
            const std::lock_guard lock(mutex);
            wholeBytes += connection.Bytes().size();
            whole.push_back(std::move(guest.connection));
        }
        hasWork.notify_one();
    } else if (extent.continueLineSize > 0) {
        // The body comes once the client is told to go on; the worker must not tell it again.
        connection.Erase(extent.continueLineStart, extent.continueLineSize);
        guestBytes -= extent.continueLineSize;
        // What follows the line has moved, so the header is read again, once.
        guest.meter = RequestMeter(limits.maxBodyBytes);
        if (!connection.Send(kContinue, kContinueLimit)) {
            Leave(guest);
        }
    }
}

void WaitingRoom::CutLateOnes(Clock::time_point now) {
    for (Guest& guest : guests) {
        if (now < DeadlineOf(guest)) {
            continue;
        }
        if (guest.hasSent) {
            Log::Warning("[server] a request took longer than {} ms to arrive; its connection is cut",
                         std::chrono::duration_cast<std::chrono::milliseconds>(limits.arrival).count());
        }
        Leave(guest);
    }
    std::erase_if(guests, [](const Guest& guest) { return !guest.connection; });

    const auto heldBytes = [this] {
        const std::lock_guard lock(mutex);
        return guestBytes + wholeBytes;
    };
    // Queued requests count towards the limit, but only guests can be cut: with a limit of 64 MB,
    // 50 queued and guests of 10 and 8, the guest of 10 goes and 58 remain.
    while (!guests.empty() && heldBytes() > limits.heldBytes) {
        const auto largest =
            std::ranges::max_element(guests, {}, [](const Guest& guest) { return guest.connection->Bytes().size(); });
        // Requests that became whole together may hold more on their own; cutting a connection that holds nothing
        // would not lower that.
        if (largest->connection->Bytes().empty()) {
            break;
        }
        Log::Warning("[server] the requests that arrive hold over {} MB; the largest is cut", limits.heldBytes >> 20);
        Leave(*largest);
        guests.erase(largest);
    }
}

bool WaitingRoom::DropOldest() {
    if (guests.empty()) {
        return false;
    }
    const auto oldest = std::ranges::min_element(guests, {}, &Guest::since);
    Log::Warning("[server] {} connections are open; the one that has waited longest is closed", limits.connections);
    Leave(*oldest);
    guests.erase(oldest);
    return true;
}

// The bytes are subtracted while the connection still exists to tell their number.
void WaitingRoom::Leave(Guest& guest) {
    guestBytes -= guest.connection->Bytes().size();
    guest.connection.reset();
}

void WaitingRoom::TakeBackAnswered(Clock::time_point now) {
    std::vector<std::unique_ptr<TlsConnection>> back;
    {
        const std::lock_guard lock(mutex);
        // Swapped out so that the lock is free again before `Examine`, which takes it itself and
        // would otherwise deadlock.
        back.swap(answered);
    }
    for (std::unique_ptr<TlsConnection>& connection : back) {
        // A request that came right behind the last one may be whole already.
        const bool hasSent = !connection->Bytes().empty();
        guestBytes += connection->Bytes().size();
        Guest& guest = guests.emplace_back(Guest{.connection = std::move(connection),
                                                 .since = now,
                                                 .meter = RequestMeter(limits.maxBodyBytes),
                                                 .hasSent = hasSent});
        // These bytes have left the socket, so `poll` would not report them; a request already
        // whole must be found now.
        if (hasSent) {
            Examine(guest);
        }
    }
    std::erase_if(guests, [](const Guest& guest) { return !guest.connection; });
}

void WaitingRoom::WakeUp() const {
    // The counter stays readable until `Wait` reads it, so a wake-up sent before `poll` begins is
    // not lost, and several merge into one.
    eventfd_write(wakeUp, 1);
}

}  // namespace asteron::server
