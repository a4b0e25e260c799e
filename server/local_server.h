#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "base/game_server_address.h"
#include "base/log.h"
#include "core/store/data_store.h"
#include "server/content_server.h"
#include "server/game_server.h"
#include "server/server_options.h"

namespace asteron::server {

struct HttpAnswer {
    static constexpr int kOk = 200;
    static constexpr int kBadRequest = 400;
    static constexpr int kNotFound = 404;
    /// The server cannot answer now; the game tries again.
    static constexpr int kUnavailable = 503;

    int status = kOk;
    std::string body;
};

/// The game server and the content server as one plain object, without a socket; `HttpsListener` gives it one. It reads
/// the time from `Clock` and the cipher texts from `Config`. Any thread may call it.
class LocalServer {
public:
    static constexpr std::string_view kGamePath = GameServerAddress::kBatchPath;
    /// Where the store tells of a purchase, as it would a game server.
    static constexpr std::string_view kStoreNoticePath = GameServerAddress::kStoreNoticePath;

    /// Throws when a table has a bad record or the save file does not open.
    explicit LocalServer(const ServerOptions& options);

    /// `method` is "GET" or "POST"; `path` starts with "/" and is not percent-encoded.
    HttpAnswer Handle(std::string_view method, std::string_view path, std::string_view body);

    /// Reads or changes an account behind the client's back, for tests and developer tools.
    void Edit(const std::string& pid, const std::function<void(Context&)>& edit);
    /// For tests. The bundles do not follow a change.
    DataStore& Tables() { return tables; }

private:
    DataStore tables;
    ContentServer content;
    GameServer game;
    std::mutex gameMutex;
    CountedWarnings unreadable{
        "[server] a content file cannot be read for yet another reason; the download is answered 503"};
};

}  // namespace asteron::server
