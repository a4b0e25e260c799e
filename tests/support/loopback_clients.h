#pragma once

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// Clients of the local server's port that behave as another program on the machine may: slow, silent or broken.
namespace asteron {

/// A connection on loopback that gives up a read after a few seconds, and closes however the test ends, before the
/// listener stops.
class Socket {
public:
    using Clock = std::chrono::steady_clock;

    /// `receiveBuffer`: what the system may hold for it of what the server sends; its own default when 0.
    explicit Socket(int port, int receiveBuffer = 0) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        const timeval timeout{.tv_sec = 5, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        if (receiveBuffer > 0) {
            // Before the connection opens, so that the window that it offers is no larger.
            setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        }
        EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    Socket(Socket&& other) noexcept : socket(std::exchange(other.socket, -1)) {}
    Socket& operator=(Socket&&) = delete;
    ~Socket() {
        if (socket >= 0) {
            close(socket);
        }
    }

    int Get() const { return socket; }

    bool Send(std::string_view bytes) const {
        return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    /// Whether the server has closed it, after what it sent before; waits up to `limit` for that.
    bool IsClosedByServer(std::chrono::milliseconds limit = {}) const {
        pollfd polled{.fd = socket, .events = POLLIN, .revents = 0};
        for (const auto end = Clock::now() + limit;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (poll(&polled, 1, static_cast<int>(std::max(left, std::chrono::milliseconds()).count())) <= 0) {
                return false;
            }
            std::array<char, 4096> bytes{};
            const ssize_t size = recv(socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
            if (size <= 0) {
                return size == 0 || errno != EAGAIN;
            }
        }
    }

    /// Whether the server has closed it, leaving what it sent unread.
    bool IsHungUp() const {
        pollfd polled{.fd = socket, .events = POLLRDHUP, .revents = 0};
        return poll(&polled, 1, 0) > 0 && (polled.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    }

private:
    int socket;
};

/// A client that writes through a socket of its own must not die of a server that has closed it.
inline void IgnoreBrokenPipes() {
    static const auto ignored = std::signal(SIGPIPE, SIG_IGN);
    (void)ignored;
}

/// Speaks TLS itself, to send requests as a library would not: in pieces, back to back, or a byte at a time.
class TlsClient {
public:
    /// `groups` are the key exchanges that it offers, the first with its share; the system's own by default. See
    /// `Socket` for `receiveBuffer`.
    explicit TlsClient(int port, const char* groups = nullptr, int receiveBuffer = 0)
        : socket(port, receiveBuffer), tls(SSL_new(Context()), SSL_free) {
        IgnoreBrokenPipes();
        if (groups != nullptr) {
            SSL_set1_groups_list(tls.get(), groups);
        }
        SSL_set_fd(tls.get(), socket.Get());
        isConnected = SSL_connect(tls.get()) == 1;
        EXPECT_TRUE(isConnected);
    }

    bool IsConnected() const { return isConnected; }
    const Socket& Raw() const { return socket; }
    /// The key exchange that the server chose.
    int Group() const { return SSL_get_negotiated_group(tls.get()); }

    bool Write(std::string_view bytes) {
        return SSL_write(tls.get(), bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
    }

    /// Says that it will send nothing more, and goes on reading.
    void CloseSending() const { shutdown(socket.Get(), SHUT_WR); }

    /// Reads up to `most` bytes of what the server sends; 0 once it has closed.
    std::size_t ReadSome(std::size_t most) {
        std::string bytes(most, '\0');
        const int size = SSL_read(tls.get(), bytes.data(), static_cast<int>(most));
        return size > 0 ? static_cast<std::size_t>(size) : 0;
    }

    /// Reads one answer: its head, and a body as long as that says; what came before the close when it is not whole.
    std::string ReadAnswer() {
        std::size_t headEnd = 0;
        while ((headEnd = buffer.find("\r\n\r\n")) == buffer.npos) {
            if (!Fill()) {
                return std::exchange(buffer, {});
            }
        }
        headEnd += 4;
        const std::size_t field = buffer.substr(0, headEnd).find("Content-Length: ");
        const std::size_t size = headEnd + (field == buffer.npos ? 0 : std::stoul(buffer.substr(field + 16)));
        while (buffer.size() < size && Fill()) {
        }
        std::string answer = buffer.substr(0, size);
        buffer.erase(0, size);
        return answer;
    }

private:
    static SSL_CTX* Context() {
        static const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()),
                                                                          SSL_CTX_free);
        return context.get();
    }

    bool Fill() {
        std::array<char, 4096> bytes{};
        const int size = SSL_read(tls.get(), bytes.data(), static_cast<int>(bytes.size()));
        if (size > 0) {
            buffer.append(bytes.data(), static_cast<std::size_t>(size));
        }
        return size > 0;
    }

    Socket socket;
    std::unique_ptr<SSL, void (*)(SSL*)> tls;
    bool isConnected = false;
    std::string buffer;
};

/// The status and the body of an answer, or what came before the close.
inline std::string Brief(const std::string& answer) {
    const std::size_t headEnd = answer.find("\r\n\r\n");
    if (!answer.starts_with("HTTP/1.1 ") || headEnd == answer.npos) {
        return answer.empty() ? "closed" : "broken: " + answer;
    }
    return answer.substr(9, 3) + " " + answer.substr(headEnd + 4);
}

}  // namespace asteron
