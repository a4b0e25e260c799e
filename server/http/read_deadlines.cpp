#include "server/http/read_deadlines.h"

#include <openssl/ssl.h>
#include <sys/socket.h>

#include "base/log.h"

namespace asteron::server {
namespace {

/// The connection that this worker serves, and whose deadlines watch it.
thread_local SSL* currentConnection = nullptr;
thread_local ReadDeadlines* currentDeadlines = nullptr;

/// The deadlines of a context, and those of a connection, which also tells when OpenSSL frees it.
int ContextIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

}  // namespace

ReadDeadlines::ReadDeadlines(SSL_CTX* context, Clock::duration limit) : limit(limit) {
    SSL_CTX_set_ex_data(context, ContextIndex(), this);
    SSL_CTX_set_info_callback(context, &ReadDeadlines::OnTlsEvent);
    watchdog = std::thread([this] { CutLateOnes(); });
}

ReadDeadlines::~ReadDeadlines() {
    {
        const std::lock_guard lock(mutex);
        isEnding = true;
    }
    wake.notify_all();
    watchdog.join();
}

void ReadDeadlines::Stop() {
    if (currentDeadlines != nullptr && currentConnection != nullptr) {
        currentDeadlines->SetDeadline(currentConnection, std::nullopt);
    }
}

void ReadDeadlines::Restart() {
    if (currentDeadlines != nullptr && currentConnection != nullptr) {
        currentDeadlines->SetDeadline(currentConnection, Clock::now() + currentDeadlines->limit);
    }
}

// The first event of a connection comes as its handshake begins, on the worker that serves it.
void ReadDeadlines::OnTlsEvent(const SSL* connection, int where, int) {
    static const int connectionIndex = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &OnConnectionFreed);
    if ((where & SSL_CB_HANDSHAKE_START) == 0 || SSL_get_ex_data(connection, connectionIndex) != nullptr) {
        return;
    }
    auto* deadlines = static_cast<ReadDeadlines*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(connection), ContextIndex()));
    if (deadlines == nullptr) {
        return;
    }
    SSL* editable = const_cast<SSL*>(connection);
    SSL_set_ex_data(editable, connectionIndex, deadlines);
    deadlines->Watch(editable);
}

// OpenSSL frees a connection before its socket is closed, so a socket is never cut after its number is reused.
void ReadDeadlines::OnConnectionFreed(void* parent, void* owner, CRYPTO_EX_DATA*, int, long, void*) {
    if (owner != nullptr) {
        static_cast<ReadDeadlines*>(owner)->Forget(static_cast<SSL*>(parent));
    }
}

void ReadDeadlines::Watch(SSL* connection) {
    currentConnection = connection;
    currentDeadlines = this;
    const std::lock_guard lock(mutex);
    watched[connection] = {SSL_get_fd(connection), Clock::now() + limit};
    wake.notify_all();
}

void ReadDeadlines::Forget(SSL* connection) {
    if (currentConnection == connection) {
        currentConnection = nullptr;
        currentDeadlines = nullptr;
    }
    const std::lock_guard lock(mutex);
    watched.erase(connection);
}

void ReadDeadlines::SetDeadline(SSL* connection, std::optional<Clock::time_point> deadline) {
    const std::lock_guard lock(mutex);
    if (const auto found = watched.find(connection); found != watched.end()) {
        found->second.deadline = deadline;
        wake.notify_all();
    }
}

void ReadDeadlines::CutLateOnes() {
    std::unique_lock lock(mutex);
    while (!isEnding) {
        const Clock::time_point now = Clock::now();
        Clock::time_point next = now + limit;
        for (auto& [connection, entry] : watched) {
            if (!entry.deadline) {
                continue;
            }
            if (*entry.deadline <= now) {
                // Its worker then reads the end of the stream and lets the connection go.
                Log::Warning("[server] a request took longer than {} ms to arrive; its connection is cut",
                             std::chrono::duration_cast<std::chrono::milliseconds>(limit).count());
                shutdown(entry.socket, SHUT_RDWR);
                entry.deadline.reset();
            } else {
                next = std::min(next, *entry.deadline);
            }
        }
        wake.wait_until(lock, next);
    }
}

}  // namespace asteron::server
