/*
 * Moves bytes between a non-blocking socket and the TLS layer. `Receive` ends the handshake before
 * it reads requests into `bytes`. When a call cannot go on, `AwaitedBy` turns OpenSSL's reason
 * into the event to poll for, which `Receive` leaves to its caller and `Send` waits for itself.
 * OpenSSL's error queue belongs to the thread, not the connection, so it is cleared before a call
 * that `SSL_get_error` judges, or an old error would pass for a new one.
 */
#include "server/http/tls_connection.h"

#include <algorithm>
#include <array>
#include <climits>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace asteron::server {
namespace {

/// One TLS record holds at most this.
constexpr std::size_t kRecordBytes = 16 << 10;

/// What the socket must become before a call that gave `result` can go on; 0 when it cannot.
short AwaitedBy(SSL* tls, int result) {
    switch (SSL_get_error(tls, result)) {
        case SSL_ERROR_WANT_READ:
            return POLLIN;
        case SSL_ERROR_WANT_WRITE:
            return POLLOUT;
        default:
            return 0;
    }
}

}  // namespace

// The client speaks first in a handshake, hence POLLIN. When `SSL_new` fails, `tls` stays null,
// and `Receive` and `Send` return false.
TlsConnection::TlsConnection(SSL_CTX* context, int socket)
    : socket(socket), tls(SSL_new(context), SSL_free), awaitedEvents(POLLIN) {
    if (tls) {
        SSL_set_fd(tls.get(), socket);
        SSL_set_accept_state(tls.get());
    }
}

TlsConnection::~TlsConnection() {
    // `SSL_set_fd` leaves the socket to its caller, so it is closed here, once the TLS object no
    // longer holds its number.
    tls.reset();
    close(socket);
}

bool TlsConnection::HasPending() const {
    return tls && SSL_pending(tls.get()) > 0;
}

bool TlsConnection::Receive(std::size_t maxBytes) {
    if (!tls) {
        return false;
    }
    if (!isHandshaken) {
        ERR_clear_error();
        const int result = SSL_do_handshake(tls.get());
        if (result != 1) {
            return Awaits(result);
        }
        isHandshaken = true;
    }
    std::array<char, kRecordBytes> chunk{};
    // A read gives one record at most, so the total passes `maxBytes` by less than 16 KiB: with
    // 20000 asked and full records, two reads take 32768.
    for (std::size_t taken = 0; taken < maxBytes;) {
        ERR_clear_error();
        const int result = SSL_read(tls.get(), chunk.data(), static_cast<int>(chunk.size()));
        if (result <= 0) {
            return Awaits(result);
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(result));
        taken += static_cast<std::size_t>(result);
    }
    awaitedEvents = POLLIN;
    return true;
}

bool TlsConnection::Send(std::string_view data, std::chrono::milliseconds limit) {
    while (tls && !data.empty()) {
        ERR_clear_error();
        const int result =
            SSL_write(tls.get(), data.data(), static_cast<int>(std::min<std::size_t>(data.size(), INT_MAX)));
        if (result > 0) {
            data.remove_prefix(static_cast<std::size_t>(result));
            continue;
        }
        // The retry passes the same bytes, as `SSL_write` demands, and may have to wait for input
        // rather than room. The limit starts anew with each wait; at 0 ms a full socket fails at
        // once.
        pollfd polled{.fd = socket, .events = AwaitedBy(tls.get(), result), .revents = 0};
        if (polled.events == 0 || poll(&polled, 1, static_cast<int>(limit.count())) <= 0 ||
            (polled.revents & (POLLERR | POLLNVAL)) != 0) {
            return false;
        }
    }
    return tls != nullptr;
}

void TlsConnection::SayGoodbye() {
    if (tls && isHandshaken) {
        ERR_clear_error();
        SSL_shutdown(tls.get());
    }
}

void TlsConnection::DropRequest() {
    // Bytes behind the request become the start of the next: of 700 bytes with a request of 400,
    // 300 stay.
    bytes.erase(0, request.size);
    request = {};
}

// When the system gives no address, `ip` and `port` keep what the caller put there.
void TlsConnection::Address(bool isPeer, std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    auto* const raw = reinterpret_cast<sockaddr*>(&address);
    if ((isPeer ? getpeername(socket, raw, &size) : getsockname(socket, raw, &size)) != 0) {
        return;
    }
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &ipv4.sin_addr, text.data(), text.size());
        port = ntohs(ipv4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &ipv6.sin6_addr, text.data(), text.size());
        port = ntohs(ipv6.sin6_port);
    }
    ip = text.data();
}

bool TlsConnection::Awaits(int result) {
    awaitedEvents = AwaitedBy(tls.get(), result);
    return awaitedEvents != 0;
}

}  // namespace asteron::server
