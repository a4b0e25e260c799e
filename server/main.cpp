/*
 * Runs the local server as a console program. The command line is turned into `Arguments` first,
 * with the data folder and the config applied along the way, and then the server and its listener
 * live until SIGINT or SIGTERM arrives. An exception from either stage ends in `main`, which
 * prints it to stderr and returns 1.
 */
#include <csignal>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "base/config.h"
#include "base/enum_names.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"
#include "server/http/https_listener.h"
#include "server/local_server.h"

namespace asteron::server {
namespace {

/// That of the client's default settings.
constexpr int kDefaultPort = 47820;
constexpr const char* kUsage =
    "usage: asteron-server [--port N] [--account fresh|mid|late] [--data-dir DIR] [--config FILE] [--seed N] "
    "[--admit-bots]";

struct Arguments {
    bool isHelpAsked = false;
    ServerOptions options;
    int port = kDefaultPort;
};

Arguments ReadArguments(std::span<char*> words) {
    Arguments arguments;
    // Cuts the first word off `words` and returns it: `std::exchange` hands back the old span,
    // whose front is that word. It serves option names and their values alike, so a trailing
    // "--port" without a number ends in the usage text.
    const auto next = [&words] {
        if (words.empty()) {
            throw std::invalid_argument(kUsage);
        }
        return std::exchange(words, words.subspan(1)).front();
    };
    while (!words.empty()) {
        const std::string_view name = next();
        if (name == "--help") {
            arguments.isHelpAsked = true;
            // Later words are not read and `folder` stays empty, which does no harm because `main`
            // then prints the usage and starts no server.
            return arguments;
        }
        if (name == "--port") {
            arguments.port = ParseInt(next());
        } else if (name == "--account") {
            arguments.options.newAccounts = ParseOption<AccountKind>(name, next());
        } else if (name == "--data-dir") {
            Paths::SetData(next());
        } else if (name == "--config") {
            Config::Load(next());
        } else if (name == "--seed") {
            arguments.options.seed = ParseInt64(next());
        } else if (name == "--admit-bots") {
            arguments.options.admitsBots = true;
        } else {
            throw std::invalid_argument(kUsage);
        }
    }
    // Taken after the loop because `ServerFolder` builds on `Paths::Data()`, which "--data-dir"
    // may set at any position.
    arguments.options.folder = ServerFolder();
    return arguments;
}

void ServeUntilStopped(const Arguments& arguments) {
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    Files::CheckWritable(arguments.options.folder);
    LocalServer server(arguments.options);
    // Declared after `server`, so it is destroyed first and never outlives the object it passes
    // requests to.
    const HttpsListener listener(server, arguments.options.folder, arguments.port);
    fmt::print("Listening on {} with the certificate {}\n", listener.Origin(), listener.CertificateFile().string());
    // Stdout into a pipe or file is buffered in full, so without this a program waiting for the
    // line would not see it while `sigwait` blocks.
    std::fflush(stdout);
    int received = 0;
    // Either signal ends the wait. Returning then runs the destructors, which a signal's default
    // action would skip.
    sigwait(&stops, &received);
}

}  // namespace
}  // namespace asteron::server

int main(int argc, char** argv) {
    using namespace asteron::server;
    try {
        const Arguments arguments = ReadArguments({argv + 1, argv + argc});
        if (arguments.isHelpAsked) {
            fmt::print("{}\n", kUsage);
        } else {
            ServeUntilStopped(arguments);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "asteron-server: {}\n", error.what());
        return 1;
    }
}
