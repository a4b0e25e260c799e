#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "server/http/request_extent.h"

struct ssl_ctx_st;
struct ssl_st;

namespace asteron::server {

/// A client's TLS connection on a socket that never blocks, and the bytes of its requests that no answer has read yet.
/// The thread that waits for requests and the workers take turns with it, never using it at once.
class TlsConnection {
public:
    /// Takes over `socket`, whose handshake is still to come.
    TlsConnection(ssl_ctx_st* context, int socket);
    ~TlsConnection();
    TlsConnection(const TlsConnection&) = delete;
    TlsConnection& operator=(const TlsConnection&) = delete;

    int Socket() const { return socket; }
    /// What `poll` must wait for before `Receive` can go on.
    short AwaitedEvents() const { return awaitedEvents; }
    /// Whether decrypted bytes, which the socket no longer shows, wait inside the TLS layer.
    bool HasPending() const;

    /// Goes on with the handshake, then takes up to about `maxBytes` of the requests, without waiting. False once the
    /// client has left or broken the protocol.
    bool Receive(std::size_t maxBytes);
    /// Sends all of `bytes`, waiting up to `limit` each time the socket is full. False when that fails.
    bool Send(std::string_view data, std::chrono::milliseconds limit);
    /// Tells the client that the connection ends, without waiting.
    void SayGoodbye();

    const std::string& Bytes() const { return bytes; }
    /// Drops `size` bytes at `start`, which no request must read.
    void Erase(std::size_t start, std::size_t size) { bytes.erase(start, size); }

    /// The first request, once it is whole, which a worker answers.
    const RequestExtent& Request() const { return request; }
    std::string_view RequestBytes() const { return std::string_view(bytes).substr(0, request.size); }
    void SetRequest(const RequestExtent& extent) { request = extent; }
    /// Drops the request, once it is answered.
    void DropRequest();
    /// Counts one more answer; gives how many there have been.
    int CountAnswer() { return ++answerCount; }

    /// The address of the client, or with `isPeer` false of this end.
    void Address(bool isPeer, std::string& ip, int& port) const;

private:
    /// Notes what the TLS layer waits for; false for any other outcome of a call.
    bool Awaits(int result);

    int socket;
    std::unique_ptr<ssl_st, void (*)(ssl_st*)> tls;
    bool isHandshaken = false;
    short awaitedEvents;
    std::string bytes;
    RequestExtent request;
    int answerCount = 0;
};

}  // namespace asteron::server
