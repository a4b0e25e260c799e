#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

struct crypto_ex_data_st;
struct ssl_ctx_st;
struct ssl_st;

namespace asteron::server {

/// Cuts a connection whose request has not arrived in full within the limit, so that a client that sends slowly holds
/// a worker for that long at most. The clock of a connection starts with its handshake, stops while the request is
/// answered, and starts again once the answer is made, for the next request on the same connection.
class ReadDeadlines {
public:
    using Clock = std::chrono::steady_clock;

    /// Watches every connection of `context` from now on. The context must outlive this.
    ReadDeadlines(ssl_ctx_st* context, Clock::duration limit);
    ~ReadDeadlines();
    ReadDeadlines(const ReadDeadlines&) = delete;
    ReadDeadlines& operator=(const ReadDeadlines&) = delete;

    /// On the worker of a connection, inside a handler: the request has arrived in full.
    static void Stop();
    /// The same, once the answer is made.
    static void Restart();

private:
    struct Watched {
        int socket;
        std::optional<Clock::time_point> deadline;
    };

    static void OnTlsEvent(const ssl_st* connection, int where, int result);
    static void OnConnectionFreed(void* parent, void* owner, crypto_ex_data_st*, int, long, void*);

    void Watch(ssl_st* connection);
    void Forget(ssl_st* connection);
    void SetDeadline(ssl_st* connection, std::optional<Clock::time_point> deadline);
    void CutLateOnes();

    Clock::duration limit;
    std::mutex mutex;
    std::condition_variable wake;
    std::map<ssl_st*, Watched> watched;
    bool isEnding = false;
    std::thread watchdog;
};

}  // namespace asteron::server
