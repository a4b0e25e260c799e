/*
 * Sorts each request by method and path. Posts to the game and store notice paths go to the game
 * server one at a time under `gameMutex`, which `Edit` shares. GET goes to the content server
 * without that lock, so a long download never holds up play. Whatever fits neither is answered
 * 404.
 */
#include "server/local_server.h"

#include "base/files.h"
#include "base/paths.h"

namespace asteron::server {

std::filesystem::path ServerFolder() {
    return Paths::Data() / "server";
}

// `tables` is declared before both servers, so it is built before they receive it and destroyed
// after them.
LocalServer::LocalServer(const ServerOptions& options) : content(tables), game(options, tables) {}

HttpAnswer LocalServer::Handle(std::string_view method, std::string_view path, std::string_view body) {
    if (method == "POST" && path == kGamePath) {
        const std::scoped_lock lock(gameMutex);
        return {.body = game.Answer(body)};
    }
    if (method == "POST" && path == kStoreNoticePath) {
        const std::scoped_lock lock(gameMutex);
        const std::string refusal = game.TakeStoreNotice(body);
        return refusal.empty() ? HttpAnswer{} : HttpAnswer{HttpAnswer::kBadRequest, refusal};
    }
    if (method != "GET") {
        return {HttpAnswer::kNotFound};
    }
    try {
        if (auto file = content.Get(path)) {
            return {.body = std::move(*file)};
        }
        return {HttpAnswer::kNotFound};
    } catch (const FileError& error) {
        // A failure of the server, such as no file left to open, not a missing file.
        unreadable.Count(fmt::format("[server] {}; the download is answered 503", error.what()));
        return {HttpAnswer::kUnavailable};
    }
}

void LocalServer::Edit(const std::string& pid, const std::function<void(Context&)>& edit) {
    const std::scoped_lock lock(gameMutex);
    game.Edit(pid, edit);
}

}  // namespace asteron::server
